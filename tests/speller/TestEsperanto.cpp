// Esperanto words: every word stands apart with its own blank, the same words in every gender.
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Esperanto = 7;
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

// Esperanto has no gender forms: every case must read the same in all three genders.
class EsperantoSpell : public ::testing::TestWithParam<std::tuple<TSpellCase, int>>
{
};

TEST_P(EsperantoSpell, WordsInEveryGender)
{
    const auto& [Case, Gender] = GetParam();
    TTestSpeller Speller(Esperanto, Gender);
    EXPECT_EQ(Speller.Spell(Case.Number), UnicodeString(Case.Words));
}

// clang-format off
const TSpellCase SpellCases[] = {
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

INSTANTIATE_TEST_SUITE_P(Cases, EsperantoSpell,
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

class EsperantoUnitsRow : public ::testing::TestWithParam<TRowCase>
{
};

TEST_P(EsperantoUnitsRow, MatchesRule)
{
    const TLanguageWords Words(Esperanto);
    EXPECT_EQ(UnicodeString(Words.Units[GetParam().Row][0].View()), UnicodeString(GetParam().Word));
}

// clang-format off
const TRowCase UnitsRows[] = {
    {"UnitWord",           5,  u" kvin"},
    {"UnitWithUmlaut",     9,  u" naü"},
    {"TenWord",            10, u" dek"},
    {"TeenKeepsUnitBlank", 19, u" dek naü"},
    {"TensDigitThenDek",   70, u" sepdek"},
    {"TensWithUmlaut",     90, u" naüdek"},
    {"TensThenUnit",       57, u" kvindek sep"},
    {"LastRow",            99, u" naüdek naü"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, EsperantoUnitsRow, ::testing::ValuesIn(UnitsRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(EsperantoWords, UmlautIsPrecomposed)
{
    const TLanguageWords Words(Esperanto);
    EXPECT_EQ(Words.Units[9][0].View(), std::u16string_view(u" na\u00FC"));
}

TEST(EsperantoWords, HundredsScalesAndOneScaleWords)
{
    const TLanguageWords Words(Esperanto);
    const char16_t* const Hundreds[10] = {u"",          u" cent",     u" ducent",  u" tricent", u" kvarcent",
                                          u" kvincent", u" sescent",  u" sepcent", u" okcent",  u" naücent"};
    for (int H = 0; H < 10; ++H)
    {
        EXPECT_EQ(UnicodeString(Words.Hundreds[H][0].View()), UnicodeString(Hundreds[H])) << "row " << H;
        EXPECT_EQ(UnicodeString(Words.HundredsFollowed[H][0].View()), UnicodeString(Hundreds[H])) << "row " << H;
    }
    const char16_t* const OneScale[5] = {u" unu", u" mil", u" unu miliono", u" unu miliardo", u" unu duiliono"};
    const char16_t* const Scales[5] = {u"", u" mil", u" milionoj", u" miliardoj", u" duilionoj"};
    for (int K = 0; K < 5; ++K)
    {
        EXPECT_EQ(UnicodeString(Words.OneScale[K][0].View()), UnicodeString(OneScale[K])) << "row " << K;
        EXPECT_EQ(UnicodeString(Words.Scales[K].View()), UnicodeString(Scales[K])) << "row " << K;
    }
}

TEST(EsperantoWords, HundredsServeAsHundredsFollowed)
{
    const TLanguageData* Data = LanguageData(Esperanto);
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Data->Hundreds, Data->HundredsFollowed);
}

TEST(EsperantoWords, OnlyColumnZeroIsFilled)
{
    const TLanguageWords Words(Esperanto);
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
