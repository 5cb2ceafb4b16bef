// Swedish words: " tjugo" keeps its "o" in its compounds, the later tens drop it; every gender reads alike.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Swedish = 22;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TSwedishCase
{
    const char16_t* Number;
    const char16_t* Words;
    const char* Name;
};

class SwedishSpellTest : public ::testing::TestWithParam<TSwedishCase>
{
};

TEST_P(SwedishSpellTest, SpellsTheSameInEveryGender)
{
    for (int Gender = 0; Gender < 3; ++Gender)
    {
        TTestSpeller Speller(Swedish, Gender, u'.', u',');
        EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words)) << "gender " << Gender;
    }
}

// clang-format off
constexpr TSwedishCase SwedishCases[] = {
    {u"0",             u"noll",                             "Zero"},
    {u"1",             u"ett",                              "One"},
    {u"20",            u"tjugo",                            "Twenty"},
    {u"21",            u"tjugoett",                         "TwentyOneKeepsO"},
    {u"29",            u"tjugonio",                         "TwentyNineKeepsO"},
    {u"30",            u"trettio",                          "ThirtyAloneKeepsO"},
    {u"31",            u"trettiett",                        "ThirtyOneDropsO"},
    {u"88",            u"åttiåtta",                         "EightyEightDropsO"},
    {u"99",            u"nittinio",                         "NinetyNineDropsO"},
    {u"100",           u"ett hundra",                       "Hundred"},
    {u"101",           u"ett hundra och ett",               "HundredFollowedTakesOch"},
    {u"1000",          u"ett tusen",                        "Thousand"},
    {u"2000",          u"två tusen",                        "Thousands"},
    {u"1000000",       u"en milljon",                       "OneMillionSaysEn"},
    {u"2000000",       u"två milljoner",                    "Millions"},
    {u"1000000000",    u"en milljard",                      "OneMilliard"},
    {u"5000042000",    u"fem milljarder fyrtitvå tusen",    "MilliardsThenThousands"},
    {u"1000000000000", u"en billjon",                       "OneBillion"},
    {u"3000000000000", u"tre billjoner",                    "Billions"},
    {u"-5",            u"minos fem",                        "MinusWordIsMinos"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Swedish, SwedishSpellTest, ::testing::ValuesIn(SwedishCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SwedishWordsTest, TensThenUnitRowsDropTheFinalOFromThirtyOne)
{
    const TLanguageWords Words(Swedish);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        const std::u16string_view Tens = Words.Units[N / 10 * 10][0].View();
        const UnicodeString Prefix(N < 30 ? Tens : Tens.substr(0, Tens.size() - 1));
        EXPECT_EQ(Cell(Words.Units[N][0]), Prefix + UnicodeString(Words.Units[N % 10][0].View().substr(1)))
            << "row " << N;
    }
}

TEST(SwedishWordsTest, HundredsFollowedAddOchToHundreds)
{
    const TLanguageWords Words(Swedish);
    for (int H = 1; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0]) + UnicodeString(u" och"))
            << "row " << H;
}

// Every word begins with exactly one blank and ends without one; columns 1 and 2 stay empty.
TEST(SwedishWordsTest, EveryWordHasOneLeadingBlankInColumnZeroOnly)
{
    const TLanguageWords Words(Swedish);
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
