// Esperanto words: every word stands apart with its own blank, the same words in every gender.
#include "SpellingTest.h"
#include "WordData.h"

namespace
{
// Language index from which each test below builds its speller, word record or data record.
constexpr int Esperanto = Language::Esperanto;

using EsperantoSpell = TSpellingTest<TCaseInGender>;

// Esperanto has no gender forms: every case must read the same in all three genders.
TEST_P(EsperantoSpell, WordsInEveryGender)
{
    // Each parameter pairs a row of SpellCases with a gender from InEveryGender, so one expected
    // text is checked in every gender. Cells lead with their own blank and the expected text
    // starts without one: 2000 is " du" then " mil", read "du mil".
    ExpectSpelling(Esperanto);
}

// clang-format off
constexpr TEveryGenderCase SpellCases[] = {
    {"One",                     u"1",             u"unu"},
    {"Ten",                     u"10",            u"dek"},
    {"TeenIsTenThenUnit",       u"11",            u"dek unu"},
    {"TensThenUnit",            u"21",            u"dudek unu"},
    {"NinetyNineWithUmlaut",    u"99",            u"naüdek naü"},
    {"HundredAlone",            u"100",           u"cent"},
    {"HundredThenUnit",         u"101",           u"cent unu"},
    {"TwoHundredCompounds",     u"200",           u"ducent"},
    {"ThousandAlone",           u"1000",          u"mil"},
    {"ThousandHundredsTens",    u"1999",          u"mil naücent naüdek naü"},
    {"CountBeforeThousand",     u"2000",          u"du mil"},
    {"MillionAlone",            u"1000000",       u"unu miliono"},
    {"MillionsPlural",          u"2000000",       u"du milionoj"},
    {"AllScalesBelowBillion",   u"1234567",       u"unu miliono ducent tridek kvar mil kvincent sesdek sep"},
    {"MiliardoAlone",           u"1000000000",    u"unu miliardo"},
    {"MiliardojThenThousand",   u"2000001000",    u"du miliardoj mil"},
    {"DuilionoAlone",           u"1000000000000", u"unu duiliono"},
    {"DuilionojPlural",         u"3000000000000", u"tri duilionoj"},
    {"MinusJoinedByUnitBlank",  u"-15",           u"minus dek kvin"},
    {"Zero",                    u"0",             u"nulo"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, EsperantoSpell, InEveryGender(SpellCases), CaseAndGenderName);

using EsperantoUnitsRow = TUnitsCellTest;

TEST_P(EsperantoUnitsRow, HoldsTheQuotedWord)
{
    // Each UnitsRows entry names a row and column of the Units table and gives the exact cell
    // text, leading blank included; column 0 is the only column Esperanto fills.
    ExpectCell(Esperanto);
}

// clang-format off
constexpr TUnitsCellCase UnitsRows[] = {
    {"UnitWord",           5,  0, u" kvin"},
    {"UnitWithUmlaut",     9,  0, u" naü"},
    {"TenWord",            10, 0, u" dek"},
    {"TeenKeepsUnitBlank", 19, 0, u" dek naü"},
    {"TensDigitThenDek",   70, 0, u" sepdek"},
    {"TensWithUmlaut",     90, 0, u" naüdek"},
    {"TensThenUnit",       57, 0, u" kvindek sep"},
    {"LastRow",            99, 0, u" naüdek naü"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, EsperantoUnitsRow, ::testing::ValuesIn(UnitsRows), CaseName<TUnitsCellCase>);

TEST(EsperantoWords, UmlautIsPrecomposed)
{
    const TLanguageWords Words(Esperanto);
    // The expected view holds U+00FC as one code unit, so a cell spelled with u and a combining
    // mark would differ in length and fail.
    EXPECT_EQ(Words.Units[9][0].View(), std::u16string_view(u" na\u00FC"));
}

TEST(EsperantoWords, HundredsScalesAndOneScaleWords)
{
    const TLanguageWords Words(Esperanto);
    const char16_t* const Hundreds[10] = {u"",          u" cent",    u" ducent",  u" tricent", u" kvarcent",
                                          u" kvincent", u" sescent", u" sepcent", u" okcent",  u" naücent"};
    ExpectColumnZero(Words.Hundreds, Hundreds, "Hundreds");
    ExpectColumnZero(Words.HundredsFollowed, Hundreds, "HundredsFollowed");
    // One of a scale has its own word: 1000 reads " mil" with no " unu", while 1000000 reads " unu
    // miliono".
    const char16_t* const OneScale[5] = {u" unu", u" mil", u" unu miliono", u" unu miliardo", u" unu duiliono"};
    // Counts above one take a unit word and then these plural names, so 2000000 is " du" plus "
    // milionoj"; row 0 stays empty because units need no scale word.
    const char16_t* const Scales[5] = {u"", u" mil", u" milionoj", u" miliardoj", u" duilionoj"};
    ExpectColumnZero(Words.OneScale, OneScale, "OneScale");
    ExpectScales(Words.Scales, Scales);
}

TEST(EsperantoWords, HundredsServeAsHundredsFollowed)
{
    const TLanguageData* Data = LanguageData(Esperanto);
    ASSERT_NE(Data, nullptr);
    // Unlike the cell check above, this requires the data record to give both fields one and the
    // same value, so hundreds read alike whether more follows or not, as 100 "cent" and 101 "cent
    // unu" show.
    EXPECT_EQ(Data->Hundreds, Data->HundredsFollowed);
}

TEST(EsperantoWords, OnlyColumnZeroIsFilled)
{
    // Empty masculine and neuter columns fall back to column 0, which is why each case above reads
    // alike in all three genders.
    ExpectOnlyColumnZeroFilled(TLanguageWords(Esperanto));
}
} // namespace
