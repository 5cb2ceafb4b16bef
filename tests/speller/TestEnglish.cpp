// English (GB) and English (US): the words and the rules that build their rows.
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

namespace
{
constexpr int GB = 5, US = 6;

struct TEnglishCase
{
    int Language;
    const char16_t* Number;
    const char16_t* Words;
    const char* Name;
};

class EnglishTest : public ::testing::TestWithParam<TEnglishCase>
{
};

TEST_P(EnglishTest, SpellsInEveryGender)
{
    for (int Gender = 0; Gender < 3; ++Gender)
    {
        TTestSpeller Speller(GetParam().Language, Gender);
        EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words)) << "gender " << Gender;
    }
}

constexpr TEnglishCase EnglishCases[] = {
    {US, u"1234567", u"one million two hundred thirty-four thousand five hundred sixty-seven", "US_1234567"},
    {US, u"1,234,567", u"one million two hundred thirty-four thousand five hundred sixty-seven", "US_Grouped"},
    {US, u"-5", u"minus five", "US_Minus5"},
    {GB, u"101", u"one hundred and one", "GB_101"},
    {US, u"101", u"one hundred one", "US_101"},
    {GB, u"100", u"one hundred", "GB_100_ExactHundred"},
    {GB, u"1234", u"one thousand two hundred and thirty four", "GB_1234"},
    {US, u"1234", u"one thousand two hundred thirty-four", "US_1234"},
    {GB, u"1", u"one", "GB_1"},
    {GB, u"1000", u"one thousand", "GB_1000"},
    {GB, u"1000000", u"one million", "GB_Million"},
    {GB, u"1000000000", u"one billion", "GB_Billion"},
    {GB, u"1000000000000", u"one trillion", "GB_Trillion"},
    {GB, u"2000000", u"two million", "GB_TwoMillion"},
    {GB, u"1000001", u"one million one", "GB_ZeroGroupsSkipped"},
    {US, u"999999999999999",
     u"nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million nine "
     u"hundred ninety-nine thousand nine hundred ninety-nine",
     "US_Largest"},
    {US, u"-999999999999999",
     u"minus nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million "
     u"nine hundred ninety-nine thousand nine hundred ninety-nine",
     "US_LargestNegative"},
    {GB, u"0", u"zero", "GB_Zero"},
    {GB, u"-0", u"zero", "GB_MinusZeroHasNoMinus"},
    {GB, u"000", u"zero", "GB_LeadingZeros"},
    {GB, u"", u"zero", "GB_EmptyReadsZero"},
    {GB, u"1000000000000000", u"(out of range)", "GB_TenToTheFifteen"},
    {GB, u"-1000000000000000", u"(out of range)", "GB_MinusTenToTheFifteen"},
    {GB, u"-9223372036854775808", u"(out of range)", "GB_MostNegative64Bit"},
    {GB, u"99999999999999999999999", u"(out of range)", "GB_Beyond64Bit"},
    {GB, u"12abc", u"(\"\"abc\"\" is not a valid number)\r\n", "GB_Letters"},
};
INSTANTIATE_TEST_SUITE_P(Words, EnglishTest, ::testing::ValuesIn(EnglishCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(EnglishTablesTest, RowsFollowTheirRules)
{
    const TLanguageWords GBWords(GB), USWords(US);
    EXPECT_EQ(GBWords.Units[21][0].View(), u" twenty one");
    EXPECT_EQ(GBWords.Units[58][0].View(), u" fifty eight");
    EXPECT_EQ(USWords.Units[58][0].View(), u" fifty-eight");
    EXPECT_EQ(USWords.Units[99][0].View(), u" ninety-nine");
    EXPECT_EQ(GBWords.HundredsFollowed[2][0].View(), u" two hundred and");
    EXPECT_EQ(USWords.HundredsFollowed[2][0].View(), u" two hundred");
    for (int N = 1; N < 100; ++N)
    {
        // The two languages differ only off the tens from 21 up, by blank against hyphen.
        const bool Compound = N > 20 && N % 10 != 0;
        std::u16string Expected(GBWords.Units[N][0].View());
        if (Compound)
            Expected[Expected.rfind(u' ')] = u'-';
        EXPECT_EQ(USWords.Units[N][0].View(), Expected) << N;
        EXPECT_TRUE(GBWords.Units[N][1].IsEmpty() && GBWords.Units[N][2].IsEmpty()) << N;
    }
}

TEST(EnglishTablesTest, SharedTablesAreOneTable)
{
    const auto* GBData = LanguageData(GB);
    const auto* USData = LanguageData(US);
    EXPECT_EQ(GBData->Hundreds, USData->Hundreds);
    EXPECT_EQ(USData->Hundreds, USData->HundredsFollowed);
    EXPECT_NE(GBData->Hundreds, GBData->HundredsFollowed);
    EXPECT_EQ(GBData->OneScale, USData->OneScale);
    EXPECT_EQ(GBData->Scales, USData->Scales);
    EXPECT_NE(GBData->Units, USData->Units);
}
} // namespace
