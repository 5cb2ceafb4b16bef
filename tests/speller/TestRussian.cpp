// Russian words carry the stress as the combining U+0301, written here as an escape.
#include "SpellingTest.h"

namespace
{
// Language id used by both parameterised tests below.
constexpr int Russian = Language::Russian;

using RussianSpelling = TSpellingTest<TSpellingCase>;

TEST_P(RussianSpelling, SpellsTheWholeNumber)
{
    // Spells each row of the three suites below in that row's gender. Unlike the Norwegian and
    // Portuguese tests, no separators are passed.
    ExpectSpelling(Russian);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Groups, RussianSpelling, testing::Values(
    TSpellingCase{"OneFeminine",                  Feminine,  u"1",   u"одна\u0301"},
    TSpellingCase{"OneMasculine",                 Masculine, u"1",   u"оди\u0301н"},
    TSpellingCase{"OneNeuter",                    Neuter,    u"1",   u"одно\u0301"},
    TSpellingCase{"TwoFeminine",                  Feminine,  u"2",   u"две"},
    TSpellingCase{"TwoNeuterIsMasculineWord",     Neuter,    u"2",   u"два"},
    TSpellingCase{"FourAloneHasNoStress",         Masculine, u"4",   u"четыре"},
    TSpellingCase{"FiveMasculineFallsBack",       Masculine, u"5",   u"пять"},
    TSpellingCase{"TwentyAloneHasNoStress",       Masculine, u"20",  u"двадцать"},
    TSpellingCase{"TwentyOneFeminine",            Feminine,  u"21",  u"два\u0301дцать одна\u0301"},
    TSpellingCase{"TwentyOneMasculine",           Masculine, u"21",  u"два\u0301дцать оди\u0301н"},
    TSpellingCase{"TwentyOneNeuter",              Neuter,    u"21",  u"два\u0301дцать одно\u0301"},
    TSpellingCase{"FourInCompoundIsStressed",     Masculine, u"24",  u"два\u0301дцать четы\u0301ре"},
    TSpellingCase{"ThirtyFour",                   Feminine,  u"34",  u"три\u0301дцать четы\u0301ре"},
    TSpellingCase{"TeenReadsFirstColumn",         Masculine, u"12",  u"двена\u0301дцать"},
    TSpellingCase{"ElevenNeuter",                 Neuter,    u"11",  u"оди\u0301ннадцать"},
    TSpellingCase{"HundredAlone",                 Neuter,    u"100", u"сто"},
    TSpellingCase{"HundredsWordBeforeRest",       Feminine,  u"201", u"две\u0301сти одна\u0301"},
    TSpellingCase{"NineHundredNinetyNine",        Masculine, u"999", u"девятьсо\u0301т девяно\u0301сто де\u0301вять"},
    TSpellingCase{"MinusIsCapitalised",           Feminine,  u"-1",  u"Минус одна\u0301"}),
    CaseName<TSpellingCase>);

// The count before ты́сяча takes the feminine words whatever gender is asked, so 2000 in Masculine
// gives "две" and 21000 gives "одна́". A lone 1000 drops the count word, but 1001 and 1500 keep
// "одна́". The noun follows the count's category: 2 and 22 give ты́сячи, while 5 and 11 give
// ты́сяч.
INSTANTIATE_TEST_SUITE_P(Thousands, RussianSpelling, testing::Values(
    TSpellingCase{"ThousandAlone",                Masculine, u"1000",  u"ты\u0301сяча"},
    TSpellingCase{"ThousandAloneFeminine",        Feminine,  u"1000",  u"ты\u0301сяча"},
    TSpellingCase{"ThousandThenOne",              Masculine, u"1001",  u"одна\u0301 ты\u0301сяча оди\u0301н"},
    TSpellingCase{"ThousandThenHundreds",         Neuter,    u"1500",  u"одна\u0301 ты\u0301сяча пятьсо\u0301т"},
    TSpellingCase{"TwoThousandIsFeminine",        Masculine, u"2000",  u"две ты\u0301сячи"},
    TSpellingCase{"FiveThousandMany",             Masculine, u"5000",  u"пять ты\u0301сяч"},
    TSpellingCase{"ElevenThousandMany",           Masculine, u"11000", u"оди\u0301ннадцать ты\u0301сяч"},
    TSpellingCase{"TwentyOneThousandFeminine",    Masculine, u"21000", u"два\u0301дцать одна\u0301 ты\u0301сяча"},
    TSpellingCase{"TwentyTwoThousandFeminine",    Neuter,    u"22000", u"два\u0301дцать две ты\u0301сячи"},
    TSpellingCase{"ThousandsAfterMillion",        Feminine,  u"1001001",
                  u"оди\u0301н миллио\u0301н одна\u0301 ты\u0301сяча одна\u0301"}),
    CaseName<TSpellingCase>);

// Million and milliard counts take the masculine words in every gender. A lone trillion, like a
// lone thousand, has no count word. 2001000000 is spelled as milliards then millions. The largest
// row, fifteen nines, runs through all five groups with the Many form of each scale word.
INSTANTIATE_TEST_SUITE_P(Scales, RussianSpelling, testing::Values(
    TSpellingCase{"MillionFeminine",              Feminine,  u"1000000",  u"оди\u0301н миллио\u0301н"},
    TSpellingCase{"MillionNeuter",                Neuter,    u"1000000",  u"оди\u0301н миллио\u0301н"},
    TSpellingCase{"MillionsFew",                  Feminine,  u"2000000",  u"два миллио\u0301на"},
    TSpellingCase{"MillionsMany",                 Masculine, u"5000000",  u"пять миллио\u0301нов"},
    TSpellingCase{"MillionsCountIsMasculine",     Feminine,  u"21000000", u"два\u0301дцать оди\u0301н миллио\u0301н"},
    TSpellingCase{"MilliardFeminine",             Feminine,  u"1000000000", u"оди\u0301н миллиа\u0301рд"},
    TSpellingCase{"MilliardNeverSaidAsThousands", Masculine, u"2001000000",
                  u"два миллиа\u0301рда оди\u0301н миллио\u0301н"},
    TSpellingCase{"TrillionFeminine",             Feminine,  u"1000000000000", u"триллио\u0301н"},
    TSpellingCase{"TrillionNeuter",               Neuter,    u"1000000000000", u"триллио\u0301н"},
    TSpellingCase{"TrillionsFew",                 Masculine, u"2000000000000", u"два триллио\u0301на"},
    TSpellingCase{"Largest",                      Masculine, u"999999999999999",
                  u"девятьсо\u0301т девяно\u0301сто де\u0301вять триллио\u0301нов "
                  u"девятьсо\u0301т девяно\u0301сто де\u0301вять миллиа\u0301рдов "
                  u"девятьсо\u0301т девяно\u0301сто де\u0301вять миллио\u0301нов "
                  u"девятьсо\u0301т девяно\u0301сто де\u0301вять ты\u0301сяч "
                  u"девятьсо\u0301т девяно\u0301сто де\u0301вять"}),
    CaseName<TSpellingCase>);
// clang-format on

using RussianUnitsCells = TUnitsCellTest;

// Checks one Units cell, given by row and gender column, against the quoted text. A row expecting
// an empty text pins a column that holds no word of its own. The stress mark sits inside
// compounds: row 29 holds " два́дцать де́вять", while 20 alone is spelled without it.
TEST_P(RussianUnitsCells, HoldTheQuotedWords)
{
    ExpectCell(Russian);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, RussianUnitsCells, testing::Values(
    TUnitsCellCase{"TensThenUnit",             57, 0, u" пятьдеся\u0301т семь"},
    TUnitsCellCase{"OnlyOneAndTwoAreGendered", 57, 1, u""},
    TUnitsCellCase{"TwentyTakesStressInside",  29, 0, u" два\u0301дцать де\u0301вять"},
    TUnitsCellCase{"FourTakesStressInside",    84, 0, u" во\u0301семьдесят четы\u0301ре"},
    TUnitsCellCase{"CompoundTwoNeuter",        42, 2, u" со\u0301рок два"},
    TUnitsCellCase{"CompoundOneNeuter",        91, 2, u" девяно\u0301сто одно\u0301"},
    TUnitsCellCase{"TeenHasNoGender",          13, 1, u""}),
    CaseName<TUnitsCellCase>);
// clang-format on
} // namespace
