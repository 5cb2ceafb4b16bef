// Swedish words: " tjugo" keeps its "o" in its compounds, the later tens drop it; every gender reads alike.
#include "SpellingTest.h"

namespace
{
// This index is shared by the spelled rows and by the three table tests below.
constexpr int Swedish = Language::Swedish;

using SwedishSpellTest = TSpellingTest<TEveryGenderCase>;

// TEveryGenderCase carries no gender, so ExpectSpelling spells each row in all three genders and
// labels any failure with the gender.
TEST_P(SwedishSpellTest, SpellsTheSameInEveryGender)
{
    // '.' separates thousands and ',' marks the fraction. None of the numbers uses either.
    ExpectSpelling(Swedish, u'.', u',');
}

// clang-format off
constexpr TEveryGenderCase SwedishCases[] = {
    {"Zero",                    u"0",             u"noll"},
    {"One",                     u"1",             u"ett"},
    {"Twenty",                  u"20",            u"tjugo"},
    {"TwentyOneKeepsO",         u"21",            u"tjugoett"},
    {"TwentyNineKeepsO",        u"29",            u"tjugonio"},
    {"ThirtyAloneKeepsO",       u"30",            u"trettio"},
    {"ThirtyOneDropsO",         u"31",            u"trettiett"},
    {"EightyEightDropsO",       u"88",            u"åttiåtta"},
    {"NinetyNineDropsO",        u"99",            u"nittinio"},
    {"Hundred",                 u"100",           u"ett hundra"},
    {"HundredFollowedTakesOch", u"101",           u"ett hundra och ett"},
    {"Thousand",                u"1000",          u"ett tusen"},
    {"Thousands",               u"2000",          u"två tusen"},
    {"OneMillionSaysEn",        u"1000000",       u"en milljon"},
    {"Millions",                u"2000000",       u"två milljoner"},
    {"OneMilliard",             u"1000000000",    u"en milljard"},
    {"MilliardsThenThousands",  u"5000042000",    u"fem milljarder fyrtitvå tusen"},
    {"OneBillion",              u"1000000000000", u"en billjon"},
    {"Billions",                u"3000000000000", u"tre billjoner"},
    {"MinusWordIsMinos",        u"-5",            u"minos fem"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Swedish, SwedishSpellTest, ::testing::ValuesIn(SwedishCases), CaseName<TEveryGenderCase>);

// Tests that 21 to 29 keep the whole tens word, while 31 to 99 drop its last letter before the
// unit.
TEST(SwedishWordsTest, TensThenUnitRowsDropTheFinalOFromThirtyOne)
{
    const TLanguageWords Words(Swedish);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        // The tens word is read from column 0 with its leading blank, for example " trettio".
        const std::u16string_view Tens = Words.Units[N / 10 * 10][0].View();
        // Below 30 the whole word " tjugo" is kept. Above it the last character goes, so "
        // trettio" becomes " tretti" and 31 reads " trettiett".
        const UnicodeString Prefix(N < 30 ? Tens : Tens.substr(0, Tens.size() - 1));
        // substr(1) drops the unit's own blank so the two words join into one.
        EXPECT_EQ(Cell(Words.Units[N][0]), Prefix + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
    }
}

TEST(SwedishWordsTest, HundredsFollowedAddOchToHundreds)
{
    const TLanguageWords Words(Swedish);
    // Every hundreds row from 1 to 9 must be its plain hundreds word followed by " och". Row 0 is
    // not checked.
    for (int H = 1; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0]) + UnicodeString(u" och"))
            << "row " << H;
}

TEST(SwedishWordsTest, EveryWordHasOneLeadingBlankInColumnZeroOnly)
{
    // Also requires columns 1 and 2 of every table to be empty. This fits the spelled rows giving
    // the same words in every gender.
    ExpectOneLeadingBlankInColumnZeroOnly(TLanguageWords(Swedish));
}
} // namespace
