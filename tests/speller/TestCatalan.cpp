// Catalan words: "-i-" compounds with their "cinqanta" exceptions, feminine and masculine forms, and
// 10^9 said as a thousand millions.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int Catalan = 0;
constexpr int Feminine = 0, Masculine = 1, Neuter = 2;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TCatalanCase
{
    const char16_t* Number;
    int Gender;
    const char16_t* Words;
    const char* Name;
};

class CatalanSpellTest : public ::testing::TestWithParam<TCatalanCase>
{
};

TEST_P(CatalanSpellTest, Spells)
{
    TTestSpeller Speller(Catalan, GetParam().Gender, u'.', u',');
    EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words));
}

// clang-format off
constexpr TCatalanCase CatalanCases[] = {
    {u"0",             Feminine,  u"zero",                         "Zero"},
    {u"1",             Feminine,  u"una",                          "OneFeminine"},
    {u"1",             Masculine, u"un",                           "OneMasculine"},
    {u"1",             Neuter,    u"un",                           "OneNeuterReadsMasculine"},
    {u"2",             Feminine,  u"dues",                         "TwoFeminine"},
    {u"2",             Neuter,    u"dos",                          "TwoNeuterReadsMasculine"},
    {u"17",            Masculine, u"dèsset",                       "TeenWithAccentInEveryGender"},
    {u"21",            Feminine,  u"vint-i-una",                   "TwentyOneFeminine"},
    {u"21",            Masculine, u"vint-i-un",                    "TwentyOneMasculine"},
    {u"22",            Neuter,    u"vint-i-dos",                   "TwentyTwoNeuterReadsMasculine"},
    {u"23",            Masculine, u"vint-i-tres",                  "TwentyThreeMasculineReadsFeminine"},
    {u"50",            Feminine,  u"cinquanta",                    "FiftyKeepsItsU"},
    {u"51",            Feminine,  u"cinqanta-i-una",               "FiftyOneFeminineWithoutU"},
    {u"51",            Masculine, u"cinqanta-i-un",                "FiftyOneMasculineWithoutU"},
    {u"52",            Masculine, u"cinqanta-i-dos",               "FiftyTwoMasculineWithoutU"},
    {u"59",            Feminine,  u"cinqanta-i-nou",               "FiftyNineWithoutU"},
    {u"99",            Feminine,  u"noranta-i-nou",                "NinetyNine"},
    {u"100",           Neuter,    u"cent",                         "HundredNeuter"},
    {u"101",           Feminine,  u"cent una",                     "HundredFollowedFeminine"},
    {u"101",           Neuter,    u"cent un",                      "HundredFollowedNeuterReadsMasculine"},
    {u"200",           Feminine,  u"dos-centes",                   "TwoHundredFeminine"},
    {u"200",           Neuter,    u"dos-cents",                    "TwoHundredNeuterReadsMasculine"},
    {u"222",           Feminine,  u"dos-centes vint-i-dues",       "HundredsAndUnitsFeminine"},
    {u"1000",          Feminine,  u"mil",                          "Thousand"},
    {u"2001",          Feminine,  u"dos mil una",                  "ThousandsMasculineUnitsFeminine"},
    {u"1000000",       Feminine,  u"un milló",                     "OneMillion"},
    {u"201000000",     Feminine,  u"dos-cents un millós",          "MillionsCountedInMasculine"},
    {u"1000000000",    Feminine,  u"mil millós",                   "ExactThousandMillions"},
    {u"2000000000",    Feminine,  u"dos mil millós",               "TwoThousandMillionsInOneWord"},
    {u"2000001000",    Feminine,  u"dos mil millós mil",           "ThousandMillionsThenThousand"},
    {u"2001000000",    Feminine,  u"dos mil un millós",            "ThousandsBeforeMillions"},
    {u"1001000000",    Feminine,  u"mil un millós",                "ThousandAloneBeforeMillions"},
    {u"1500000000",    Feminine,  u"mil cinc-cents millós",        "ThousandBeforeHundredsOfMillions"},
    {u"1000000000000", Feminine,  u"un billó",                     "OneBillion"},
    {u"3000000000000", Feminine,  u"tres billós",                  "Billions"},
    {u"-5",            Feminine,  u"menos cinc",                   "Negative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Catalan, CatalanSpellTest, ::testing::ValuesIn(CatalanCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CatalanWordsTest, CompoundsJoinTensAndUnitWithI)
{
    const TLanguageWords Words(Catalan);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0 || N / 10 == 5)
            continue;
        const UnicodeString Tens = Cell(Words.Units[N / 10 * 10][0]) + UnicodeString(u"-i-");
        EXPECT_EQ(Cell(Words.Units[N][0]), Tens + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
        if (N % 10 <= 2)
        {
            EXPECT_EQ(Cell(Words.Units[N][1]), Tens + UnicodeString(Words.Units[N % 10][1].View().substr(1)))
                << "row " << N;
        }
    }
}

TEST(CatalanWordsTest, FiftiesSpellTheTensCinqanta)
{
    const TLanguageWords Words(Catalan);
    for (int N = 51; N < 60; ++N)
        EXPECT_EQ(Cell(Words.Units[N][0]),
                  UnicodeString(u" cinqanta-i-") + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
    EXPECT_EQ(Cell(Words.Units[51][1]), UnicodeString(u" cinqanta-i-un"));
    EXPECT_EQ(Cell(Words.Units[52][1]), UnicodeString(u" cinqanta-i-dos"));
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

// Column 0 holds every word; the masculine and neuter columns only the words that differ.
TEST(CatalanWordsTest, BlanksAndFilledGenderColumns)
{
    const TLanguageWords Words(Catalan);
    std::vector<std::string> MasculineCells = {"Units 1", "Units 2"};
    for (int T = 20; T < 100; T += 10)
        for (int U = 1; U <= 2; ++U)
            MasculineCells.push_back("Units " + std::to_string(T + U));
    for (const char* Table : {"Hundreds ", "HundredsFollowed "})
        for (int H = 1; H < 10; ++H)
            MasculineCells.push_back(Table + std::to_string(H));
    MasculineCells.push_back("OneScale 0");

    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    EXPECT_EQ(FilledCells(Words, 1), MasculineCells);
    EXPECT_EQ(FilledCells(Words, 2), std::vector<std::string>{"Hundreds 1"});
}
} // namespace
