// Italian words: one written as "una", "un" or "uno" by gender, tens and units written as one word with
// the vowel elided, and the same hundreds whether more follows or not.
#include "SpellingTest.h"
#include "WordData.h"

#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr int Italian = Language::Italian;

using ItalianSpellTest = TSpellingTest<TSpellingCase>;

TEST_P(ItalianSpellTest, Spells)
{
    // Column 0 is the feminine one: 1 reads "una", "un" or "uno" by gender, and any cell left
    // empty in columns 1 and 2 falls back to it, so 23 neuter reads "ventitre". Thousands are
    // counted with the masculine "ventun" whatever the gender, as 21000 shows.
    ExpectSpelling(Italian, u'.', u',');
}

// clang-format off
constexpr TSpellingCase ItalianCases[] = {
    {"Zero",                           Neuter,    u"0",             u"zero"},
    {"OneFeminine",                    Feminine,  u"1",             u"una"},
    {"OneMasculine",                   Masculine, u"1",             u"un"},
    {"OneNeuter",                      Neuter,    u"1",             u"uno"},
    {"TenAsWritten",                   Masculine, u"10",            u"diece"},
    {"SeventeenAsWritten",             Neuter,    u"17",            u"diciasette"},
    {"TwentyOneFeminine",              Feminine,  u"21",            u"ventuna"},
    {"TwentyOneMasculine",             Masculine, u"21",            u"ventun"},
    {"TwentyOneNeuter",                Neuter,    u"21",            u"ventuno"},
    {"TwentyThreeNeuterReadsFeminine", Neuter,    u"23",            u"ventitre"},
    {"EightElidesTheVowel",            Masculine, u"28",            u"ventotto"},
    {"NinetyOneNeuter",                Neuter,    u"91",            u"novantuno"},
    {"NinetyNine",                     Feminine,  u"99",            u"novantanove"},
    {"Hundred",                        Feminine,  u"100",           u"cento"},
    {"HundredFollowedIsTheSameWord",   Neuter,    u"101",           u"cento uno"},
    {"TwoHundredWithInnerBlank",       Feminine,  u"200",           u"due cento"},
    {"HundredsThenUnits",              Feminine,  u"321",           u"trecento ventuna"},
    {"Thousand",                       Feminine,  u"1000",          u"mille"},
    {"ThousandsThenFeminineOne",       Feminine,  u"2001",          u"due mila una"},
    {"ThousandsCountedInMasculine",    Feminine,  u"21000",         u"ventun mila"},
    {"OneMillion",                     Feminine,  u"1000000",       u"un milione"},
    {"Millions",                       Feminine,  u"2000000",       u"due milioni"},
    {"OneMilliard",                    Feminine,  u"1000000000",    u"un miliardo"},
    {"MilliardThenMillion",            Feminine,  u"1001000000",    u"un miliardo un milione"},
    {"Milliards",                      Feminine,  u"2000000000",    u"due miliardi"},
    {"OneBillionAsWritten",            Feminine,  u"1000000000000", u"un billón"},
    {"Billions",                       Feminine,  u"2000000000000", u"due billoni"},
    {"NegativeSingleBlank",            Feminine,  u"-5",            u"meno cinque"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Italian, ItalianSpellTest, ::testing::ValuesIn(ItalianCases), CaseName<TSpellingCase>);

// 21 to 99 off the tens: tens and unit as one word; before a unit beginning with a vowel (uno,
// otto) the tens drop their last letter. One is built in every gender.
TEST(ItalianWordsTest, CompoundsWriteTensAndUnitTogether)
{
    const TLanguageWords Words(Italian);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        // Only rows ending in 1 have gendered forms, so three columns are checked for them and
        // column 0 alone for the rest.
        for (int G = 0; G < (N % 10 == 1 ? 3 : 1); ++G)
        {
            // substr(1) drops the unit's leading blank, while the tens keep theirs, which begins
            // the compound.
            const std::u16string_view Unit = Words.Units[N % 10][G].View().substr(1);
            std::u16string_view Tens = Words.Units[N / 10 * 10][0].View();
            // Worked rows: 28 has unit "otto", so " venti" loses its i to give " ventotto"; 23 has
            // "tre", which does not start with a vowel, giving " ventitre"; 21 masculine gives "
            // ventun".
            if (std::u16string_view(u"aeiou").find(Unit[0]) != std::u16string_view::npos)
                Tens.remove_suffix(1);
            EXPECT_EQ(Cell(Words.Units[N][G]), UnicodeString(Tens) + UnicodeString(Unit))
                << "row " << N << " column " << G;
        }
    }
}

TEST(ItalianWordsTest, HundredsServeAsHundredsFollowed)
{
    // Requires the record to give one value to both fields, so 101 starts with the same "cento" as
    // 100.
    EXPECT_EQ(LanguageData(Italian)->HundredsFollowed, LanguageData(Italian)->Hundreds);
}

TEST(ItalianWordsTest, BlanksAndFilledGenderColumns)
{
    const TLanguageWords Words(Italian);
    const std::vector<std::string> OneCells = {"Units 1",  "Units 21", "Units 31", "Units 41", "Units 51",
                                               "Units 61", "Units 71", "Units 81", "Units 91", "OneScale 0"};
    // 126 cells in column 0: 99 unit rows, 9 from each of the two hundreds tables, 5 OneScale rows
    // and 4 scale words.
    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    // Masculine and neuter fill the same ten cells, the nine unit rows ending in 1 plus OneScale
    // row 0, and the vectors are compared exactly, order included.
    EXPECT_EQ(FilledCells(Words, 1), OneCells);
    EXPECT_EQ(FilledCells(Words, 2), OneCells);
}
} // namespace
