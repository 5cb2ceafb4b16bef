/*
 * Checks Czech spelling through ExpectSpelling in three suites, for single groups, for scale words
 * and for the 10^9 group, and then pins single Units cells through ExpectCell. The cases show
 * gendered forms of one and two, also inside compounds. Scale words change between a form after
 * two to four and another after five, as in "dva tisíce" against "pět tisíc". Counts of thousands
 * and millions stay masculine whatever gender is chosen.
 */
#include "SpellingTest.h"

namespace
{
constexpr int Czech = Language::Czech;

using CzechSpelling = TSpellingTest<TSpellingCase>;

// Each case gives the gender to spell in and the exact words expected.
TEST_P(CzechSpelling, SpellsTheWholeNumber)
{
    ExpectSpelling(Czech);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, CzechSpelling, testing::Values(
    TSpellingCase{"OneFeminine",                   Feminine,  u"1",   u"jedna"},
    TSpellingCase{"OneMasculine",                  Masculine, u"1",   u"jeden"},
    TSpellingCase{"OneNeuterIsItsOwnWord",         Neuter,    u"1",   u"jedno"},
    TSpellingCase{"TwoFeminine",                   Feminine,  u"2",   u"dvě"},
    TSpellingCase{"TwoNeuter",                     Neuter,    u"2",   u"dvě"},
    TSpellingCase{"TwentyTwoMasculine",            Masculine, u"22",  u"dvacet dva"},
    TSpellingCase{"TwentyTwoFeminine",             Feminine,  u"22",  u"dvacet dvě"},
    TSpellingCase{"TwentyTwoNeuter",               Neuter,    u"22",  u"dvacet dvě"},
    TSpellingCase{"NinetyOneNeuter",               Neuter,    u"91",  u"devadesát jedna"},
    TSpellingCase{"TeenSameInEveryGender",         Neuter,    u"14",  u"čtrnáct"},
    TSpellingCase{"CompoundOfFiveFallsBack",       Masculine, u"57",  u"padesát sedm"},
    TSpellingCase{"HundredsNeuterReadsMasculine",  Neuter,    u"200", u"dvě stě"},
    TSpellingCase{"HundredsKeepWordBeforeRest",    Feminine,  u"345", u"tři sta čtyřicet pět"},
    TSpellingCase{"HundredOneNeuterTakesUnitsRow", Neuter,    u"101", u"sto jedna"},
    TSpellingCase{"NineHundredNinetyNine",         Masculine, u"999", u"devět set devadesát devět"},
    TSpellingCase{"MinusBeforeFirstWord",          Masculine, u"-22", u"minus dvacet dva"}),
    CaseName<TSpellingCase>);

// One thousand and one billion drop their count ("tisíc", "bilion"), while one million and one
// milliard keep it. The count of a milliard follows the chosen gender, with neuter giving the same
// "jedna" as feminine. The Largest row says the 10^9 group as thousands of millions, "devět set
// devadesát devět tisíc" before "miliónů".
INSTANTIATE_TEST_SUITE_P(Scales, CzechSpelling, testing::Values(
    TSpellingCase{"ThousandAlone",                 Masculine, u"1000",    u"tisíc"},
    TSpellingCase{"ThousandNeuterFallsBackTwice",  Neuter,    u"1000",    u"tisíc"},
    TSpellingCase{"ThousandThenUnits",             Feminine,  u"1002",    u"tisíc dvě"},
    TSpellingCase{"ThousandsFew",                  Feminine,  u"2000",    u"dva tisíce"},
    TSpellingCase{"ThousandsMany",                 Masculine, u"5000",    u"pět tisíc"},
    TSpellingCase{"ThousandsCountIsMasculine",     Feminine,  u"21000",   u"dvacet jeden tisíc"},
    TSpellingCase{"EveryGroup",                    Masculine, u"1234567",
                  u"jeden milión dvě stě třicet čtyři tisíce pět set šedesát sedm"},
    TSpellingCase{"MillionSameInEveryGender",      Feminine,  u"1000000", u"jeden milión"},
    TSpellingCase{"MillionsFew",                   Neuter,    u"2000000", u"dva milióny"},
    TSpellingCase{"MillionsMany",                  Masculine, u"5000000", u"pět miliónů"},
    TSpellingCase{"MilliardFeminine",              Feminine,  u"1000000000", u"jedna miliarda"},
    TSpellingCase{"MilliardMasculine",             Masculine, u"1000000000", u"jeden miliarda"},
    TSpellingCase{"MilliardNeuter",                Neuter,    u"1000000000", u"jedna miliarda"},
    TSpellingCase{"BillionAlone",                  Masculine, u"1000000000000", u"bilion"},
    TSpellingCase{"BillionsFew",                   Masculine, u"3000000000000", u"tři biliony"},
    TSpellingCase{"Largest",                       Masculine, u"999999999999999",
                  u"devět set devadesát devět bilionů devět set devadesát devět tisíc "
                  u"devět set devadesát devět miliónů devět set devadesát devět tisíc devět set devadesát devět"}),
    CaseName<TSpellingCase>);

// The 10^9 group is said as thousands of millions only when a millions group follows.
INSTANTIATE_TEST_SUITE_P(ThousandMillions, CzechSpelling, testing::Values(
    TSpellingCase{"MilliardsWhenNoMillionsFollow", Masculine, u"2000000000", u"dva miliardy"},
    TSpellingCase{"MilliardsWhenOnlyThousands",    Masculine, u"2000001000", u"dva miliardy tisíc"},
    TSpellingCase{"MilliardThenThousandsBelow",    Masculine, u"1000500000", u"jeden miliarda pět set tisíc"},
    TSpellingCase{"TwoThousandOneMillions",        Masculine, u"2001000000", u"dva tisíce jeden miliónů"},
    TSpellingCase{"ThousandOneMillions",           Feminine,  u"1001000000", u"tisíc jeden miliónů"},
    TSpellingCase{"ThousandsOfManyMillions",       Masculine, u"2500000000", u"dva tisíce pět set miliónů"}),
    CaseName<TSpellingCase>);
// clang-format on

using CzechUnitsCells = TUnitsCellTest;

// Each case names a Units row and column and the exact cell text, and an empty expectation means a
// blank cell. Rows 57 and 30 leave the checked gender columns blank, and column 0 of row 82 holds
// the "dvě" form that the feminine cases spell.
TEST_P(CzechUnitsCells, HoldTheQuotedWords)
{
    ExpectCell(Czech);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CzechUnitsCells, testing::Values(
    TUnitsCellCase{"TensThenUnit",              57, 0, u" padesát sedm"},
    TUnitsCellCase{"OnlyOneAndTwoAreGendered",  57, 1, u""},
    TUnitsCellCase{"TensRowHasNoGender",        30, 2, u""},
    TUnitsCellCase{"CompoundOneNeuter",         21, 2, u" dvacet jedna"},
    TUnitsCellCase{"CompoundTwoMasculine",      92, 1, u" devadesát dva"},
    TUnitsCellCase{"CompoundTwoFeminine",       82, 0, u" osmdesát dvě"}),
    CaseName<TUnitsCellCase>);
// clang-format on
} // namespace
