// Spanish words: one as "una", "un" or "uno", the "veinti" words with their accents, "cien" against
// "ciento", and 10^9 said as a thousand millions.
#include "SpellingTest.h"

#include <string>
#include <vector>

namespace
{
// This index is shared by the spelled rows and by the three table tests at the end of the file.
constexpr int Spanish = Language::Spanish;

using SpanishSpellTest = TSpellingTest<TSpellingCase>;

// Runs once for each row of SpanishCases.
TEST_P(SpanishSpellTest, Spells)
{
    // A blank is the thousands separator and ',' marks the fraction. No row's number contains
    // either, so the rows test only the words.
    ExpectSpelling(Spanish, u' ', u',');
}

// clang-format off
constexpr TSpellingCase SpanishCases[] = {
    {"Zero",                              Masculine, u"0",             u"cero"},
    {"OneFeminine",                       Feminine,  u"1",             u"una"},
    {"OneMasculine",                      Masculine, u"1",             u"un"},
    {"OneNeuter",                         Neuter,    u"1",             u"uno"},
    {"SixteenWithAccent",                 Masculine, u"16",            u"dieciséis"},
    {"TwentyOneFeminine",                 Feminine,  u"21",            u"veintiuna"},
    {"TwentyOneMasculineWithAccent",      Masculine, u"21",            u"veintiún"},
    {"TwentyOneNeuter",                   Neuter,    u"21",            u"veintiuno"},
    {"TwentyTwoWithAccent",               Masculine, u"22",            u"veintidós"},
    {"TwentyThreeWithAccent",             Neuter,    u"23",            u"veintitrés"},
    {"TwentyFourOneWord",                 Feminine,  u"24",            u"veinticuatro"},
    {"TwentySixWithAccent",               Feminine,  u"26",            u"veintiséis"},
    {"TwentyNine",                        Feminine,  u"29",            u"veintinueve"},
    {"ThirtyOneFeminine",                 Feminine,  u"31",            u"treinta y una"},
    {"ThirtyOneMasculine",                Masculine, u"31",            u"treinta y un"},
    {"ThirtyOneNeuter",                   Neuter,    u"31",            u"treinta y uno"},
    {"NinetyNine",                        Masculine, u"99",            u"noventa y nueve"},
    {"ExactHundredIsCien",                Neuter,    u"100",           u"cien"},
    {"HundredFollowedIsCiento",           Masculine, u"101",           u"ciento un"},
    {"TwoHundredFeminine",                Feminine,  u"200",           u"doscientas"},
    {"TwoHundredNeuterReadsMasculine",    Neuter,    u"200",           u"doscientos"},
    {"HundredsAndUnitsFeminine",          Feminine,  u"521",           u"quinientas veintiuna"},
    {"Thousand",                          Masculine, u"1000",          u"mil"},
    {"ThousandsCountedInMasculine",       Feminine,  u"21000",         u"veintiún mil"},
    {"MillionThenNeuterOne",              Neuter,    u"1000001",       u"un millón uno"},
    {"OneMillion",                        Masculine, u"1000000",       u"un millón"},
    {"Millions",                          Masculine, u"2000000",       u"dos millones"},
    {"ExactThousandMillions",             Masculine, u"1000000000",    u"mil millones"},
    {"ThousandMillionsInOneWord",         Masculine, u"2000000000",    u"dos mil millones"},
    {"ThousandMillionsThenThousand",      Masculine, u"2000001000",    u"dos mil millones mil"},
    {"ThousandsBeforeHundredsOfMillions", Masculine, u"2500000000",    u"dos mil quinientos millones"},
    {"ThousandsBeforeMillions",           Masculine, u"2001000000",    u"dos mil un millones"},
    {"ThousandAloneBeforeMillions",       Masculine, u"1001000000",    u"mil un millones"},
    {"OneBillion",                        Masculine, u"1000000000000", u"un billón"},
    {"Billions",                          Masculine, u"2000000000000", u"dos billones"},
    {"Negative",                          Feminine,  u"-21",           u"menos veintiuna"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Spanish, SpanishSpellTest, ::testing::ValuesIn(SpanishCases), CaseName<TSpellingCase>);

// 21 to 29: " veinti" and the unit as one word; 31 to 99 off the tens: the tens word, " y", then the
// unit with its blank. One is built in every gender; 21 masculine, 22, 23 and 26 carry an accent.
TEST(SpanishWordsTest, CompoundsFollowVeintiAndY)
{
    // A TLanguageWords is built from the language index alone, so the test reads the tables the
    // speller would use.
    const TLanguageWords Words(Spanish);
    for (int N = 21; N < 100; ++N)
    {
        // A tens row on its own, such as 30, is a single word and not a compound, so it is
        // skipped.
        if (N % 10 == 0)
            continue;
        // Only unit 1 has three gender forms, so 31 checks columns 0, 1 and 2 while 34 checks only
        // column 0.
        for (int G = 0; G < (N % 10 == 1 ? 3 : 1); ++G)
        {
            // These accented forms (veintiún, veintidós, veintitrés, veintiséis) cannot be
            // produced by joining two cells. They are checked by the spelled rows instead.
            if ((N == 21 && G == 1) || N == 22 || N == 23 || N == 26)
                continue;
            // The unit cell comes from the row of the last digit, in the same gender column, with
            // its leading blank.
            const TCell& Unit = Words.Units[N % 10][G];
            // Below 30, substr(1) drops the unit's blank, so " veinti" plus "cuatro" gives "
            // veinticuatro". From 31 up, the tens word always comes from column 0: " treinta" + "
            // y" + " una" gives " treinta y una".
            const UnicodeString Expected = N < 30
                                               ? UnicodeString(u" veinti") + UnicodeString(Unit.View().substr(1))
                                               : Cell(Words.Units[N / 10 * 10][0]) + UnicodeString(u" y") + Cell(Unit);
            // The failure message names the row and the column so the cell can be found.
            EXPECT_EQ(Cell(Words.Units[N][G]), Expected) << "row " << N << " column " << G;
        }
    }
}

// Tests that ciento is the only word that changes when something follows a hundred.
TEST(SpanishWordsTest, FollowedHundredsChangeOnlyCien)
{
    const TLanguageWords Words(Spanish);
    // A hundred followed by more words is " ciento", while a hundred on its own stays as cien in
    // the Hundreds table.
    EXPECT_EQ(Cell(Words.HundredsFollowed[1][0]), UnicodeString(u" ciento"));
    // Rows 2 to 9 must match Hundreds in all three columns. Row 0 is not compared.
    for (int H = 2; H < 10; ++H)
        for (int G = 0; G < 3; ++G)
            EXPECT_EQ(Words.HundredsFollowed[H][G], Words.Hundreds[H][G]) << "row " << H << " column " << G;
}

// Tests which cells are filled in each gender column, and checks the blanks of each filled cell
// along the way.
TEST(SpanishWordsTest, BlanksAndFilledGenderColumns)
{
    const TLanguageWords Words(Spanish);
    // Column 2 is expected to hold only the words for one: Units 1, Units 21 to 91, and OneScale
    // 0.
    std::vector<std::string> OneCells = {"Units 1"};
    // T runs from 20 to 90 and adds Units 21, 31, …, 91, eight names, which makes nine with Units
    // 1.
    for (int T = 20; T < 100; T += 10)
        OneCells.push_back("Units " + std::to_string(T + 1));
    // Column 1 holds everything in column 2 plus the hundreds from 2 to 9 of both hundreds tables.
    // The vectors are compared in order, so each name must be pushed in the order FilledCells
    // visits: Units, Hundreds, HundredsFollowed, OneScale.
    std::vector<std::string> MasculineCells = OneCells;
    for (const char* Table : {"Hundreds ", "HundredsFollowed "})
        for (int H = 2; H < 10; ++H)
            MasculineCells.push_back(Table + std::to_string(H));
    // In column 1, OneScale 0 comes after the hundreds. In column 2 it directly follows the Units
    // rows.
    MasculineCells.push_back("OneScale 0");
    OneCells.push_back("OneScale 0");

    // Column 0 is counted as 99 Units rows, 9 rows each of Hundreds and HundredsFollowed, 5
    // OneScale rows and 4 Scales rows, 126 cells in all.
    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    EXPECT_EQ(FilledCells(Words, 1), MasculineCells);
    EXPECT_EQ(FilledCells(Words, 2), OneCells);
}
} // namespace
