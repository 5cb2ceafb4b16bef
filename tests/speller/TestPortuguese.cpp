// Portuguese (Br) and (Pt) words: compounds joined by " e", "cem" against "cento e", feminine and
// masculine forms; the two differ in four teens and in the words from 10^9 up, and Pt says 10^9 as a
// thousand millions.
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int Br = 17, Pt = 18;
constexpr int Feminine = 0, Masculine = 1, Neuter = 2;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TPortugueseCase
{
    int Language;
    const char16_t* Number;
    int Gender;
    const char16_t* Words;
    const char* Name;
};

class PortugueseSpellTest : public ::testing::TestWithParam<TPortugueseCase>
{
};

TEST_P(PortugueseSpellTest, Spells)
{
    TTestSpeller Speller(GetParam().Language, GetParam().Gender, u'.', u',');
    EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words));
}

// clang-format off
constexpr TPortugueseCase PortugueseCases[] = {
    {Br, u"0",             Feminine,  u"zero",                          "BrZero"},
    {Br, u"1",             Feminine,  u"uma",                           "BrOneFeminine"},
    {Br, u"1",             Masculine, u"um",                            "BrOneMasculine"},
    {Br, u"1",             Neuter,    u"um",                            "BrOneNeuterReadsMasculine"},
    {Pt, u"2",             Feminine,  u"duas",                          "PtTwoFeminine"},
    {Pt, u"2",             Neuter,    u"dois",                          "PtTwoNeuterReadsMasculine"},
    {Br, u"14",            Feminine,  u"quatorze",                      "BrFourteen"},
    {Pt, u"14",            Feminine,  u"catorze",                       "PtFourteen"},
    {Br, u"16",            Feminine,  u"dezesseis",                     "BrSixteen"},
    {Pt, u"16",            Feminine,  u"dezasseis",                     "PtSixteen"},
    {Br, u"17",            Masculine, u"dezessete",                     "BrSeventeen"},
    {Pt, u"17",            Masculine, u"dezassete",                     "PtSeventeen"},
    {Br, u"19",            Neuter,    u"dezenove",                      "BrNineteen"},
    {Pt, u"19",            Neuter,    u"dezanove",                      "PtNineteen"},
    {Br, u"21",            Feminine,  u"vinte e uma",                   "BrTwentyOneFeminine"},
    {Pt, u"21",            Masculine, u"vinte e um",                    "PtTwentyOneMasculine"},
    {Br, u"22",            Neuter,    u"vinte e dois",                  "BrTwentyTwoNeuterReadsMasculine"},
    {Pt, u"23",            Masculine, u"vinte e três",                  "PtTwentyThreeMasculineReadsFeminine"},
    {Br, u"59",            Feminine,  u"cinqüenta e nove",              "BrFiftiesWithDiaeresis"},
    {Pt, u"50",            Feminine,  u"cinqüenta",                     "PtFiftyWithDiaeresis"},
    {Br, u"100",           Masculine, u"cem",                           "BrExactHundredIsCem"},
    {Pt, u"101",           Feminine,  u"cento e uma",                   "PtHundredFollowedIsCentoE"},
    {Br, u"101",           Neuter,    u"cento e um",                    "BrHundredFollowedNeuter"},
    {Br, u"200",           Feminine,  u"duzentas",                      "BrTwoHundredFeminine"},
    {Pt, u"200",           Neuter,    u"duzentos",                      "PtTwoHundredNeuterReadsMasculine"},
    {Br, u"222",           Feminine,  u"duzentas e vinte e duas",       "BrHundredsAndUnitsFeminine"},
    {Pt, u"222",           Masculine, u"duzentos e vinte e dois",       "PtHundredsAndUnitsMasculine"},
    {Br, u"1000",          Feminine,  u"mil",                           "BrThousand"},
    {Br, u"2002",          Feminine,  u"dois mil duas",                 "BrThousandsMasculineUnitsFeminine"},
    {Br, u"1000000",       Feminine,  u"um milhão",                     "BrOneMillion"},
    {Pt, u"2000000",       Feminine,  u"dois milhões",                  "PtMillions"},
    {Br, u"1000000000",    Feminine,  u"um bilhão",                     "BrOneBilhao"},
    {Br, u"2000000000",    Feminine,  u"dois bilhões",                  "BrBilhoes"},
    {Br, u"1001000000",    Feminine,  u"um bilhão um milhão",           "BrBilhaoThenMillion"},
    {Br, u"1000000000000", Feminine,  u"um trilhão",                    "BrOneTrilhao"},
    {Br, u"2000000000000", Feminine,  u"dois trilhões",                 "BrTrilhoes"},
    {Pt, u"1000000000",    Feminine,  u"um milhar de milhão",           "PtExactThousandMillions"},
    {Pt, u"2000000000",    Feminine,  u"dois milhares de milhão",       "PtThousandMillionsInOneWord"},
    {Pt, u"2000001000",    Feminine,  u"dois milhares de milhão mil",   "PtThousandMillionsThenThousand"},
    {Pt, u"2001000000",    Feminine,  u"dois mil um milhões",           "PtThousandsBeforeMillions"},
    {Pt, u"1001000000",    Feminine,  u"mil um milhões",                "PtThousandAloneBeforeMillions"},
    {Pt, u"2500000000",    Feminine,  u"dois mil quinhentos milhões",   "PtThousandsBeforeHundredsOfMillions"},
    {Pt, u"1000000000000", Feminine,  u"um bilhão",                     "PtOneBilhao"},
    {Pt, u"2000000000000", Feminine,  u"dois bilhões",                  "PtBilhoes"},
    {Pt, u"-2",            Feminine,  u"menos duas",                    "PtNegative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Portuguese, PortugueseSpellTest, ::testing::ValuesIn(PortugueseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// 21 to 99 off the tens: the tens word, " e", then the unit word with its blank; the masculine
// column for the units one and two.
TEST(PortugueseWordsTest, CompoundsJoinTensAndUnitWithE)
{
    for (const int Language : {Br, Pt})
    {
        const TLanguageWords Words(Language);
        for (int N = 21; N < 100; ++N)
        {
            if (N % 10 == 0)
                continue;
            for (int G = 0; G < (N % 10 <= 2 ? 2 : 1); ++G)
                EXPECT_EQ(Cell(Words.Units[N][G]),
                          Cell(Words.Units[N / 10 * 10][0]) + UnicodeString(u" e") + Cell(Words.Units[N % 10][G]))
                    << "language " << Language << " row " << N << " column " << G;
        }
    }
}

TEST(PortugueseWordsTest, FollowedHundredsAddE)
{
    const TLanguageWords Words(Br);
    EXPECT_EQ(Cell(Words.HundredsFollowed[1][0]), UnicodeString(u" cento e"));
    for (int H = 2; H < 10; ++H)
        for (int G = 0; G < 2; ++G)
            EXPECT_EQ(Cell(Words.HundredsFollowed[H][G]), Cell(Words.Hundreds[H][G]) + UnicodeString(u" e"))
                << "row " << H << " column " << G;
}

TEST(PortugueseWordsTest, VariantsShareOnlyTheHundreds)
{
    const TLanguageData& BrData = *LanguageData(Br);
    const TLanguageData& PtData = *LanguageData(Pt);
    EXPECT_EQ(BrData.Hundreds, PtData.Hundreds);
    EXPECT_EQ(BrData.HundredsFollowed, PtData.HundredsFollowed);
    EXPECT_NE(BrData.Hundreds, BrData.HundredsFollowed);
    EXPECT_NE(BrData.Units, PtData.Units);
}

// The variants differ in Units 14, 16, 17 and 19 and in OneScale and Scales rows 3 and 4 only.
TEST(PortugueseWordsTest, VariantsDifferInFourTeensAndTheHighScales)
{
    const TLanguageWords BrWords(Br), PtWords(Pt);
    std::vector<std::string> Differ;
    for (int R = 0; R < 100; ++R)
        for (int G = 0; G < 3; ++G)
            if (!(BrWords.Units[R][G] == PtWords.Units[R][G]))
                Differ.push_back("Units " + std::to_string(R) + "/" + std::to_string(G));
    for (int R = 0; R < 5; ++R)
    {
        for (int G = 0; G < 3; ++G)
            if (!(BrWords.OneScale[R][G] == PtWords.OneScale[R][G]))
                Differ.push_back("OneScale " + std::to_string(R) + "/" + std::to_string(G));
        if (!(BrWords.Scales[R] == PtWords.Scales[R]))
            Differ.push_back("Scales " + std::to_string(R));
    }
    EXPECT_EQ(Differ, (std::vector<std::string>{"Units 14/0", "Units 16/0", "Units 17/0", "Units 19/0", "OneScale 3/0",
                                                "Scales 3", "OneScale 4/0", "Scales 4"}));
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

TEST(PortugueseWordsTest, BlanksAndFilledGenderColumns)
{
    std::vector<std::string> MasculineCells = {"Units 1", "Units 2"};
    for (int T = 20; T < 100; T += 10)
        for (int U = 1; U <= 2; ++U)
            MasculineCells.push_back("Units " + std::to_string(T + U));
    for (const char* Table : {"Hundreds ", "HundredsFollowed "})
        for (int H = 2; H < 10; ++H)
            MasculineCells.push_back(Table + std::to_string(H));
    MasculineCells.push_back("OneScale 0");

    for (const int Language : {Br, Pt})
    {
        const TLanguageWords Words(Language);
        EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4) << "language " << Language;
        EXPECT_EQ(FilledCells(Words, 1), MasculineCells) << "language " << Language;
        EXPECT_TRUE(FilledCells(Words, 2).empty()) << "language " << Language;
    }
}
} // namespace
