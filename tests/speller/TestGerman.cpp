// German words: one word below a million, "eine", "ein" or "eins" by gender, "dreissig" alone against
// "dreißig" in its compounds, and million words that stand apart.
#include "SpellingTest.h"

namespace
{
constexpr int German = Language::German;

using GermanSpellTest = TSpellingTest<TSpellingCase>;

TEST_P(GermanSpellTest, Spells)
{
    // Column 0 holds the feminine one, "eine", which ends a number in that gender: 101 is
    // "einhundert" plus "eine". Masculine and neuter read "ein" and "eins" from their own columns,
    // and every other cell falls back to column 0, so 2 neuter is "zwei" and 21 feminine is
    // "einundzwanzig".
    ExpectSpelling(German, u'.', u',');
}

// clang-format off
constexpr TSpellingCase GermanCases[] = {
    {"One_Feminine",                    Feminine,  u"1",             u"eine"},
    {"One_Masculine",                   Masculine, u"1",             u"ein"},
    {"One_Neuter",                      Neuter,    u"1",             u"eins"},
    {"HundredThenOne_Feminine",         Feminine,  u"101",           u"einhunderteine"},
    {"HundredThenOne_Masculine",        Masculine, u"101",           u"einhundertein"},
    {"HundredThenOne_Neuter",           Neuter,    u"101",           u"einhunderteins"},
    {"ThousandThenOne_Feminine",        Feminine,  u"1001",          u"eintausendeine"},
    {"ThousandThenOne_Neuter",          Neuter,    u"1001",          u"eintausendeins"},
    {"Two_NeuterFallsBackToColumnZero", Neuter,    u"2",             u"zwei"},
    {"CompoundOneIsEin_Feminine",       Feminine,  u"21",            u"einundzwanzig"},
    {"Twelve",                          Masculine, u"12",            u"zwölf"},
    {"ThirtyAloneWithDoubleS",          Masculine, u"30",            u"dreissig"},
    {"ThirtyOneWithSharpS",             Masculine, u"31",            u"einunddreißig"},
    {"ThirtyNineWithSharpS",            Masculine, u"39",            u"neununddreißig"},
    {"UnitBeforeTens",                  Masculine, u"99",            u"neunundneunzig"},
    {"Hundred",                         Masculine, u"100",           u"einhundert"},
    {"Thousand",                        Masculine, u"1000",          u"eintausend"},
    {"CountCompoundsWithThousand",      Masculine, u"2000",          u"zweitausend"},
    {"CompoundCountBeforeThousand",     Masculine, u"21000",         u"einundzwanzigtausend"},
    {"ThousandsHundredsUnitsInOneWord", Masculine, u"1234",          u"eintausendzweihundertvierunddreißig"},
    {"MillionSaysEineInEveryGender",    Masculine, u"1000000",       u"eine million"},
    {"OneMillionRunsIntoWhatFollows",   Feminine,  u"1000001",       u"eine millioneine"},
    {"OneMillionThenThousands",         Masculine, u"1234567",
                                        u"eine millionzweihundertvierunddreißigtausendfünfhundertsiebenundsechzig"},
    {"MillionsKeepTrailingBlank",       Masculine, u"2000000",       u"zwei millionen "},
    {"MillionsThenUnits",               Masculine, u"2000005",       u"zwei millionen fünf"},
    {"OneMilliarde",                    Masculine, u"1000000000",    u"eine milliarde"},
    {"Milliarden",                      Masculine, u"3000000000",    u"drei milliarden "},
    {"OneBillion",                      Masculine, u"1000000000000", u"eine billion"},
    {"Billionen",                       Masculine, u"2000000000000", u"zwei billionen "},
    {"MinusWordBringsItsBlank",         Masculine, u"-21",           u"minus einundzwanzig"},
    {"Zero",                            Masculine, u"0",             u"null"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(German, GermanSpellTest, ::testing::ValuesIn(GermanCases), CaseName<TSpellingCase>);

TEST(GermanWordsTest, UnitBeforeTensRowsJoinUnitUndAndTens)
{
    const TLanguageWords Words(German);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        // A unit of one is "ein" inside a compound, not the lone "eine" of Units[1][0]: 21 is
        // "ein" + "und" + "zwanzig".
        const UnicodeString Unit = N % 10 == 1 ? UnicodeString(u"ein") : Cell(Words.Units[N % 10][0]);
        // Tens of three compound with "dreißig" even though Units[30] reads "dreissig", as checked
        // below: 39 is "neun" + "und" + "dreißig".
        const UnicodeString Tens = N / 10 == 3 ? UnicodeString(u"dreißig") : Cell(Words.Units[N / 10 * 10][0]);
        EXPECT_EQ(Cell(Words.Units[N][0]), Unit + UnicodeString(u"und") + Tens) << "row " << N;
    }
    EXPECT_EQ(Cell(Words.Units[30][0]), UnicodeString(u"dreissig"));
}

TEST(GermanWordsTest, HundredsFollowedEqualHundreds)
{
    const TLanguageWords Words(German);
    // All three columns are compared, the empty masculine and neuter ones too, so a hundreds word
    // never changes when more follows: 101 starts with "einhundert" just as 100 does.
    for (int H = 0; H < 10; ++H)
        for (int G = 0; G < 3; ++G)
            EXPECT_EQ(Cell(Words.HundredsFollowed[H][G]), Cell(Words.Hundreds[H][G])) << "row " << H;
}

// Only the lone one has masculine and neuter forms, in Units and in OneScale alike.
TEST(GermanWordsTest, ColumnsOneAndTwoHoldOnlyTheLoneOne)
{
    const TLanguageWords Words(German);
    for (int G = 1; G < 3; ++G)
    {
        // Of the 100 unit rows, only row 1 may hold a gendered word; any other filled cell would
        // override the column 0 fallback.
        for (int R = 0; R < 100; ++R)
            EXPECT_EQ(Words.Units[R][G].IsEmpty(), R != 1) << "Units row " << R << " column " << G;
        for (int R = 0; R < 10; ++R)
            EXPECT_TRUE(Words.Hundreds[R][G].IsEmpty()) << "Hundreds row " << R << " column " << G;
        for (int R = 0; R < 5; ++R)
            EXPECT_EQ(Words.OneScale[R][G].IsEmpty(), R != 0) << "OneScale row " << R << " column " << G;
    }
    EXPECT_EQ(Cell(Words.Units[1][1]), UnicodeString(u"ein"));
    EXPECT_EQ(Cell(Words.Units[1][2]), UnicodeString(u"eins"));
    EXPECT_EQ(Cell(Words.OneScale[0][1]), UnicodeString(u"ein"));
    EXPECT_EQ(Cell(Words.OneScale[0][2]), UnicodeString(u"eins"));
}

// Below a million every word compounds; from a million up the words carry their own blanks.
TEST(GermanWordsTest, BlanksOnlyAroundMillionWords)
{
    const TLanguageWords Words(German);
    // Units and hundreds must hold no blank, which keeps everything below a million as one word,
    // as in 1234 "eintausendzweihundertvierunddreißig".
    for (int R = 1; R < 100; ++R)
        EXPECT_EQ(Words.Units[R][0].View().find(u' '), std::u16string_view::npos) << "Units row " << R;
    for (int R = 1; R < 10; ++R)
        EXPECT_EQ(Words.Hundreds[R][0].View().find(u' '), std::u16string_view::npos) << "Hundreds row " << R;
    // Thousand words compound as well: 2000 is "zwei" + "tausend", and 1000 is the single word
    // "eintausend".
    EXPECT_EQ(Cell(Words.OneScale[1][0]), UnicodeString(u"eintausend"));
    EXPECT_EQ(Cell(Words.Scales[1]), UnicodeString(u"tausend"));
    for (int K = 2; K < 5; ++K)
    {
        const std::u16string_view One = Words.OneScale[K][0].View(), Name = Words.Scales[K].View();
        // A lone million-scale word leads with a blank and ends without one, so what follows runs
        // on: 1000001 feminine is " eine million" then "eine", read "eine millioneine".
        EXPECT_TRUE(One.size() > 1 && One.front() == u' ' && One.back() != u' ') << "OneScale row " << K;
        // A plural scale name is one word with a blank on each side, so 2000005 reads "zwei" + "
        // millionen " + "fünf"; with nothing after it, 2000000 keeps the trailing blank in "zwei
        // millionen ".
        EXPECT_TRUE(Name.size() > 2 && Name.front() == u' ' && Name.back() == u' ' &&
                    Name.substr(1, Name.size() - 2).find(u' ') == std::u16string_view::npos)
            << "Scales row " << K;
    }
}
} // namespace
