#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Czech = 2;
constexpr int Feminine = 0, Masculine = 1, Neuter = 2;

struct TSpelling
{
    const char* Name;
    int Gender;
    const char16_t* Number;
    const char16_t* Words;
};

struct TUnitsCell
{
    const char* Name;
    int Row;
    int Column;
    const char16_t* Text;
};

template <class T> std::string CaseName(const testing::TestParamInfo<T>& Info)
{
    return Info.param.Name;
}

class CzechSpelling : public testing::TestWithParam<TSpelling>
{
};

TEST_P(CzechSpelling, SpellsTheWholeNumber)
{
    const TSpelling& Case = GetParam();
    TTestSpeller Speller(Czech, Case.Gender);
    EXPECT_EQ(Speller.Spell(Case.Number), UnicodeString(Case.Words));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, CzechSpelling, testing::Values(
    TSpelling{"OneFeminine",                   Feminine,  u"1",   u"jedna"},
    TSpelling{"OneMasculine",                  Masculine, u"1",   u"jeden"},
    TSpelling{"OneNeuterIsItsOwnWord",         Neuter,    u"1",   u"jedno"},
    TSpelling{"TwoFeminine",                   Feminine,  u"2",   u"dvě"},
    TSpelling{"TwoNeuter",                     Neuter,    u"2",   u"dvě"},
    TSpelling{"TwentyTwoMasculine",            Masculine, u"22",  u"dvacet dva"},
    TSpelling{"TwentyTwoFeminine",             Feminine,  u"22",  u"dvacet dvě"},
    TSpelling{"TwentyTwoNeuter",               Neuter,    u"22",  u"dvacet dvě"},
    TSpelling{"NinetyOneNeuter",               Neuter,    u"91",  u"devadesát jedna"},
    TSpelling{"TeenSameInEveryGender",         Neuter,    u"14",  u"čtrnáct"},
    TSpelling{"CompoundOfFiveFallsBack",       Masculine, u"57",  u"padesát sedm"},
    TSpelling{"HundredsNeuterReadsMasculine",  Neuter,    u"200", u"dvě stě"},
    TSpelling{"HundredsKeepWordBeforeRest",    Feminine,  u"345", u"tři sta čtyřicet pět"},
    TSpelling{"HundredOneNeuterTakesUnitsRow", Neuter,    u"101", u"sto jedna"},
    TSpelling{"NineHundredNinetyNine",         Masculine, u"999", u"devět set devadesát devět"},
    TSpelling{"MinusBeforeFirstWord",          Masculine, u"-22", u"minus dvacet dva"}),
    CaseName<TSpelling>);

INSTANTIATE_TEST_SUITE_P(Scales, CzechSpelling, testing::Values(
    TSpelling{"ThousandAlone",                 Masculine, u"1000",    u"tisíc"},
    TSpelling{"ThousandNeuterFallsBackTwice",  Neuter,    u"1000",    u"tisíc"},
    TSpelling{"ThousandThenUnits",             Feminine,  u"1002",    u"tisíc dvě"},
    TSpelling{"ThousandsFew",                  Feminine,  u"2000",    u"dva tisíce"},
    TSpelling{"ThousandsMany",                 Masculine, u"5000",    u"pět tisíc"},
    TSpelling{"ThousandsCountIsMasculine",     Feminine,  u"21000",   u"dvacet jeden tisíc"},
    TSpelling{"EveryGroup",                    Masculine, u"1234567",
              u"jeden milión dvě stě třicet čtyři tisíce pět set šedesát sedm"},
    TSpelling{"MillionSameInEveryGender",      Feminine,  u"1000000", u"jeden milión"},
    TSpelling{"MillionsFew",                   Neuter,    u"2000000", u"dva milióny"},
    TSpelling{"MillionsMany",                  Masculine, u"5000000", u"pět miliónů"},
    TSpelling{"MilliardFeminine",              Feminine,  u"1000000000", u"jedna miliarda"},
    TSpelling{"MilliardMasculine",             Masculine, u"1000000000", u"jeden miliarda"},
    TSpelling{"MilliardNeuter",                Neuter,    u"1000000000", u"jedna miliarda"},
    TSpelling{"BillionAlone",                  Masculine, u"1000000000000", u"bilion"},
    TSpelling{"BillionsFew",                   Masculine, u"3000000000000", u"tři biliony"},
    TSpelling{"Largest",                       Masculine, u"999999999999999",
              u"devět set devadesát devět bilionů devět set devadesát devět tisíc devět set devadesát devět miliónů "
              u"devět set devadesát devět tisíc devět set devadesát devět"}),
    CaseName<TSpelling>);

// The 10^9 group is said as thousands of millions only when a millions group follows.
INSTANTIATE_TEST_SUITE_P(ThousandMillions, CzechSpelling, testing::Values(
    TSpelling{"MilliardsWhenNoMillionsFollow", Masculine, u"2000000000", u"dva miliardy"},
    TSpelling{"MilliardsWhenOnlyThousands",    Masculine, u"2000001000", u"dva miliardy tisíc"},
    TSpelling{"MilliardThenThousandsBelow",    Masculine, u"1000500000", u"jeden miliarda pět set tisíc"},
    TSpelling{"TwoThousandOneMillions",        Masculine, u"2001000000", u"dva tisíce jeden miliónů"},
    TSpelling{"ThousandOneMillions",           Feminine,  u"1001000000", u"tisíc jeden miliónů"},
    TSpelling{"ThousandsOfManyMillions",       Masculine, u"2500000000", u"dva tisíce pět set miliónů"}),
    CaseName<TSpelling>);
// clang-format on

class CzechUnitsCells : public testing::TestWithParam<TUnitsCell>
{
};

TEST_P(CzechUnitsCells, FollowTheCompoundRule)
{
    const TUnitsCell& Case = GetParam();
    const TLanguageWords Words(Czech);
    EXPECT_EQ(UnicodeString(Words.Units[Case.Row][Case.Column].View()), UnicodeString(Case.Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CzechUnitsCells, testing::Values(
    TUnitsCell{"TensThenUnit",              57, 0, u" padesát sedm"},
    TUnitsCell{"OnlyOneAndTwoAreGendered",  57, 1, u""},
    TUnitsCell{"TensRowHasNoGender",        30, 2, u""},
    TUnitsCell{"CompoundOneNeuter",         21, 2, u" dvacet jedna"},
    TUnitsCell{"CompoundTwoMasculine",      92, 1, u" devadesát dva"},
    TUnitsCell{"CompoundTwoFeminine",       82, 0, u" osmdesát dvě"}),
    CaseName<TUnitsCell>);
// clang-format on
} // namespace
