// French words: one set for every gender, "et" in 21 to 71, the bare "quatre-vingt" in compounds and
// plural "cents" only for exact hundreds.
#include "SpellingTest.h"

namespace
{
constexpr int French = Language::French;

using FrenchSpellTest = TSpellingTest<TEveryGenderCase>;

TEST_P(FrenchSpellTest, SpellsTheSameInEveryGender)
{
    // Exact hundreds take "cents", and "quatre-vingts" keeps its s only at the end: 200 is "deux
    // cents" but 201 is "deux cent un", and 280 is "deux cent quatre-vingts".
    ExpectSpelling(French, u' ', u',');
}

// clang-format off
constexpr TEveryGenderCase FrenchCases[] = {
    {"Zero",                            u"0",             u"zéro"},
    {"One",                             u"1",             u"un"},
    {"TeenWithHyphen",                  u"17",            u"dix-sept"},
    {"TwentyOneWithEt",                 u"21",            u"vingt et un"},
    {"TwentyTwoWithHyphen",             u"22",            u"vingt-deux"},
    {"SixtyOneWithEt",                  u"61",            u"soixante et un"},
    {"Seventy",                         u"70",            u"soixante-dix"},
    {"SeventyOneIsSixtyAndEleven",      u"71",            u"soixante et onze"},
    {"SeventySevenIsSixtyAndSeventeen", u"77",            u"soixante-dix-sept"},
    {"EightyTakesS",                    u"80",            u"quatre-vingts"},
    {"EightyOneWithoutEtOrS",           u"81",            u"quatre-vingt-un"},
    {"NinetyOneWithoutEt",              u"91",            u"quatre-vingt-onze"},
    {"NinetyNine",                      u"99",            u"quatre-vingt-dix-neuf"},
    {"Hundred",                         u"100",           u"cent"},
    {"HundredFollowed",                 u"101",           u"cent un"},
    {"ExactHundredsTakeS",              u"200",           u"deux cents"},
    {"FollowedHundredsWithoutS",        u"201",           u"deux cent un"},
    {"HundredsThenEighty",              u"280",           u"deux cent quatre-vingts"},
    {"Thousand",                        u"1000",          u"mille"},
    {"Thousands",                       u"2000",          u"deux mille"},
    {"OneMillion",                      u"1000000",       u"un million"},
    {"Millions",                        u"2000000",       u"deux millions"},
    {"OneMilliard",                     u"1000000000",    u"un milliard"},
    {"MilliardThenMillion",             u"1001000000",    u"un milliard un million"},
    {"MilliardsThenThousand",           u"2000001000",    u"deux milliards mille"},
    {"OneBillion",                      u"1000000000000", u"un billion"},
    {"Billions",                        u"2000000000000", u"deux billions"},
    {"Negative",                        u"-80",           u"moins quatre-vingts"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(French, FrenchSpellTest, ::testing::ValuesIn(FrenchCases), CaseName<TEveryGenderCase>);

// 21 to 99 off the tens: a base (the tens, 60 for the seventies, 80 above), then " et " for a rest
// of 1 or 11 below 80, else a hyphen, then the rest; 80 drops its s inside the word.
TEST(FrenchWordsTest, CompoundsJoinBaseAndRest)
{
    const TLanguageWords Words(French);
    // Worked rows: 71 has base 60 and rest 11, so it is " soixante" + " et " + "onze". 81 has base
    // 80 and rest 1, and since the base is not below 80 it joins with a hyphen, giving "
    // quatre-vingt-un".
    for (int N = 21; N < 100; ++N)
    {
        // Multiples of ten are the bases themselves, and 80 keeps its plural s there, so they are
        // not compounds.
        if (N % 10 == 0)
            continue;
        const int Base = N < 70 ? N / 10 * 10 : (N < 80 ? 60 : 80);
        const int Rest = N - Base;
        // The bare form is spelled out here because Units[80] ends in s.
        const UnicodeString BaseWord = Base == 80 ? UnicodeString(u" quatre-vingt") : Cell(Words.Units[Base][0]);
        const UnicodeString Joint = (Rest == 1 || Rest == 11) && Base < 80 ? u" et " : u"-";
        // substr(1) drops the rest's leading blank, so each unit cell must begin with exactly one
        // blank for the text to match.
        EXPECT_EQ(Cell(Words.Units[N][0]), BaseWord + Joint + UnicodeString(Words.Units[Rest][0].View().substr(1)))
            << "row " << N;
    }
}

TEST(FrenchWordsTest, FollowedHundredsDropThePluralS)
{
    const TLanguageWords Words(French);
    // Row 1 has no s to drop: it reads " cent" in both tables.
    EXPECT_EQ(Cell(Words.HundredsFollowed[1][0]), UnicodeString(u" cent"));
    for (int H = 2; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]) + UnicodeString(u"s"), Cell(Words.Hundreds[H][0])) << "row " << H;
}

TEST(FrenchWordsTest, BlanksAndOnlyColumnZeroFilled)
{
    const TLanguageWords Words(French);
    // 126 cells: 99 Units rows (row 0 is empty), 9 rows each of Hundreds and HundredsFollowed, all
    // 5 OneScale rows and Scales rows 1 to 4.
    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    // No masculine or neuter cell is filled, so every gender falls back to column 0.
    EXPECT_TRUE(FilledCells(Words, 1).empty());
    EXPECT_TRUE(FilledCells(Words, 2).empty());
}
} // namespace
