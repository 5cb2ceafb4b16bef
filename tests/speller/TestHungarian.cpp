// Hungarian words: compounded units and tens, blank-led hundreds, blank-ended scale words, no genders.
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Hungarian = 12;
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

// Hungarian has no gender forms: every case must read the same in all three genders.
class HungarianSpell : public ::testing::TestWithParam<std::tuple<TSpellCase, int>>
{
};

TEST_P(HungarianSpell, WordsInEveryGender)
{
    const auto& [Case, Gender] = GetParam();
    TTestSpeller Speller(Hungarian, Gender);
    EXPECT_EQ(Speller.Spell(Case.Number), UnicodeString(Case.Words));
}

// clang-format off
const TSpellCase SpellCases[] = {
    {"One",                          u"1",             u"egy"},
    {"TenWithoutAccent",             u"10",            u"tiz"},
    {"TeenCompounds",                u"12",            u"tizenkettő"},
    {"TwentyOneLinksWithHuszon",     u"21",            u"huszonegy"},
    {"Row39LeadingBlankTrimmed",     u"39",            u"harminckilenc"},
    {"HundredAlone",                 u"100",           u"száz"},
    {"HundredCompoundsWithUnit",     u"101",           u"százegy"},
    {"Row39KeepsItsBlankInGroup",    u"139",           u"száz harminckilenc"},
    {"ExactTwoHundredIsKet",         u"200",           u"kétszáz"},
    {"TwoHundredFollowedIsKetto",    u"250",           u"kettőszázötven"},
    {"ThousandKeepsTrailingBlank",   u"1000",          u"ezer "},
    {"DoubledBlankBeforeRow39",      u"1039",          u"ezer harminckilenc"},
    {"CountJoinsThousand",           u"2345",          u"kettőezer háromszáznegyvenöt"},
    {"MillionThenUnit",              u"1000001",       u"egymillió egy"},
    {"MillionsKeepTrailingBlank",    u"3000000",       u"hárommillió "},
    {"MilliardAlone",                u"1000000000",    u"egymilliárd "},
    {"BillionAlone",                 u"1000000000000", u"egybillió "},
    {"EveryScale",                   u"2002002002002", u"kettőbillió kettőmilliárd kettőmillió kettőezer kettő"},
    {"MinusWordBringsBlank",         u"-7",            u"mínusz hét"},
    {"Zero",                         u"0",             u"null"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, HungarianSpell,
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

class HungarianUnitsRow : public ::testing::TestWithParam<TRowCase>
{
};

TEST_P(HungarianUnitsRow, MatchesRule)
{
    const TLanguageWords Words(Hungarian);
    EXPECT_EQ(UnicodeString(Words.Units[GetParam().Row][0].View()), UnicodeString(GetParam().Word));
}

// clang-format off
const TRowCase UnitsRows[] = {
    {"UnitWord",             5,  u"öt"},
    {"TenWord",              10, u"tiz"},
    {"TeenWithTizen",        19, u"tizenkilenc"},
    {"TwentyWord",           20, u"húsz"},
    {"TwentiesWithHuszon",   29, u"huszonkilenc"},
    {"ThirtyOneFromTens",    31, u"harmincegy"},
    {"Row38HasNoBlank",      38, u"harmincnyolc"},
    {"Row39HasLeadingBlank", 39, u" harminckilenc"},
    {"Row40HasNoBlank",      40, u"negyven"},
    {"TensThenUnit",         57, u"ötvenhét"},
    {"LastRow",              99, u"kilencvenkilenc"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, HungarianUnitsRow, ::testing::ValuesIn(UnitsRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HungarianWords, OnlyRow39BeginsWithBlank)
{
    const TLanguageWords Words(Hungarian);
    for (int R = 1; R < 100; ++R)
        EXPECT_EQ(Words.Units[R][0].View().front() == u' ', R == 39) << "row " << R;
}

TEST(HungarianWords, HundredsDifferOnlyInRowTwo)
{
    const TLanguageWords Words(Hungarian);
    const char16_t* const Hundreds[10] = {u"",        u" száz",    u" kétszáz",   u" háromszáz", u" négyszáz",
                                          u" ötszáz", u" hatszáz", u" hétszáz",   u" nyolcszáz", u" kilencszáz"};
    for (int H = 0; H < 10; ++H)
    {
        EXPECT_EQ(UnicodeString(Words.Hundreds[H][0].View()), UnicodeString(Hundreds[H])) << "row " << H;
        const char16_t* Followed = H == 2 ? u" kettőszáz" : Hundreds[H];
        EXPECT_EQ(UnicodeString(Words.HundredsFollowed[H][0].View()), UnicodeString(Followed)) << "row " << H;
    }
}

TEST(HungarianWords, ScaleWordsEndWithBlank)
{
    const TLanguageWords Words(Hungarian);
    const char16_t* const OneScale[5] = {u"egy", u"ezer ", u"egymillió ", u"egymilliárd ", u"egybillió "};
    const char16_t* const Scales[5] = {u"", u"ezer ", u"millió ", u"milliárd ", u"billió "};
    for (int K = 0; K < 5; ++K)
    {
        EXPECT_EQ(UnicodeString(Words.OneScale[K][0].View()), UnicodeString(OneScale[K])) << "row " << K;
        EXPECT_EQ(UnicodeString(Words.Scales[K].View()), UnicodeString(Scales[K])) << "row " << K;
    }
}

TEST(HungarianWords, OnlyColumnZeroIsFilled)
{
    const TLanguageWords Words(Hungarian);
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
