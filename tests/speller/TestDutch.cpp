// Dutch words: compounds below a thousand, scale words that end with a blank, "eene" against "een", and
// thousands of millions said as thousands when millions follow.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Dutch = 4;
constexpr int Feminine = 0, Masculine = 1, Neuter = 2;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TDutchCase
{
    int Gender;
    const char16_t* Number;
    const char16_t* Words;
    const char* Name;
};

class DutchSpellTest : public ::testing::TestWithParam<TDutchCase>
{
};

TEST_P(DutchSpellTest, Spells)
{
    TTestSpeller Speller(Dutch, GetParam().Gender, u'.', u',');
    EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words));
}

// clang-format off
constexpr TDutchCase DutchCases[] = {
    {Feminine,  u"1",             u"eene",                                 "One_Feminine"},
    {Masculine, u"1",             u"een",                                  "One_Masculine"},
    {Neuter,    u"1",             u"een",                                  "One_NeuterFallsBackToMasculine"},
    {Feminine,  u"21",            u"eenentwintig",                         "CompoundOneIsEen_Feminine"},
    {Neuter,    u"2",             u"twee",                                 "Two_NeuterFallsBackToColumnZero"},
    {Masculine, u"22",            u"tweeentwintig",                        "NoDiaeresisWhereVowelsMeet"},
    {Masculine, u"99",            u"negenennegentig",                      "UnitBeforeTens"},
    {Masculine, u"100",           u"honderd",                              "HundredAloneWithoutEen"},
    {Feminine,  u"101",           u"eenhonderdeene",                       "HundredFollowedSaysEen_Feminine"},
    {Masculine, u"101",           u"eenhonderdeen",                        "HundredFollowedSaysEen_Masculine"},
    {Masculine, u"120",           u"eenhonderdtwintig",                    "HundredThenTens"},
    {Masculine, u"1000",          u"eenduizend ",                          "ThousandKeepsTrailingBlank"},
    {Masculine, u"1100",          u"eenduizend honderd",                   "ThousandThenBareHundred"},
    {Masculine, u"2000",          u"tweeduizend ",                         "CountCompoundsWithThousand"},
    {Masculine, u"2345",          u"tweeduizend driehonderdvijfenveertig", "ThousandsThenGroup"},
    {Masculine, u"1000000",       u"eenmiljoen ",                          "ExactMillion"},
    {Feminine,  u"1000001",       u"eenmiljoen eene",                      "MillionThenOne_Feminine"},
    {Masculine, u"2000000",       u"tweemiljoen ",                         "Millions"},
    {Masculine, u"1000000000",    u"eenduizendmiljoen ",                   "ExactThousandMillion"},
    {Masculine, u"2000000000",    u"tweeduizendmiljoen ",                  "ThousandMillionsNothingBelow"},
    {Masculine, u"2000001000",    u"tweeduizendmiljoen eenduizend ",       "ThousandMillionsThenThousandsOnly"},
    {Masculine, u"1000001000",    u"eenduizendmiljoen eenduizend ",        "OneThousandMillionThenThousandsOnly"},
    {Masculine, u"2001000000",    u"tweeduizend eenmiljoen ",              "ThousandsThenOneMillion"},
    {Feminine,  u"2001000000",    u"tweeduizend eenmiljoen ",              "ThousandsThenOneMillionIsMasculine"},
    {Masculine, u"1001000000",    u"eenduizend eenmiljoen ",               "OneThousandThenOneMillion"},
    {Masculine, u"2002000000",    u"tweeduizend tweemiljoen ",             "ThousandsThenMillions"},
    {Masculine, u"2500000000",    u"tweeduizend vijfhonderdmiljoen ",      "ThousandsThenHundredsOfMillions"},
    {Masculine, u"1000000000000", u"eenbiljoen ",                          "ExactBiljoen"},
    {Masculine, u"3000000000000", u"driebiljoen ",                         "Biljoenen"},
    {Masculine, u"-5",            u"minus vijf",                           "MinusWordBringsItsBlank"},
    {Masculine, u"0",             u"null",                                 "Zero"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dutch, DutchSpellTest, ::testing::ValuesIn(DutchCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DutchWordsTest, UnitBeforeTensRowsJoinUnitEnAndTens)
{
    const TLanguageWords Words(Dutch);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        const UnicodeString Unit = N % 10 == 1 ? UnicodeString(u"een") : Cell(Words.Units[N % 10][0]);
        EXPECT_EQ(Cell(Words.Units[N][0]), Unit + UnicodeString(u"en") + Cell(Words.Units[N / 10 * 10][0]))
            << "row " << N;
    }
    EXPECT_EQ(Cell(Words.Units[23][0]), UnicodeString(u"drieentwintig"));
}

TEST(DutchWordsTest, OnlyRowOneOfHundredsFollowedDiffers)
{
    const TLanguageWords Words(Dutch);
    EXPECT_EQ(Cell(Words.Hundreds[1][0]), UnicodeString(u" honderd"));
    EXPECT_EQ(Cell(Words.HundredsFollowed[1][0]), UnicodeString(u" eenhonderd"));
    for (int H = 2; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0])) << "row " << H;
}

// The lone one is the only word with a masculine form; nothing is neuter.
TEST(DutchWordsTest, ColumnOneHoldsOnlyTheLoneOne)
{
    const TLanguageWords Words(Dutch);
    auto Filled = [](const TCell& C) { return !C.IsEmpty(); };
    for (int R = 0; R < 100; ++R)
    {
        EXPECT_EQ(Filled(Words.Units[R][1]), R == 1) << "Units row " << R;
        EXPECT_FALSE(Filled(Words.Units[R][2])) << "Units row " << R;
    }
    for (int R = 0; R < 10; ++R)
        for (int G = 1; G < 3; ++G)
            EXPECT_FALSE(Filled(Words.Hundreds[R][G]) || Filled(Words.HundredsFollowed[R][G])) << "row " << R;
    for (int R = 0; R < 5; ++R)
    {
        EXPECT_EQ(Filled(Words.OneScale[R][1]), R == 0) << "OneScale row " << R;
        EXPECT_FALSE(Filled(Words.OneScale[R][2])) << "OneScale row " << R;
    }
    EXPECT_EQ(Cell(Words.Units[1][1]), UnicodeString(u"een"));
    EXPECT_EQ(Cell(Words.OneScale[0][1]), UnicodeString(u"een"));
}

// Numbers below a hundred compound without blanks; hundreds words stand apart with a leading blank; the
// thousand and larger words run into what precedes them and part from what follows.
TEST(DutchWordsTest, BlanksStandWhereWordsPart)
{
    const TLanguageWords Words(Dutch);
    for (int R = 1; R < 100; ++R)
        EXPECT_EQ(Words.Units[R][0].View().find(u' '), std::u16string_view::npos) << "Units row " << R;
    for (int R = 1; R < 10; ++R)
        for (const TCell* C : {&Words.Hundreds[R][0], &Words.HundredsFollowed[R][0]})
        {
            const std::u16string_view Text = C->View();
            EXPECT_TRUE(Text.size() > 1 && Text.rfind(u' ') == 0) << "hundreds row " << R;
        }
    EXPECT_EQ(Words.OneScale[0][0].View().find(u' '), std::u16string_view::npos);
    for (int K = 1; K < 5; ++K)
        for (const TCell* C : {&Words.OneScale[K][0], &Words.Scales[K]})
        {
            const std::u16string_view Text = C->View();
            EXPECT_TRUE(Text.size() > 1 && Text.find(u' ') == Text.size() - 1) << "scale row " << K;
        }
}
} // namespace
