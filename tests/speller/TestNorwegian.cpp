// Norwegian words: " tyve" alone but " tjue" in its compounds, " søtten", " ett" against " en", the same
// words in every gender.
#include "SpellingTest.h"

namespace
{
constexpr int Norwegian = Language::Norwegian;

using NorwegianSpellTest = TSpellingTest<TEveryGenderCase>;

// Runs once per row of NorwegianCases and hands ExpectSpelling the blank and the comma as
// separators. The rows name no gender, so each expected text must come out the same in every
// gender.
TEST_P(NorwegianSpellTest, SpellsTheSameInEveryGender)
{
    ExpectSpelling(Norwegian, u' ', u',');
}

// clang-format off
constexpr TEveryGenderCase NorwegianCases[] = {
    {"Zero",                   u"0",             u"null"},
    {"LoneOneIsEtt",           u"1",             u"ett"},
    {"SeventeenWithSlashedO",  u"17",            u"søtten"},
    {"TwentyAloneIsTyve",      u"20",            u"tyve"},
    {"TwentyOneTakesTjue",     u"21",            u"tjueen"},
    {"TwentyEightTakesTjue",   u"28",            u"tjueåtte"},
    {"ThirtyOneTakesTensWord", u"31",            u"trettien"},
    {"TensThenUnitInOneWord",  u"99",            u"nittini"},
    {"Hundred",                u"100",           u"ett hundre"},
    {"HundredFollowedTakesOg", u"101",           u"ett hundre og en"},
    {"Thousand",               u"1000",          u"ett tusen"},
    {"ThousandThenLoneOne",    u"1001",          u"ett tusen ett"},
    {"Thousands",              u"2000",          u"to tusen"},
    {"OneMillionSaysEn",       u"1000000",       u"en million"},
    {"Millions",               u"2000000",       u"to millioner"},
    {"OneMilliard",            u"1000000000",    u"en milliard"},
    {"MilliardsThenMillions",  u"2021000000",    u"to milliarder tjueen millioner"},
    {"OneBillion",             u"1000000000000", u"en billion"},
    {"Billions",               u"7000000000000", u"syv billioner"},
    {"Negative",               u"-5",            u"minus fem"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Norwegian, NorwegianSpellTest, ::testing::ValuesIn(NorwegianCases),
                         CaseName<TEveryGenderCase>);

// Rebuilds column 0 of each compound row from its parts. Rows 21 to 29 start with " tjue" rather
// than with row 20, which reads " tyve" alone. Later rows start with their own tens row: for 31,
// 31 / 10 * 10 is 30.
TEST(NorwegianWordsTest, TensThenUnitRowsDropTheUnitsBlank)
{
    const TLanguageWords Words(Norwegian);
    for (int N = 21; N < 100; ++N)
    {
        // Exact tens are whole words of their own and have no unit to join.
        if (N % 10 == 0)
            continue;
        const UnicodeString Prefix = N < 30 ? UnicodeString(u" tjue") : Cell(Words.Units[N / 10 * 10][0]);
        // substr(1) drops the unit word's leading blank so tens and unit form one word. Row 28 is
        // " tjue" plus "åtte", which gives " tjueåtte".
        EXPECT_EQ(Cell(Words.Units[N][0]), Prefix + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
    }
}

// Column 0 of each followed hundred is the plain hundred with " og" after it. This is what makes
// 101 read "ett hundre og en".
TEST(NorwegianWordsTest, HundredsFollowedAddOgToHundreds)
{
    const TLanguageWords Words(Norwegian);
    for (int H = 1; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0]) + UnicodeString(u" og"))
            << "row " << H;
}

TEST(NorwegianWordsTest, EveryWordHasOneLeadingBlankInColumnZeroOnly)
{
    ExpectOneLeadingBlankInColumnZeroOnly(TLanguageWords(Norwegian));
}
} // namespace
