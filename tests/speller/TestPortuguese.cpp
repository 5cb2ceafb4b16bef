// Portuguese (Br) and (Pt) words: compounds joined by " e", "cem" against "cento e", feminine and
// masculine forms; the two differ in four teens and in the words from 10^9 up, and Pt says 10^9 as a
// thousand millions.
#include "SpellingTest.h"
#include "WordData.h"

#include <string>
#include <vector>

namespace
{
// Language ids of the two variants, as ints.
constexpr int Br = Language::PortugueseBr, Pt = Language::PortuguesePt;

// A number spelled in one gender by one of the two variants.
struct TPortugueseCase
{
    const char* Name;
    int Language;
    int Gender;
    const char16_t* Number;
    const char16_t* Words;
};

using PortugueseSpellTest = TSpellingTest<TPortugueseCase>;

TEST_P(PortugueseSpellTest, Spells)
{
    // Passes the row's own variant, with '.' and ',' as separators, so Br and Pt rows share one
    // table.
    ExpectSpelling(GetParam().Language, u'.', u',');
}

// clang-format off
constexpr TPortugueseCase PortugueseCases[] = {
    {"BrZero",                              Br, Feminine,  u"0",             u"zero"},
    {"BrOneFeminine",                       Br, Feminine,  u"1",             u"uma"},
    {"BrOneMasculine",                      Br, Masculine, u"1",             u"um"},
    {"BrOneNeuterReadsMasculine",           Br, Neuter,    u"1",             u"um"},
    {"PtTwoFeminine",                       Pt, Feminine,  u"2",             u"duas"},
    {"PtTwoNeuterReadsMasculine",           Pt, Neuter,    u"2",             u"dois"},
    {"BrFourteen",                          Br, Feminine,  u"14",            u"quatorze"},
    {"PtFourteen",                          Pt, Feminine,  u"14",            u"catorze"},
    {"BrSixteen",                           Br, Feminine,  u"16",            u"dezesseis"},
    {"PtSixteen",                           Pt, Feminine,  u"16",            u"dezasseis"},
    {"BrSeventeen",                         Br, Masculine, u"17",            u"dezessete"},
    {"PtSeventeen",                         Pt, Masculine, u"17",            u"dezassete"},
    {"BrNineteen",                          Br, Neuter,    u"19",            u"dezenove"},
    {"PtNineteen",                          Pt, Neuter,    u"19",            u"dezanove"},
    {"BrTwentyOneFeminine",                 Br, Feminine,  u"21",            u"vinte e uma"},
    {"PtTwentyOneMasculine",                Pt, Masculine, u"21",            u"vinte e um"},
    {"BrTwentyTwoNeuterReadsMasculine",     Br, Neuter,    u"22",            u"vinte e dois"},
    {"PtTwentyThreeMasculineReadsFeminine", Pt, Masculine, u"23",            u"vinte e três"},
    {"BrFiftiesWithDiaeresis",              Br, Feminine,  u"59",            u"cinqüenta e nove"},
    {"PtFiftyWithDiaeresis",                Pt, Feminine,  u"50",            u"cinqüenta"},
    {"BrExactHundredIsCem",                 Br, Masculine, u"100",           u"cem"},
    {"PtHundredFollowedIsCentoE",           Pt, Feminine,  u"101",           u"cento e uma"},
    {"BrHundredFollowedNeuter",             Br, Neuter,    u"101",           u"cento e um"},
    {"BrTwoHundredFeminine",                Br, Feminine,  u"200",           u"duzentas"},
    {"PtTwoHundredNeuterReadsMasculine",    Pt, Neuter,    u"200",           u"duzentos"},
    {"BrHundredsAndUnitsFeminine",          Br, Feminine,  u"222",           u"duzentas e vinte e duas"},
    {"PtHundredsAndUnitsMasculine",         Pt, Masculine, u"222",           u"duzentos e vinte e dois"},
    {"BrThousand",                          Br, Feminine,  u"1000",          u"mil"},
    {"BrThousandsMasculineUnitsFeminine",   Br, Feminine,  u"2002",          u"dois mil duas"},
    {"BrOneMillion",                        Br, Feminine,  u"1000000",       u"um milhão"},
    {"PtMillions",                          Pt, Feminine,  u"2000000",       u"dois milhões"},
    {"BrOneBilhao",                         Br, Feminine,  u"1000000000",    u"um bilhão"},
    {"BrBilhoes",                           Br, Feminine,  u"2000000000",    u"dois bilhões"},
    {"BrBilhaoThenMillion",                 Br, Feminine,  u"1001000000",    u"um bilhão um milhão"},
    {"BrOneTrilhao",                        Br, Feminine,  u"1000000000000", u"um trilhão"},
    {"BrTrilhoes",                          Br, Feminine,  u"2000000000000", u"dois trilhões"},
    {"PtExactThousandMillions",             Pt, Feminine,  u"1000000000",    u"um milhar de milhão"},
    {"PtThousandMillionsInOneWord",         Pt, Feminine,  u"2000000000",    u"dois milhares de milhão"},
    {"PtThousandMillionsThenThousand",      Pt, Feminine,  u"2000001000",    u"dois milhares de milhão mil"},
    {"PtThousandsBeforeMillions",           Pt, Feminine,  u"2001000000",    u"dois mil um milhões"},
    {"PtThousandAloneBeforeMillions",       Pt, Feminine,  u"1001000000",    u"mil um milhões"},
    {"PtThousandsBeforeHundredsOfMillions", Pt, Feminine,  u"2500000000",    u"dois mil quinhentos milhões"},
    {"PtOneBilhao",                         Pt, Feminine,  u"1000000000000", u"um bilhão"},
    {"PtBilhoes",                           Pt, Feminine,  u"2000000000000", u"dois bilhões"},
    {"PtNegative",                          Pt, Feminine,  u"-2",            u"menos duas"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Portuguese, PortugueseSpellTest, ::testing::ValuesIn(PortugueseCases),
                         CaseName<TPortugueseCase>);

// 21 to 99 off the tens: the tens word, " e", then the unit word with its blank; the masculine
// column for the units one and two.
TEST(PortugueseWordsTest, CompoundsJoinTensAndUnitWithE)
{
    // The tens word always comes from column 0, whichever gender column of the compound is being
    // checked.
    for (const int Language : {Br, Pt})
    {
        const TLanguageWords Words(Language);
        for (int N = 21; N < 100; ++N)
        {
            if (N % 10 == 0)
                continue;
            // Units 1 and 2 get two columns and the others get one. Row 21 checks column 1 as
            // Units[20][0] + " e" + Units[1][1], while row 23 checks only column 0.
            for (int G = 0; G < (N % 10 <= 2 ? 2 : 1); ++G)
                EXPECT_EQ(Cell(Words.Units[N][G]),
                          Cell(Words.Units[N / 10 * 10][0]) + UnicodeString(u" e") + Cell(Words.Units[N % 10][G]))
                    << "language " << Language << " row " << N << " column " << G;
        }
    }
}

// Row 1 is checked against a literal because an exact 100 reads "cem", while a followed one
// becomes " cento e". Rows 2 to 9 add " e" to the plain hundred in both gender columns. Only Br is
// built because the next test shows that Pt holds the same hundreds tables.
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
    // Compares the stored tables of each variant directly rather than the built TLanguageWords.
    const TLanguageData& BrData = *LanguageData(Br);
    const TLanguageData& PtData = *LanguageData(Pt);
    EXPECT_EQ(BrData.Hundreds, PtData.Hundreds);
    EXPECT_EQ(BrData.HundredsFollowed, PtData.HundredsFollowed);
    // Plain and followed hundreds must stay separate tables, or "cem" and "cento e" could not both
    // exist.
    EXPECT_NE(BrData.Hundreds, BrData.HundredsFollowed);
    // Here Units only need to differ as a whole; which cells differ is pinned by the next test.
    EXPECT_NE(BrData.Units, PtData.Units);
}

// The variants differ in Units 14, 16, 17 and 19 and in OneScale and Scales rows 3 and 4 only.
TEST(PortugueseWordsTest, VariantsDifferInFourTeensAndTheHighScales)
{
    // Labels every cell that differs. The scan covers Units rows 0 to 99 and OneScale rows 0 to 4
    // in all three gender columns, plus Scales rows 0 to 4.
    const TLanguageWords BrWords(Br), PtWords(Pt);
    std::vector<std::string> Differ;
    for (int R = 0; R < 100; ++R)
        for (int G = 0; G < 3; ++G)
            if (!(BrWords.Units[R][G] == PtWords.Units[R][G]))
                Differ.push_back("Units " + std::to_string(R) + "/" + std::to_string(G));
    // Within each scale row, the OneScale cells are labelled before the Scales entry. That is why
    // "OneScale 3/0" comes before "Scales 3" in the expected list.
    for (int R = 0; R < 5; ++R)
    {
        for (int G = 0; G < 3; ++G)
            if (!(BrWords.OneScale[R][G] == PtWords.OneScale[R][G]))
                Differ.push_back("OneScale " + std::to_string(R) + "/" + std::to_string(G));
        if (!(BrWords.Scales[R] == PtWords.Scales[R]))
            Differ.push_back("Scales " + std::to_string(R));
    }
    // Vectors compare element by element, so an extra difference, a missing one, or a change of
    // order each fails the test.
    EXPECT_EQ(Differ, (std::vector<std::string>{"Units 14/0", "Units 16/0", "Units 17/0", "Units 19/0", "OneScale 3/0",
                                                "Scales 3", "OneScale 4/0", "Scales 4"}));
}

// Expects column 1 to be filled only in the listed cells and column 2 nowhere. This matches the
// rows where Neuter reads the masculine word.
TEST(PortugueseWordsTest, BlanksAndFilledGenderColumns)
{
    std::vector<std::string> MasculineCells = {"Units 1", "Units 2"};
    // Adds the compounds ending in one or two, from 21 and 22 through 91 and 92: sixteen cells.
    for (int T = 20; T < 100; T += 10)
        for (int U = 1; U <= 2; ++U)
            MasculineCells.push_back("Units " + std::to_string(T + U));
    // Rows 2 to 9 only, eight from each hundreds table, so row 1 of each has no masculine cell.
    for (const char* Table : {"Hundreds ", "HundredsFollowed "})
        for (int H = 2; H < 10; ++H)
            MasculineCells.push_back(Table + std::to_string(H));
    MasculineCells.push_back("OneScale 0");

    for (const int Language : {Br, Pt})
    {
        const TLanguageWords Words(Language);
        // 99 + 9 + 9 + 5 + 4 gives 126 filled cells in column 0 for each variant.
        EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4) << "language " << Language;
        EXPECT_EQ(FilledCells(Words, 1), MasculineCells) << "language " << Language;
        // Neuter has no column of its own, which is why Neuter rows above read the masculine
        // words.
        EXPECT_TRUE(FilledCells(Words, 2).empty()) << "language " << Language;
    }
}
} // namespace
