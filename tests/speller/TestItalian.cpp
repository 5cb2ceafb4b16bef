// Italian words: one written as "una", "un" or "uno" by gender, tens and units written as one word with
// the vowel elided, and the same hundreds whether more follows or not.
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr int Italian = 13;
constexpr int Feminine = 0, Masculine = 1, Neuter = 2;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TItalianCase
{
    const char16_t* Number;
    int Gender;
    const char16_t* Words;
    const char* Name;
};

class ItalianSpellTest : public ::testing::TestWithParam<TItalianCase>
{
};

TEST_P(ItalianSpellTest, Spells)
{
    TTestSpeller Speller(Italian, GetParam().Gender, u'.', u',');
    EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words));
}

// clang-format off
constexpr TItalianCase ItalianCases[] = {
    {u"0",             Neuter,    u"zero",                         "Zero"},
    {u"1",             Feminine,  u"una",                          "OneFeminine"},
    {u"1",             Masculine, u"un",                           "OneMasculine"},
    {u"1",             Neuter,    u"uno",                          "OneNeuter"},
    {u"10",            Masculine, u"diece",                        "TenAsWritten"},
    {u"17",            Neuter,    u"diciasette",                   "SeventeenAsWritten"},
    {u"21",            Feminine,  u"ventuna",                      "TwentyOneFeminine"},
    {u"21",            Masculine, u"ventun",                       "TwentyOneMasculine"},
    {u"21",            Neuter,    u"ventuno",                      "TwentyOneNeuter"},
    {u"23",            Neuter,    u"ventitre",                     "TwentyThreeNeuterReadsFeminine"},
    {u"28",            Masculine, u"ventotto",                     "EightElidesTheVowel"},
    {u"91",            Neuter,    u"novantuno",                    "NinetyOneNeuter"},
    {u"99",            Feminine,  u"novantanove",                  "NinetyNine"},
    {u"100",           Feminine,  u"cento",                        "Hundred"},
    {u"101",           Neuter,    u"cento uno",                    "HundredFollowedIsTheSameWord"},
    {u"200",           Feminine,  u"due cento",                    "TwoHundredWithInnerBlank"},
    {u"321",           Feminine,  u"trecento ventuna",             "HundredsThenUnits"},
    {u"1000",          Feminine,  u"mille",                        "Thousand"},
    {u"2001",          Feminine,  u"due mila una",                 "ThousandsThenFeminineOne"},
    {u"21000",         Feminine,  u"ventun mila",                  "ThousandsCountedInMasculine"},
    {u"1000000",       Feminine,  u"un milione",                   "OneMillion"},
    {u"2000000",       Feminine,  u"due milioni",                  "Millions"},
    {u"1000000000",    Feminine,  u"un miliardo",                  "OneMilliard"},
    {u"1001000000",    Feminine,  u"un miliardo un milione",       "MilliardThenMillion"},
    {u"2000000000",    Feminine,  u"due miliardi",                 "Milliards"},
    {u"1000000000000", Feminine,  u"un billón",                    "OneBillionAsWritten"},
    {u"2000000000000", Feminine,  u"due billoni",                  "Billions"},
    {u"-5",            Feminine,  u"meno cinque",                  "NegativeSingleBlank"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Italian, ItalianSpellTest, ::testing::ValuesIn(ItalianCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// 21 to 99 off the tens: tens and unit as one word; before a unit beginning with a vowel (uno,
// otto) the tens drop their last letter. One is built in every gender.
TEST(ItalianWordsTest, CompoundsWriteTensAndUnitTogether)
{
    const TLanguageWords Words(Italian);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        for (int G = 0; G < (N % 10 == 1 ? 3 : 1); ++G)
        {
            const std::u16string_view Unit = Words.Units[N % 10][G].View().substr(1);
            std::u16string_view Tens = Words.Units[N / 10 * 10][0].View();
            if (std::u16string_view(u"aeiou").find(Unit[0]) != std::u16string_view::npos)
                Tens.remove_suffix(1);
            EXPECT_EQ(Cell(Words.Units[N][G]), UnicodeString(Tens) + UnicodeString(Unit))
                << "row " << N << " column " << G;
        }
    }
}

TEST(ItalianWordsTest, HundredsServeAsHundredsFollowed)
{
    EXPECT_EQ(LanguageData(Italian)->HundredsFollowed, LanguageData(Italian)->Hundreds);
}

// The filled cells of gender column G ("Units 21"), each checked for its blanks: one in front,
// none at the end, none doubled.
std::vector<std::string> FilledCells(const TLanguageWords& Words, int G)
{
    std::vector<std::string> Names;
    auto Visit = [&](const TCell& C, const char* Table, int Row)
    {
        const std::u16string_view Text = C.View();
        if (Text.empty())
            return;
        Names.push_back(Table + std::to_string(Row));
        EXPECT_TRUE(Text.size() >= 2 && Text[0] == u' ' && Text[1] != u' ' && Text.back() != u' ' &&
                    Text.find(u"  ") == std::u16string_view::npos)
            << Names.back() << " column " << G;
    };
    for (int R = 0; R < 100; ++R)
        Visit(Words.Units[R][G], "Units ", R);
    for (int R = 0; R < 10; ++R)
        Visit(Words.Hundreds[R][G], "Hundreds ", R);
    for (int R = 0; R < 10; ++R)
        Visit(Words.HundredsFollowed[R][G], "HundredsFollowed ", R);
    for (int R = 0; R < 5; ++R)
        Visit(Words.OneScale[R][G], "OneScale ", R);
    for (int R = 0; G == 0 && R < 5; ++R)
        Visit(Words.Scales[R], "Scales ", R);
    return Names;
}

TEST(ItalianWordsTest, BlanksAndFilledGenderColumns)
{
    const TLanguageWords Words(Italian);
    const std::vector<std::string> OneCells = {"Units 1",  "Units 21", "Units 31", "Units 41",  "Units 51",
                                               "Units 61", "Units 71", "Units 81", "Units 91", "OneScale 0"};
    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    EXPECT_EQ(FilledCells(Words, 1), OneCells);
    EXPECT_EQ(FilledCells(Words, 2), OneCells);
}
} // namespace
