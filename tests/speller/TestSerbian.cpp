#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Serbian = 20;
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

class SerbianSpelling : public testing::TestWithParam<TSpelling>
{
};

TEST_P(SerbianSpelling, SpellsTheWholeNumber)
{
    const TSpelling& Case = GetParam();
    TTestSpeller Speller(Serbian, Case.Gender);
    EXPECT_EQ(Speller.Spell(Case.Number), UnicodeString(Case.Words));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, SerbianSpelling, testing::Values(
    TSpelling{"OneFeminine",                   Feminine,  u"1",   u"једна"},
    TSpelling{"OneMasculine",                  Masculine, u"1",   u"један"},
    TSpelling{"OneNeuter",                     Neuter,    u"1",   u"једно"},
    TSpelling{"TwoFeminine",                   Feminine,  u"2",   u"две"},
    TSpelling{"TwoNeuter",                     Neuter,    u"2",   u"два"},
    TSpelling{"TwentyOneFeminineIsMasculine",  Feminine,  u"21",  u"двадесет и један"},
    TSpelling{"TwentyOneMasculine",            Masculine, u"21",  u"двадесет и један"},
    TSpelling{"TwentyOneNeuterIsMasculine",    Neuter,    u"21",  u"двадесет и један"},
    TSpelling{"ThirtyTwoFeminineIsMasculine",  Feminine,  u"32",  u"тридесет и два"},
    TSpelling{"TensAloneHaveNoLink",           Masculine, u"40",  u"четрдесет"},
    TSpelling{"Teen",                          Feminine,  u"16",  u"шеснаест"},
    TSpelling{"TwoHundredFeminine",            Feminine,  u"200", u"две стотине"},
    TSpelling{"TwoHundredMasculine",           Masculine, u"200", u"двеста"},
    TSpelling{"TwoHundredNeuterReadsMasculine", Neuter,   u"200", u"двеста"},
    TSpelling{"HundredOneFeminine",            Feminine,  u"101", u"једна стотина једна"},
    TSpelling{"HundredOneMasculine",           Masculine, u"101", u"сто један"},
    TSpelling{"NineHundredNinetyNine",         Feminine,  u"999", u"девет стотина деведесет и девет"},
    TSpelling{"MinusIsCapitalised",            Masculine, u"-5",  u"Минус пет"}),
    CaseName<TSpelling>);

// The thousand and 10^9 words after a count change at five, whatever the count's last digits.
INSTANTIATE_TEST_SUITE_P(Scales, SerbianSpelling, testing::Values(
    TSpelling{"ThousandAlone",                 Neuter,    u"1000",    u"хиљаду"},
    TSpelling{"ThousandThenUnits",             Feminine,  u"1001",    u"хиљаду једна"},
    TSpelling{"TwoThousandCountIsMasculine",   Feminine,  u"2000",    u"два хиљаде"},
    TSpelling{"FourThousand",                  Masculine, u"4000",    u"четири хиљаде"},
    TSpelling{"FiveThousand",                  Masculine, u"5000",    u"пет хиљада"},
    TSpelling{"TwentyTwoThousand",             Masculine, u"22000",   u"двадесет и два хиљада"},
    TSpelling{"HundredFourThousand",           Masculine, u"104000",  u"сто четири хиљада"},
    TSpelling{"ThousandsHundredsAreMasculine", Feminine,  u"200000",  u"двеста хиљада"},
    TSpelling{"MillionAlone",                  Feminine,  u"1000000", u"милион"},
    TSpelling{"Millions",                      Masculine, u"2000000", u"два милиона"},
    TSpelling{"FiveMillions",                  Masculine, u"5000000", u"пет милиона"},
    TSpelling{"MilliardAlone",                 Masculine, u"1000000000", u"милијарда"},
    TSpelling{"ThreeMilliards",                Masculine, u"3000000000", u"три милијарде"},
    TSpelling{"SevenMilliards",                Masculine, u"7000000000", u"седам милијарди"},
    TSpelling{"TwentyTwoMilliards",            Masculine, u"22000000000", u"двадесет и два милијарди"},
    TSpelling{"MilliardNeverSaidAsThousands",  Masculine, u"2001000000", u"два милијарде милион"},
    TSpelling{"BillionAlone",                  Masculine, u"1000000000000", u"билион"},
    TSpelling{"Billions",                      Masculine, u"2000000000000", u"два билиона"},
    TSpelling{"EveryGroup",                    Feminine,  u"1234567",
              u"милион двеста тридесет и четири хиљада пет стотина шездесет и седам"}),
    CaseName<TSpelling>);
// clang-format on

class SerbianUnitsCells : public testing::TestWithParam<TUnitsCell>
{
};

TEST_P(SerbianUnitsCells, FollowTheCompoundRule)
{
    const TUnitsCell& Case = GetParam();
    const TLanguageWords Words(Serbian);
    EXPECT_EQ(UnicodeString(Words.Units[Case.Row][Case.Column].View()), UnicodeString(Case.Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SerbianUnitsCells, testing::Values(
    TUnitsCell{"TensAndUnit",                57, 0, u" педесет и седам"},
    TUnitsCell{"CompoundOneTakesMasculine",  61, 0, u" шездесет и један"},
    TUnitsCell{"CompoundTwoTakesMasculine",  92, 0, u" деведесет и два"},
    TUnitsCell{"CompoundHasNoMasculineCell", 21, 1, u""},
    TUnitsCell{"CompoundHasNoNeuterCell",    22, 2, u""}),
    CaseName<TUnitsCell>);
// clang-format on
} // namespace
