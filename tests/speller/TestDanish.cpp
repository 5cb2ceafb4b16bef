// Danish words: the unit before the tens, " et hundrede" but a bare " tusind", the same words in every gender.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Danish = 3;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TDanishCase
{
    const char16_t* Number;
    const char16_t* Words;
    const char* Name;
};

class DanishSpellTest : public ::testing::TestWithParam<TDanishCase>
{
};

TEST_P(DanishSpellTest, SpellsTheSameInEveryGender)
{
    for (int Gender = 0; Gender < 3; ++Gender)
    {
        TTestSpeller Speller(Danish, Gender, u'.', u',');
        EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words)) << "gender " << Gender;
    }
}

// clang-format off
constexpr TDanishCase DanishCases[] = {
    {u"0",                 u"null",                                      "Zero"},
    {u"1",                 u"en",                                        "One"},
    {u"21",                u"en og tyve",                                "Unit21BeforeTens"},
    {u"57",                u"syv og halvtreds",                          "Unit57BeforeTens"},
    {u"70",                u"halvfjerds",                                "TensAlone"},
    {u"99",                u"ni og halvfems",                            "Unit99BeforeTens"},
    {u"100",               u"et hundrede",                               "HundredAloneSaysEt"},
    {u"101",               u"et hundrede og en",                         "HundredFollowedTakesOg"},
    {u"999",               u"ni hundrede og ni og halvfems",             "LargestGroup"},
    {u"1000",              u"tusind",                                    "ThousandWithoutOne"},
    {u"1001",              u"tusind en",                                 "ThousandThenOne"},
    {u"2000",              u"to tusind",                                 "CountBeforeThousand"},
    {u"1234",              u"tusind to hundrede og fire og tredive",     "ThousandsHundredsUnits"},
    {u"1000000",           u"en million",                                "OneMillion"},
    {u"2000000",           u"to millioner",                              "MillionsPlural"},
    {u"1000000000",        u"en milliard",                               "OneMilliard"},
    {u"3000001000",        u"tre milliarder tusind",                     "MilliardsThenThousand"},
    {u"1000000000000",     u"en billion",                                "OneBillion"},
    {u"999999999999999",   u"ni hundrede og ni og halvfems billioner ni hundrede og ni og halvfems milliarder"
                           u" ni hundrede og ni og halvfems millioner ni hundrede og ni og halvfems tusind"
                           u" ni hundrede og ni og halvfems",            "Largest"},
    {u"-5",                u"minus fem",                                 "Negative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Danish, DanishSpellTest, ::testing::ValuesIn(DanishCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DanishWordsTest, UnitBeforeTensRowsJoinUnitOgAndTens)
{
    const TLanguageWords Words(Danish);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        EXPECT_EQ(Cell(Words.Units[N][0]),
                  Cell(Words.Units[N % 10][0]) + UnicodeString(u" og") + Cell(Words.Units[N / 10 * 10][0]))
            << "row " << N;
    }
}

TEST(DanishWordsTest, HundredsFollowedAddOgToHundreds)
{
    const TLanguageWords Words(Danish);
    for (int H = 1; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0]) + UnicodeString(u" og"))
            << "row " << H;
}

// Every word begins with exactly one blank and ends without one; columns 1 and 2 stay empty.
TEST(DanishWordsTest, EveryWordHasOneLeadingBlankInColumnZeroOnly)
{
    const TLanguageWords Words(Danish);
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
