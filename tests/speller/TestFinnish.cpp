// Finnish words: everything below a million compounds into one word, the same words in every gender.
#include "SpellingTest.h"
#include "WordData.h"

namespace
{
constexpr int Finnish = Language::Finnish;

using FinnishSpell = TSpellingTest<TCaseInGender>;

// Finnish has no gender forms: every case must read the same in all three genders.
TEST_P(FinnishSpell, WordsInEveryGender)
{
    // Below a million, cells join with no blank: 123456 is sata, kaksikymmentäkolme, tuhatta,
    // neljäsataa and viisikymmentäkuusi run together. From a million up, the scale words lead with
    // a blank but do not end with one, so 2000003000 reads "kaksi miljardiakolmetuhatta".
    ExpectSpelling(Finnish);
}

// clang-format off
constexpr TEveryGenderCase SpellCases[] = {
    {"One",                         u"1",             u"yksi"},
    {"EightAlone",                  u"8",             u"kahdeksan"},
    {"Ten",                         u"10",            u"kymmenen"},
    {"EighteenKeepsFullEight",      u"18",            u"kahdeksantoista"},
    {"EightyEightUsesStemTwice",    u"88",            u"kahdesankymmentäkahdesan"},
    {"HundredAlone",                u"100",           u"sata"},
    {"HundredCompoundsWithUnit",    u"101",           u"satayksi"},
    {"EightHundredUsesStem",        u"800",           u"kahdesansataa"},
    {"ThousandAlone",               u"1000",          u"tuhat"},
    {"ThousandCompoundsWithUnit",   u"1001",          u"tuhatyksi"},
    {"CountJoinsThousand",          u"2000",          u"kaksituhatta"},
    {"SixDigitsAreOneWord",         u"123456",        u"satakaksikymmentäkolmetuhattaneljäsataaviisikymmentäkuusi"},
    {"MillionAlone",                u"1000000",       u"miljoona"},
    {"MillionsStandApart",          u"2000000",       u"kaksi miljoonaa"},
    {"NoBlankAfterMillionWord",     u"2000003000",    u"kaksi miljardiakolmetuhatta"},
    {"MiljardiAlone",               u"1000000000",    u"miljardi"},
    {"BiljoonaAlone",               u"1000000000000", u"biljoona"},
    {"BiljoonaaPlural",             u"5000000000000", u"viisi biljoonaa"},
    {"MinusWordBringsBlank",        u"-3",            u"miinus kolme"},
    {"Zero",                        u"0",             u"nolla"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FinnishSpell, InEveryGender(SpellCases), CaseAndGenderName);

using FinnishUnitsRow = TUnitsCellTest;

TEST_P(FinnishUnitsRow, HoldsTheQuotedWord)
{
    // Rows differ in the eight: the lone 8 and the teens keep "kahdeksan", while the tens and a
    // unit after tens use the stem "kahdesan", as rows 80 and 28 expect.
    ExpectCell(Finnish);
}

// clang-format off
constexpr TUnitsCellCase UnitsRows[] = {
    {"UnitWord",               4,  0, u"neljä"},
    {"EightWord",              8,  0, u"kahdeksan"},
    {"TenWord",                10, 0, u"kymmenen"},
    {"TeenIsUnitThenToista",   13, 0, u"kolmetoista"},
    {"TeenWithFullEight",      18, 0, u"kahdeksantoista"},
    {"TensIsStemThenKymmenta", 30, 0, u"kolmekymmentä"},
    {"EightyUsesStem",         80, 0, u"kahdesankymmentä"},
    {"TensThenUnit",           21, 0, u"kaksikymmentäyksi"},
    {"UnitEightUsesStem",      28, 0, u"kaksikymmentäkahdesan"},
    {"NinesKeepFullWord",      99, 0, u"yhdeksänkymmentäyhdeksän"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, FinnishUnitsRow, ::testing::ValuesIn(UnitsRows), CaseName<TUnitsCellCase>);

TEST(FinnishWords, Row77IsTheLongestWordAndFitsItsCell)
{
    const TLanguageWords Words(Finnish);
    EXPECT_EQ(UnicodeString(Words.Units[77][0].View()), UnicodeString(u"seitsemänkymmentäseitsemän"));
    // The word is 26 code units, counting each ä as one precomposed unit, which stays within the
    // 29 characters a cell holds.
    EXPECT_EQ(Words.Units[77][0].View().size(), 26u);
}

TEST(FinnishWords, HundredsScalesAndOneScaleWords)
{
    const TLanguageWords Words(Finnish);
    // Row 8 again uses the stem, matching 800 "kahdesansataa"; row 0 is empty, so a zero hundreds
    // digit adds nothing.
    const char16_t* const Hundreds[10] = {
        u"",           u"sata",       u"kaksisataa",     u"kolmesataa",    u"neljäsataa",
        u"viisisataa", u"kuusisataa", u"seitsemänsataa", u"kahdesansataa", u"yhdeksänsataa"};
    ExpectColumnZero(Words.Hundreds, Hundreds, "Hundreds");
    // The followed table holds the same words, since a hundred compounds straight into what
    // follows, as in 101 "satayksi".
    ExpectColumnZero(Words.HundredsFollowed, Hundreds, "HundredsFollowed");
    // One thousand is "tuhat", and a count joins "tuhatta" with no blank, as in 1001 "tuhatyksi"
    // and 2000 "kaksituhatta"; million words lead with a blank, giving "kaksi miljoonaa".
    const char16_t* const OneScale[5] = {u"yksi", u"tuhat", u" miljoona", u" miljardi", u" biljoona"};
    const char16_t* const Scales[5] = {u"", u"tuhatta", u" miljoonaa", u" miljardia", u" biljoonaa"};
    ExpectColumnZero(Words.OneScale, OneScale, "OneScale");
    ExpectScales(Words.Scales, Scales);
}

TEST(FinnishWords, HundredsServeAsHundredsFollowed)
{
    const TLanguageData* Data = LanguageData(Finnish);
    ASSERT_NE(Data, nullptr);
    // Requires one shared value for both fields, which is stronger than the cell-by-cell check
    // above.
    EXPECT_EQ(Data->Hundreds, Data->HundredsFollowed);
}

TEST(FinnishWords, OnlyColumnZeroIsFilled)
{
    // With columns 1 and 2 empty, every gender falls back to column 0, so the spelling cases pass
    // in all three genders.
    ExpectOnlyColumnZeroFilled(TLanguageWords(Finnish));
}
} // namespace
