// Catalan words: "-i-" compounds with their "cinqanta" exceptions, feminine and masculine forms, and
// 10^9 said as a thousand millions.
#include "SpellingTest.h"

#include <string>
#include <vector>

namespace
{
constexpr int Catalan = Language::Catalan;

using CatalanSpellTest = TSpellingTest<TSpellingCase>;

// Runs once per CatalanCases row, each row naming the gender whose forms the expected text must
// use. The rows show that counts of millions stay masculine in a feminine number (201000000 gives
// "dos-cents un millós"). They also show that a 10^9 group merges with the millions group under
// one "millós" (2001000000 gives "dos mil un millós").
TEST_P(CatalanSpellTest, Spells)
{
    ExpectSpelling(Catalan, u'.', u',');
}

// clang-format off
constexpr TSpellingCase CatalanCases[] = {
    {"Zero",                                Feminine,  u"0",             u"zero"},
    {"OneFeminine",                         Feminine,  u"1",             u"una"},
    {"OneMasculine",                        Masculine, u"1",             u"un"},
    {"OneNeuterReadsMasculine",             Neuter,    u"1",             u"un"},
    {"TwoFeminine",                         Feminine,  u"2",             u"dues"},
    {"TwoNeuterReadsMasculine",             Neuter,    u"2",             u"dos"},
    {"TeenWithAccentInEveryGender",         Masculine, u"17",            u"dèsset"},
    {"TwentyOneFeminine",                   Feminine,  u"21",            u"vint-i-una"},
    {"TwentyOneMasculine",                  Masculine, u"21",            u"vint-i-un"},
    {"TwentyTwoNeuterReadsMasculine",       Neuter,    u"22",            u"vint-i-dos"},
    {"TwentyThreeMasculineReadsFeminine",   Masculine, u"23",            u"vint-i-tres"},
    {"FiftyKeepsItsU",                      Feminine,  u"50",            u"cinquanta"},
    {"FiftyOneFeminineWithoutU",            Feminine,  u"51",            u"cinqanta-i-una"},
    {"FiftyOneMasculineWithoutU",           Masculine, u"51",            u"cinqanta-i-un"},
    {"FiftyTwoMasculineWithoutU",           Masculine, u"52",            u"cinqanta-i-dos"},
    {"FiftyNineWithoutU",                   Feminine,  u"59",            u"cinqanta-i-nou"},
    {"NinetyNine",                          Feminine,  u"99",            u"noranta-i-nou"},
    {"HundredNeuter",                       Neuter,    u"100",           u"cent"},
    {"HundredFollowedFeminine",             Feminine,  u"101",           u"cent una"},
    {"HundredFollowedNeuterReadsMasculine", Neuter,    u"101",           u"cent un"},
    {"TwoHundredFeminine",                  Feminine,  u"200",           u"dos-centes"},
    {"TwoHundredNeuterReadsMasculine",      Neuter,    u"200",           u"dos-cents"},
    {"HundredsAndUnitsFeminine",            Feminine,  u"222",           u"dos-centes vint-i-dues"},
    {"Thousand",                            Feminine,  u"1000",          u"mil"},
    {"ThousandsMasculineUnitsFeminine",     Feminine,  u"2001",          u"dos mil una"},
    {"OneMillion",                          Feminine,  u"1000000",       u"un milló"},
    {"MillionsCountedInMasculine",          Feminine,  u"201000000",     u"dos-cents un millós"},
    {"ExactThousandMillions",               Feminine,  u"1000000000",    u"mil millós"},
    {"TwoThousandMillionsInOneWord",        Feminine,  u"2000000000",    u"dos mil millós"},
    {"ThousandMillionsThenThousand",        Feminine,  u"2000001000",    u"dos mil millós mil"},
    {"ThousandsBeforeMillions",             Feminine,  u"2001000000",    u"dos mil un millós"},
    {"ThousandAloneBeforeMillions",         Feminine,  u"1001000000",    u"mil un millós"},
    {"ThousandBeforeHundredsOfMillions",    Feminine,  u"1500000000",    u"mil cinc-cents millós"},
    {"OneBillion",                          Feminine,  u"1000000000000", u"un billó"},
    {"Billions",                            Feminine,  u"3000000000000", u"tres billós"},
    {"Negative",                            Feminine,  u"-5",            u"menos cinc"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Catalan, CatalanSpellTest, ::testing::ValuesIn(CatalanCases), CaseName<TSpellingCase>);

TEST(CatalanWordsTest, CompoundsJoinTensAndUnitWithI)
{
    const TLanguageWords Words(Catalan);
    // Walks every row from 21 to 99 and rebuilds each compound from its tens row and its unit row.
    for (int N = 21; N < 100; ++N)
    {
        // Round tens have no unit to join. The fifties are skipped because their tens part is
        // "cinqanta", not row 50's "cinquanta"; the next test checks them.
        if (N % 10 == 0 || N / 10 == 5)
            continue;
        // The tens cell keeps its leading blank while substr(1) drops the unit's leading blank, so
        // 23 is built as " vint" plus "-i-" plus "tres".
        const UnicodeString Tens = Cell(Words.Units[N / 10 * 10][0]) + UnicodeString(u"-i-");
        EXPECT_EQ(Cell(Words.Units[N][0]), Tens + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
        // Only units 1 and 2 have a masculine word, so only rows ending in 1 or 2 get a column 1
        // check.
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
    // Each fifties row must start with " cinqanta-i-" and then the unit word without its leading
    // blank, e.g. 59 as " cinqanta-i-nou".
    for (int N = 51; N < 60; ++N)
        EXPECT_EQ(Cell(Words.Units[N][0]),
                  UnicodeString(u" cinqanta-i-") + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
    // Rows 51 and 52 also carry masculine cells, like the other compounds ending in 1 or 2.
    EXPECT_EQ(Cell(Words.Units[51][1]), UnicodeString(u" cinqanta-i-un"));
    EXPECT_EQ(Cell(Words.Units[52][1]), UnicodeString(u" cinqanta-i-dos"));
}

// Column 0 holds every word; the masculine and neuter columns only the words that differ.
TEST(CatalanWordsTest, BlanksAndFilledGenderColumns)
{
    const TLanguageWords Words(Catalan);
    // Lists the expected column 1 cells in the order FilledCells must return them, since vectors
    // compare element by element. The order is Units rows ascending, then both hundreds tables,
    // then OneScale row 0, 37 cells in all.
    std::vector<std::string> MasculineCells = {"Units 1", "Units 2"};
    for (int T = 20; T < 100; T += 10)
        for (int U = 1; U <= 2; ++U)
            MasculineCells.push_back("Units " + std::to_string(T + U));
    for (const char* Table : {"Hundreds ", "HundredsFollowed "})
        for (int H = 1; H < 10; ++H)
            MasculineCells.push_back(Table + std::to_string(H));
    MasculineCells.push_back("OneScale 0");

    // Column 0 must hold 99 + 9 + 9 + 5 + 4 = 126 filled cells.
    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    EXPECT_EQ(FilledCells(Words, 1), MasculineCells);
    // The neuter column holds only Hundreds row 1, so every other neuter lookup must come from
    // another column, as the cases where neuter reads masculine show.
    EXPECT_EQ(FilledCells(Words, 2), std::vector<std::string>{"Hundreds 1"});
}
} // namespace
