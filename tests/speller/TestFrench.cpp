// French words: one set for every gender, "et" in 21 to 71, the bare "quatre-vingt" in compounds and
// plural "cents" only for exact hundreds.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int French = 9;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TFrenchCase
{
    const char16_t* Number;
    const char16_t* Words;
    const char* Name;
};

class FrenchSpellTest : public ::testing::TestWithParam<TFrenchCase>
{
};

TEST_P(FrenchSpellTest, SpellsTheSameInEveryGender)
{
    for (int Gender = 0; Gender < 3; ++Gender)
    {
        TTestSpeller Speller(French, Gender, u' ', u',');
        EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words)) << "gender " << Gender;
    }
}

// clang-format off
constexpr TFrenchCase FrenchCases[] = {
    {u"0",             u"zéro",                                  "Zero"},
    {u"1",             u"un",                                    "One"},
    {u"17",            u"dix-sept",                              "TeenWithHyphen"},
    {u"21",            u"vingt et un",                           "TwentyOneWithEt"},
    {u"22",            u"vingt-deux",                            "TwentyTwoWithHyphen"},
    {u"61",            u"soixante et un",                        "SixtyOneWithEt"},
    {u"70",            u"soixante-dix",                          "Seventy"},
    {u"71",            u"soixante et onze",                      "SeventyOneIsSixtyAndEleven"},
    {u"77",            u"soixante-dix-sept",                     "SeventySevenIsSixtyAndSeventeen"},
    {u"80",            u"quatre-vingts",                         "EightyTakesS"},
    {u"81",            u"quatre-vingt-un",                       "EightyOneWithoutEtOrS"},
    {u"91",            u"quatre-vingt-onze",                     "NinetyOneWithoutEt"},
    {u"99",            u"quatre-vingt-dix-neuf",                 "NinetyNine"},
    {u"100",           u"cent",                                  "Hundred"},
    {u"101",           u"cent un",                               "HundredFollowed"},
    {u"200",           u"deux cents",                            "ExactHundredsTakeS"},
    {u"201",           u"deux cent un",                          "FollowedHundredsWithoutS"},
    {u"280",           u"deux cent quatre-vingts",               "HundredsThenEighty"},
    {u"1000",          u"mille",                                 "Thousand"},
    {u"2000",          u"deux mille",                            "Thousands"},
    {u"1000000",       u"un million",                            "OneMillion"},
    {u"2000000",       u"deux millions",                         "Millions"},
    {u"1000000000",    u"un milliard",                           "OneMilliard"},
    {u"1001000000",    u"un milliard un million",                "MilliardThenMillion"},
    {u"2000001000",    u"deux milliards mille",                  "MilliardsThenThousand"},
    {u"1000000000000", u"un billion",                            "OneBillion"},
    {u"2000000000000", u"deux billions",                         "Billions"},
    {u"-80",           u"moins quatre-vingts",                   "Negative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(French, FrenchSpellTest, ::testing::ValuesIn(FrenchCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// 21 to 99 off the tens: a base (the tens, 60 for the seventies, 80 above), then " et " for a rest
// of 1 or 11 below 80, else a hyphen, then the rest; 80 drops its s inside the word.
TEST(FrenchWordsTest, CompoundsJoinBaseAndRest)
{
    const TLanguageWords Words(French);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        const int Base = N < 70 ? N / 10 * 10 : (N < 80 ? 60 : 80);
        const int Rest = N - Base;
        const UnicodeString BaseWord = Base == 80 ? UnicodeString(u" quatre-vingt") : Cell(Words.Units[Base][0]);
        const UnicodeString Joint = (Rest == 1 || Rest == 11) && Base < 80 ? u" et " : u"-";
        EXPECT_EQ(Cell(Words.Units[N][0]), BaseWord + Joint + UnicodeString(Words.Units[Rest][0].View().substr(1)))
            << "row " << N;
    }
}

TEST(FrenchWordsTest, FollowedHundredsDropThePluralS)
{
    const TLanguageWords Words(French);
    EXPECT_EQ(Cell(Words.HundredsFollowed[1][0]), UnicodeString(u" cent"));
    for (int H = 2; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]) + UnicodeString(u"s"), Cell(Words.Hundreds[H][0])) << "row " << H;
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

TEST(FrenchWordsTest, BlanksAndOnlyColumnZeroFilled)
{
    const TLanguageWords Words(French);
    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    EXPECT_TRUE(FilledCells(Words, 1).empty());
    EXPECT_TRUE(FilledCells(Words, 2).empty());
}
} // namespace
