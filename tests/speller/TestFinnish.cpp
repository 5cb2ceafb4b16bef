// Finnish words: everything below a million compounds into one word, the same words in every gender.
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Finnish = 8;
const char* const GenderNames[3] = {"Feminine", "Masculine", "Neuter"};

struct TSpellCase
{
    const char* Name;
    const char16_t* Number;
    const char16_t* Words;
};

void PrintTo(const TSpellCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// Finnish has no gender forms: every case must read the same in all three genders.
class FinnishSpell : public ::testing::TestWithParam<std::tuple<TSpellCase, int>>
{
};

TEST_P(FinnishSpell, WordsInEveryGender)
{
    const auto& [Case, Gender] = GetParam();
    TTestSpeller Speller(Finnish, Gender);
    EXPECT_EQ(Speller.Spell(Case.Number), UnicodeString(Case.Words));
}

// clang-format off
const TSpellCase SpellCases[] = {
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

INSTANTIATE_TEST_SUITE_P(Cases, FinnishSpell,
                         ::testing::Combine(::testing::ValuesIn(SpellCases), ::testing::Values(0, 1, 2)),
                         [](const auto& Info)
                         {
                             return std::string(std::get<0>(Info.param).Name) + "_" +
                                    GenderNames[std::get<1>(Info.param)];
                         });

struct TRowCase
{
    const char* Name;
    int Row;
    const char16_t* Word;
};

void PrintTo(const TRowCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class FinnishUnitsRow : public ::testing::TestWithParam<TRowCase>
{
};

TEST_P(FinnishUnitsRow, MatchesRule)
{
    const TLanguageWords Words(Finnish);
    EXPECT_EQ(UnicodeString(Words.Units[GetParam().Row][0].View()), UnicodeString(GetParam().Word));
}

// clang-format off
const TRowCase UnitsRows[] = {
    {"UnitWord",                4,  u"neljä"},
    {"EightWord",               8,  u"kahdeksan"},
    {"TenWord",                 10, u"kymmenen"},
    {"TeenIsUnitThenToista",    13, u"kolmetoista"},
    {"TeenWithFullEight",       18, u"kahdeksantoista"},
    {"TensIsStemThenKymmenta",  30, u"kolmekymmentä"},
    {"EightyUsesStem",          80, u"kahdesankymmentä"},
    {"TensThenUnit",            21, u"kaksikymmentäyksi"},
    {"UnitEightUsesStem",       28, u"kaksikymmentäkahdesan"},
    {"NinesKeepFullWord",       99, u"yhdeksänkymmentäyhdeksän"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, FinnishUnitsRow, ::testing::ValuesIn(UnitsRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FinnishWords, Row77IsTheLongestWordAndFitsItsCell)
{
    const TLanguageWords Words(Finnish);
    EXPECT_EQ(UnicodeString(Words.Units[77][0].View()), UnicodeString(u"seitsemänkymmentäseitsemän"));
    EXPECT_EQ(Words.Units[77][0].View().size(), 26u);
}

TEST(FinnishWords, HundredsScalesAndOneScaleWords)
{
    const TLanguageWords Words(Finnish);
    const char16_t* const Hundreds[10] = {
        u"",           u"sata",       u"kaksisataa",     u"kolmesataa",    u"neljäsataa",
        u"viisisataa", u"kuusisataa", u"seitsemänsataa", u"kahdesansataa", u"yhdeksänsataa"};
    for (int H = 0; H < 10; ++H)
    {
        EXPECT_EQ(UnicodeString(Words.Hundreds[H][0].View()), UnicodeString(Hundreds[H])) << "row " << H;
        EXPECT_EQ(UnicodeString(Words.HundredsFollowed[H][0].View()), UnicodeString(Hundreds[H])) << "row " << H;
    }
    const char16_t* const OneScale[5] = {u"yksi", u"tuhat", u" miljoona", u" miljardi", u" biljoona"};
    const char16_t* const Scales[5] = {u"", u"tuhatta", u" miljoonaa", u" miljardia", u" biljoonaa"};
    for (int K = 0; K < 5; ++K)
    {
        EXPECT_EQ(UnicodeString(Words.OneScale[K][0].View()), UnicodeString(OneScale[K])) << "row " << K;
        EXPECT_EQ(UnicodeString(Words.Scales[K].View()), UnicodeString(Scales[K])) << "row " << K;
    }
}

TEST(FinnishWords, HundredsServeAsHundredsFollowed)
{
    const TLanguageData* Data = LanguageData(Finnish);
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Data->Hundreds, Data->HundredsFollowed);
}

TEST(FinnishWords, OnlyColumnZeroIsFilled)
{
    const TLanguageWords Words(Finnish);
    EXPECT_TRUE(Words.Units[0][0].IsEmpty());
    EXPECT_TRUE(Words.Hundreds[0][0].IsEmpty());
    for (int G = 1; G < 3; ++G)
    {
        for (int R = 0; R < 100; ++R)
            EXPECT_TRUE(Words.Units[R][G].IsEmpty()) << "Units row " << R << " column " << G;
        for (int R = 0; R < 10; ++R)
            EXPECT_TRUE(Words.Hundreds[R][G].IsEmpty() && Words.HundredsFollowed[R][G].IsEmpty()) << "row " << R;
        for (int R = 0; R < 5; ++R)
            EXPECT_TRUE(Words.OneScale[R][G].IsEmpty()) << "OneScale row " << R << " column " << G;
    }
}
} // namespace
