// Norwegian words: " tyve" alone but " tjue" in its compounds, " søtten", " ett" against " en", the same
// words in every gender.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Norwegian = 16;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TNorwegianCase
{
    const char16_t* Number;
    const char16_t* Words;
    const char* Name;
};

class NorwegianSpellTest : public ::testing::TestWithParam<TNorwegianCase>
{
};

TEST_P(NorwegianSpellTest, SpellsTheSameInEveryGender)
{
    for (int Gender = 0; Gender < 3; ++Gender)
    {
        TTestSpeller Speller(Norwegian, Gender, u' ', u',');
        EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words)) << "gender " << Gender;
    }
}

// clang-format off
constexpr TNorwegianCase NorwegianCases[] = {
    {u"0",             u"null",                           "Zero"},
    {u"1",             u"ett",                            "LoneOneIsEtt"},
    {u"17",            u"søtten",                         "SeventeenWithSlashedO"},
    {u"20",            u"tyve",                           "TwentyAloneIsTyve"},
    {u"21",            u"tjueen",                         "TwentyOneTakesTjue"},
    {u"28",            u"tjueåtte",                       "TwentyEightTakesTjue"},
    {u"31",            u"trettien",                       "ThirtyOneTakesTensWord"},
    {u"99",            u"nittini",                        "TensThenUnitInOneWord"},
    {u"100",           u"ett hundre",                     "Hundred"},
    {u"101",           u"ett hundre og en",               "HundredFollowedTakesOg"},
    {u"1000",          u"ett tusen",                      "Thousand"},
    {u"1001",          u"ett tusen ett",                  "ThousandThenLoneOne"},
    {u"2000",          u"to tusen",                       "Thousands"},
    {u"1000000",       u"en million",                     "OneMillionSaysEn"},
    {u"2000000",       u"to millioner",                   "Millions"},
    {u"1000000000",    u"en milliard",                    "OneMilliard"},
    {u"2021000000",    u"to milliarder tjueen millioner", "MilliardsThenMillions"},
    {u"1000000000000", u"en billion",                     "OneBillion"},
    {u"7000000000000", u"syv billioner",                  "Billions"},
    {u"-5",            u"minus fem",                      "Negative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Norwegian, NorwegianSpellTest, ::testing::ValuesIn(NorwegianCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(NorwegianWordsTest, TensThenUnitRowsDropTheUnitsBlank)
{
    const TLanguageWords Words(Norwegian);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        const UnicodeString Prefix = N < 30 ? UnicodeString(u" tjue") : Cell(Words.Units[N / 10 * 10][0]);
        EXPECT_EQ(Cell(Words.Units[N][0]), Prefix + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
    }
}

TEST(NorwegianWordsTest, HundredsFollowedAddOgToHundreds)
{
    const TLanguageWords Words(Norwegian);
    for (int H = 1; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0]) + UnicodeString(u" og"))
            << "row " << H;
}

// Every word begins with exactly one blank and ends without one; columns 1 and 2 stay empty.
TEST(NorwegianWordsTest, EveryWordHasOneLeadingBlankInColumnZeroOnly)
{
    const TLanguageWords Words(Norwegian);
    auto Check = [](const TCell& C, const char* Table, int Row, int Column)
    {
        const std::u16string_view Text = C.View();
        if (Column > 0)
        {
            EXPECT_TRUE(Text.empty()) << Table << " row " << Row << " column " << Column;
            return;
        }
        if (Row == 0 && Text.empty())
            return;
        ASSERT_GE(Text.size(), 2u) << Table << " row " << Row;
        EXPECT_TRUE(Text[0] == u' ' && Text[1] != u' ' && Text.back() != u' ' &&
                    Text.find(u"  ") == std::u16string_view::npos)
            << Table << " row " << Row;
    };
    for (int R = 0; R < 100; ++R)
        for (int G = 0; G < 3; ++G)
            Check(Words.Units[R][G], "Units", R, G);
    for (int R = 0; R < 10; ++R)
        for (int G = 0; G < 3; ++G)
        {
            Check(Words.Hundreds[R][G], "Hundreds", R, G);
            Check(Words.HundredsFollowed[R][G], "HundredsFollowed", R, G);
        }
    for (int R = 0; R < 5; ++R)
    {
        for (int G = 0; G < 3; ++G)
            Check(Words.OneScale[R][G], "OneScale", R, G);
        Check(Words.Scales[R], "Scales", R, 0);
    }
    EXPECT_TRUE(Words.Units[0][0].IsEmpty());
    EXPECT_TRUE(Words.Hundreds[0][0].IsEmpty());
    EXPECT_TRUE(Words.Scales[0].IsEmpty());
}
} // namespace
