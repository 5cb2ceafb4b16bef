// Russian words carry the stress as the combining U+0301, written here as an escape.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Russian = 19;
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

class RussianSpelling : public testing::TestWithParam<TSpelling>
{
};

TEST_P(RussianSpelling, SpellsTheWholeNumber)
{
    const TSpelling& Case = GetParam();
    TTestSpeller Speller(Russian, Case.Gender);
    EXPECT_EQ(Speller.Spell(Case.Number), UnicodeString(Case.Words));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, RussianSpelling, testing::Values(
    TSpelling{"OneFeminine",                  Feminine,  u"1",   u"одна\u0301"},
    TSpelling{"OneMasculine",                 Masculine, u"1",   u"оди\u0301н"},
    TSpelling{"OneNeuter",                    Neuter,    u"1",   u"одно\u0301"},
    TSpelling{"TwoFeminine",                  Feminine,  u"2",   u"две"},
    TSpelling{"TwoNeuterIsMasculineWord",     Neuter,    u"2",   u"два"},
    TSpelling{"FourAloneHasNoStress",         Masculine, u"4",   u"четыре"},
    TSpelling{"FiveMasculineFallsBack",       Masculine, u"5",   u"пять"},
    TSpelling{"TwentyAloneHasNoStress",       Masculine, u"20",  u"двадцать"},
    TSpelling{"TwentyOneFeminine",            Feminine,  u"21",  u"два\u0301дцать одна\u0301"},
    TSpelling{"TwentyOneMasculine",           Masculine, u"21",  u"два\u0301дцать оди\u0301н"},
    TSpelling{"TwentyOneNeuter",              Neuter,    u"21",  u"два\u0301дцать одно\u0301"},
    TSpelling{"FourInCompoundIsStressed",     Masculine, u"24",  u"два\u0301дцать четы\u0301ре"},
    TSpelling{"ThirtyFour",                   Feminine,  u"34",  u"три\u0301дцать четы\u0301ре"},
    TSpelling{"TeenReadsFirstColumn",         Masculine, u"12",  u"двена\u0301дцать"},
    TSpelling{"ElevenNeuter",                 Neuter,    u"11",  u"оди\u0301ннадцать"},
    TSpelling{"HundredAlone",                 Neuter,    u"100", u"сто"},
    TSpelling{"HundredsWordBeforeRest",       Feminine,  u"201", u"две\u0301сти одна\u0301"},
    TSpelling{"NineHundredNinetyNine",        Masculine, u"999", u"девятьсо\u0301т девяно\u0301сто де\u0301вять"},
    TSpelling{"MinusIsCapitalised",           Feminine,  u"-1",  u"Минус одна\u0301"}),
    CaseName<TSpelling>);

INSTANTIATE_TEST_SUITE_P(Thousands, RussianSpelling, testing::Values(
    TSpelling{"ThousandAlone",                Masculine, u"1000",  u"ты\u0301сяча"},
    TSpelling{"ThousandAloneFeminine",        Feminine,  u"1000",  u"ты\u0301сяча"},
    TSpelling{"ThousandThenOne",              Masculine, u"1001",  u"одна\u0301 ты\u0301сяча оди\u0301н"},
    TSpelling{"ThousandThenHundreds",         Neuter,    u"1500",  u"одна\u0301 ты\u0301сяча пятьсо\u0301т"},
    TSpelling{"TwoThousandIsFeminine",        Masculine, u"2000",  u"две ты\u0301сячи"},
    TSpelling{"FiveThousandMany",             Masculine, u"5000",  u"пять ты\u0301сяч"},
    TSpelling{"ElevenThousandMany",           Masculine, u"11000", u"оди\u0301ннадцать ты\u0301сяч"},
    TSpelling{"TwentyOneThousandFeminine",    Masculine, u"21000", u"два\u0301дцать одна\u0301 ты\u0301сяча"},
    TSpelling{"TwentyTwoThousandFeminine",    Neuter,    u"22000", u"два\u0301дцать две ты\u0301сячи"},
    TSpelling{"ThousandsAfterMillion",        Feminine,  u"1001001",
              u"оди\u0301н миллио\u0301н одна\u0301 ты\u0301сяча одна\u0301"}),
    CaseName<TSpelling>);

INSTANTIATE_TEST_SUITE_P(Scales, RussianSpelling, testing::Values(
    TSpelling{"MillionFeminine",              Feminine,  u"1000000",  u"оди\u0301н миллио\u0301н"},
    TSpelling{"MillionNeuter",                Neuter,    u"1000000",  u"оди\u0301н миллио\u0301н"},
    TSpelling{"MillionsFew",                  Feminine,  u"2000000",  u"два миллио\u0301на"},
    TSpelling{"MillionsMany",                 Masculine, u"5000000",  u"пять миллио\u0301нов"},
    TSpelling{"MillionsCountIsMasculine",     Feminine,  u"21000000", u"два\u0301дцать оди\u0301н миллио\u0301н"},
    TSpelling{"MilliardFeminine",             Feminine,  u"1000000000", u"оди\u0301н миллиа\u0301рд"},
    TSpelling{"MilliardNeverSaidAsThousands", Masculine, u"2001000000",
              u"два миллиа\u0301рда оди\u0301н миллио\u0301н"},
    TSpelling{"TrillionFeminine",             Feminine,  u"1000000000000", u"триллио\u0301н"},
    TSpelling{"TrillionNeuter",               Neuter,    u"1000000000000", u"триллио\u0301н"},
    TSpelling{"TrillionsFew",                 Masculine, u"2000000000000", u"два триллио\u0301на"},
    TSpelling{"Largest",                      Masculine, u"999999999999999",
              u"девятьсо\u0301т девяно\u0301сто де\u0301вять триллио\u0301нов "
              u"девятьсо\u0301т девяно\u0301сто де\u0301вять миллиа\u0301рдов "
              u"девятьсо\u0301т девяно\u0301сто де\u0301вять миллио\u0301нов "
              u"девятьсо\u0301т девяно\u0301сто де\u0301вять ты\u0301сяч "
              u"девятьсо\u0301т девяно\u0301сто де\u0301вять"}),
    CaseName<TSpelling>);
// clang-format on

class RussianUnitsCells : public testing::TestWithParam<TUnitsCell>
{
};

TEST_P(RussianUnitsCells, FollowTheCompoundRule)
{
    const TUnitsCell& Case = GetParam();
    const TLanguageWords Words(Russian);
    EXPECT_EQ(UnicodeString(Words.Units[Case.Row][Case.Column].View()), UnicodeString(Case.Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, RussianUnitsCells, testing::Values(
    TUnitsCell{"TensThenUnit",             57, 0, u" пятьдеся\u0301т семь"},
    TUnitsCell{"OnlyOneAndTwoAreGendered", 57, 1, u""},
    TUnitsCell{"TwentyTakesStressInside",  29, 0, u" два\u0301дцать де\u0301вять"},
    TUnitsCell{"FourTakesStressInside",    84, 0, u" во\u0301семьдесят четы\u0301ре"},
    TUnitsCell{"CompoundTwoNeuter",        42, 2, u" со\u0301рок два"},
    TUnitsCell{"CompoundOneNeuter",        91, 2, u" девяно\u0301сто одно\u0301"},
    TUnitsCell{"TeenHasNoGender",          13, 1, u""}),
    CaseName<TUnitsCell>);
// clang-format on
} // namespace
