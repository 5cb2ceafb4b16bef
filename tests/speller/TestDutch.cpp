// Dutch words: compounds below a thousand, scale words that end with a blank, "eene" against "een", and
// thousands of millions said as thousands when millions follow.
#include "SpellingTest.h"

namespace
{
constexpr int Dutch = Language::Dutch;

using DutchSpellTest = TSpellingTest<TSpellingCase>;

// The feminine "eene" appears only where one stands alone or after a hundreds or scale word (101,
// 1000001), never in a compound or as a count of millions. Scale words end with their blank, so
// exact thousands and millions end in one. The 10^9 group is said as "duizendmiljoen" only when no
// millions group follows. Otherwise its count is said with "duizend" before the millions group, so
// 2001000000 gives "tweeduizend eenmiljoen ".
TEST_P(DutchSpellTest, Spells)
{
    ExpectSpelling(Dutch, u'.', u',');
}

// clang-format off
constexpr TSpellingCase DutchCases[] = {
    {"One_Feminine",                        Feminine,  u"1",             u"eene"},
    {"One_Masculine",                       Masculine, u"1",             u"een"},
    {"One_NeuterFallsBackToMasculine",      Neuter,    u"1",             u"een"},
    {"CompoundOneIsEen_Feminine",           Feminine,  u"21",            u"eenentwintig"},
    {"Two_NeuterFallsBackToColumnZero",     Neuter,    u"2",             u"twee"},
    {"NoDiaeresisWhereVowelsMeet",          Masculine, u"22",            u"tweeentwintig"},
    {"UnitBeforeTens",                      Masculine, u"99",            u"negenennegentig"},
    {"HundredAloneWithoutEen",              Masculine, u"100",           u"honderd"},
    {"HundredFollowedSaysEen_Feminine",     Feminine,  u"101",           u"eenhonderdeene"},
    {"HundredFollowedSaysEen_Masculine",    Masculine, u"101",           u"eenhonderdeen"},
    {"HundredThenTens",                     Masculine, u"120",           u"eenhonderdtwintig"},
    {"ThousandKeepsTrailingBlank",          Masculine, u"1000",          u"eenduizend "},
    {"ThousandThenBareHundred",             Masculine, u"1100",          u"eenduizend honderd"},
    {"CountCompoundsWithThousand",          Masculine, u"2000",          u"tweeduizend "},
    {"ThousandsThenGroup",                  Masculine, u"2345",          u"tweeduizend driehonderdvijfenveertig"},
    {"ExactMillion",                        Masculine, u"1000000",       u"eenmiljoen "},
    {"MillionThenOne_Feminine",             Feminine,  u"1000001",       u"eenmiljoen eene"},
    {"Millions",                            Masculine, u"2000000",       u"tweemiljoen "},
    {"ExactThousandMillion",                Masculine, u"1000000000",    u"eenduizendmiljoen "},
    {"ThousandMillionsNothingBelow",        Masculine, u"2000000000",    u"tweeduizendmiljoen "},
    {"ThousandMillionsThenThousandsOnly",   Masculine, u"2000001000",    u"tweeduizendmiljoen eenduizend "},
    {"OneThousandMillionThenThousandsOnly", Masculine, u"1000001000",    u"eenduizendmiljoen eenduizend "},
    {"ThousandsThenOneMillion",             Masculine, u"2001000000",    u"tweeduizend eenmiljoen "},
    {"ThousandsThenOneMillionIsMasculine",  Feminine,  u"2001000000",    u"tweeduizend eenmiljoen "},
    {"OneThousandThenOneMillion",           Masculine, u"1001000000",    u"eenduizend eenmiljoen "},
    {"ThousandsThenMillions",               Masculine, u"2002000000",    u"tweeduizend tweemiljoen "},
    {"ThousandsThenHundredsOfMillions",     Masculine, u"2500000000",    u"tweeduizend vijfhonderdmiljoen "},
    {"ExactBiljoen",                        Masculine, u"1000000000000", u"eenbiljoen "},
    {"Biljoenen",                           Masculine, u"3000000000000", u"driebiljoen "},
    {"MinusWordBringsItsBlank",             Masculine, u"-5",            u"minus vijf"},
    {"Zero",                                Masculine, u"0",             u"null"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dutch, DutchSpellTest, ::testing::ValuesIn(DutchCases), CaseName<TSpellingCase>);

TEST(DutchWordsTest, UnitBeforeTensRowsJoinUnitEnAndTens)
{
    const TLanguageWords Words(Dutch);
    // Rows 21 to 99 other than round tens must be unit, "en", then tens, with no blanks. The
    // expected compound takes "een" in place of row 1's column 0 word, so 21 is "een" + "en" +
    // "twintig".
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        const UnicodeString Unit = N % 10 == 1 ? UnicodeString(u"een") : Cell(Words.Units[N % 10][0]);
        EXPECT_EQ(Cell(Words.Units[N][0]), Unit + UnicodeString(u"en") + Cell(Words.Units[N / 10 * 10][0]))
            << "row " << N;
    }
    // Vowels meet without a diaeresis.
    EXPECT_EQ(Cell(Words.Units[23][0]), UnicodeString(u"drieentwintig"));
}

TEST(DutchWordsTest, OnlyRowOneOfHundredsFollowedDiffers)
{
    const TLanguageWords Words(Dutch);
    // A bare hundred has no count, while a hundred followed by more says "eenhonderd" (120 is
    // "eenhonderdtwintig"). Rows 2 to 9 are alike in both tables.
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
    // Column 1 may hold a word only in Units row 1 and OneScale row 0, both "een", and column 2
    // nowhere. So a neuter lookup must fall back: to masculine for one and to column 0 for the
    // rest, as the cases show.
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
            // rfind returning 0 means the only blank is the leading one, and the size check rules
            // out a cell that is nothing but that blank.
            EXPECT_TRUE(Text.size() > 1 && Text.rfind(u' ') == 0) << "hundreds row " << R;
        }
    // OneScale row 0 holds no blank at all.
    EXPECT_EQ(Words.OneScale[0][0].View().find(u' '), std::u16string_view::npos);
    for (int K = 1; K < 5; ++K)
        for (const TCell* C : {&Words.OneScale[K][0], &Words.Scales[K]})
        {
            const std::u16string_view Text = C->View();
            // find returning the last position means the first blank ends the cell. Each scale
            // word thus carries exactly one blank, a trailing one, and joins straight onto the
            // count before it.
            EXPECT_TRUE(Text.size() > 1 && Text.find(u' ') == Text.size() - 1) << "scale row " << K;
        }
}
} // namespace
