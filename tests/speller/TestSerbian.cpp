/*
 * Checks the Serbian speller against tables of numbers and their expected words. Every row of the
 * Groups and Scales tables runs the one SpellsTheWholeNumber test, which spells the row's number
 * in the row's gender and compares the result with the row's words. The Rows table goes around the
 * speller and reads single cells of the Serbian Units table directly, including compound rows
 * whose columns 1 and 2 are expected to be empty. Tests are named by their row, so a failure reads
 * as, for example, "Groups/SerbianSpelling.SpellsTheWholeNumber/OneFeminine".
 */
#include "SpellingTest.h"

namespace
{
// The same language index serves both fixtures, so the spelled rows and the cell rows read one
// table of words.
constexpr int Serbian = Language::Serbian;

using SerbianSpelling = TSpellingTest<TSpellingCase>;

// Runs once for each row of the two suites below.
TEST_P(SerbianSpelling, SpellsTheWholeNumber)
{
    // Uses the default separators, ',' for thousands and '.' for the fraction. TSpellingCase has a
    // Gender, so each row is spelled only in that gender. No row's number contains a separator.
    ExpectSpelling(Serbian);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, SerbianSpelling, testing::Values(
    TSpellingCase{"OneFeminine",                   Feminine,  u"1",   u"једна"},
    TSpellingCase{"OneMasculine",                  Masculine, u"1",   u"један"},
    TSpellingCase{"OneNeuter",                     Neuter,    u"1",   u"једно"},
    TSpellingCase{"TwoFeminine",                   Feminine,  u"2",   u"две"},
    TSpellingCase{"TwoNeuter",                     Neuter,    u"2",   u"два"},
    TSpellingCase{"TwentyOneFeminineIsMasculine",  Feminine,  u"21",  u"двадесет и један"},
    TSpellingCase{"TwentyOneMasculine",            Masculine, u"21",  u"двадесет и један"},
    TSpellingCase{"TwentyOneNeuterIsMasculine",    Neuter,    u"21",  u"двадесет и један"},
    TSpellingCase{"ThirtyTwoFeminineIsMasculine",  Feminine,  u"32",  u"тридесет и два"},
    TSpellingCase{"TensAloneHaveNoLink",           Masculine, u"40",  u"четрдесет"},
    TSpellingCase{"Teen",                          Feminine,  u"16",  u"шеснаест"},
    TSpellingCase{"TwoHundredFeminine",            Feminine,  u"200", u"две стотине"},
    TSpellingCase{"TwoHundredMasculine",           Masculine, u"200", u"двеста"},
    TSpellingCase{"TwoHundredNeuterReadsMasculine", Neuter,   u"200", u"двеста"},
    TSpellingCase{"HundredOneFeminine",            Feminine,  u"101", u"једна стотина једна"},
    TSpellingCase{"HundredOneMasculine",           Masculine, u"101", u"сто један"},
    TSpellingCase{"NineHundredNinetyNine",         Feminine,  u"999", u"девет стотина деведесет и девет"},
    TSpellingCase{"MinusIsCapitalised",            Masculine, u"-5",  u"Минус пет"}),
    CaseName<TSpellingCase>);

// The thousand and 10^9 words after a count change at five, whatever the count's last digits.
INSTANTIATE_TEST_SUITE_P(Scales, SerbianSpelling, testing::Values(
    TSpellingCase{"ThousandAlone",                 Neuter,    u"1000",    u"хиљаду"},
    TSpellingCase{"ThousandThenUnits",             Feminine,  u"1001",    u"хиљаду једна"},
    TSpellingCase{"TwoThousandCountIsMasculine",   Feminine,  u"2000",    u"два хиљаде"},
    TSpellingCase{"FourThousand",                  Masculine, u"4000",    u"четири хиљаде"},
    TSpellingCase{"FiveThousand",                  Masculine, u"5000",    u"пет хиљада"},
    TSpellingCase{"TwentyTwoThousand",             Masculine, u"22000",   u"двадесет и два хиљада"},
    TSpellingCase{"HundredFourThousand",           Masculine, u"104000",  u"сто четири хиљада"},
    TSpellingCase{"ThousandsHundredsAreMasculine", Feminine,  u"200000",  u"двеста хиљада"},
    TSpellingCase{"MillionAlone",                  Feminine,  u"1000000", u"милион"},
    TSpellingCase{"Millions",                      Masculine, u"2000000", u"два милиона"},
    TSpellingCase{"FiveMillions",                  Masculine, u"5000000", u"пет милиона"},
    TSpellingCase{"MilliardAlone",                 Masculine, u"1000000000", u"милијарда"},
    TSpellingCase{"ThreeMilliards",                Masculine, u"3000000000", u"три милијарде"},
    TSpellingCase{"SevenMilliards",                Masculine, u"7000000000", u"седам милијарди"},
    TSpellingCase{"TwentyTwoMilliards",            Masculine, u"22000000000", u"двадесет и два милијарди"},
    TSpellingCase{"MilliardNeverSaidAsThousands",  Masculine, u"2001000000", u"два милијарде милион"},
    TSpellingCase{"BillionAlone",                  Masculine, u"1000000000000", u"билион"},
    TSpellingCase{"Billions",                      Masculine, u"2000000000000", u"два билиона"},
    TSpellingCase{"EveryGroup",                    Feminine,  u"1234567",
                  u"милион двеста тридесет и четири хиљада пет стотина шездесет и седам"}),
    CaseName<TSpellingCase>);
// clang-format on

using SerbianUnitsCells = TUnitsCellTest;

// Runs once per row of the Rows suite and touches no speller, only the word table.
TEST_P(SerbianUnitsCells, HoldTheQuotedWords)
{
    // The texts being compared keep their leading blank, as in " педесет и седам". An empty
    // expected text, as for row 21 column 1, requires the cell itself to be empty.
    ExpectCell(Serbian);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SerbianUnitsCells, testing::Values(
    TUnitsCellCase{"TensAndUnit",                57, 0, u" педесет и седам"},
    TUnitsCellCase{"CompoundOneTakesMasculine",  61, 0, u" шездесет и један"},
    TUnitsCellCase{"CompoundTwoTakesMasculine",  92, 0, u" деведесет и два"},
    TUnitsCellCase{"CompoundHasNoMasculineCell", 21, 1, u""},
    TUnitsCellCase{"CompoundHasNoNeuterCell",    22, 2, u""}),
    CaseName<TUnitsCellCase>);
// clang-format on
} // namespace
