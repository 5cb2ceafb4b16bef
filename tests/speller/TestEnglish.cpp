// English (GB) and English (US): the words and the rules that build their rows.
#include "SpellingTest.h"
#include "WordData.h"

namespace
{
constexpr int GB = Language::EnglishGB, US = Language::EnglishUS;

// A number that reads the same in every gender, in one of the two variants.
struct TEnglishCase
{
    // Language picks GB or US for the case.
    const char* Name;
    int Language;
    const char16_t* Number;
    const char16_t* Words;
};

using EnglishTest = TSpellingTest<TEnglishCase>;

TEST_P(EnglishTest, SpellsInEveryGender)
{
    ExpectSpelling(GetParam().Language);
}

// Comma grouping is read as thousands separators, and -0, 000 and empty text all spell as zero.
// 10^15, its negative, the most negative 64-bit value and a 23-digit number all report out of
// range, and GB compounds take a blank where US takes a hyphen.
constexpr TEnglishCase EnglishCases[] = {
    {"US_1234567", US, u"1234567", u"one million two hundred thirty-four thousand five hundred sixty-seven"},
    {"US_Grouped", US, u"1,234,567", u"one million two hundred thirty-four thousand five hundred sixty-seven"},
    {"US_Minus5", US, u"-5", u"minus five"},
    {"GB_101", GB, u"101", u"one hundred and one"},
    {"US_101", US, u"101", u"one hundred one"},
    {"GB_100_ExactHundred", GB, u"100", u"one hundred"},
    {"GB_1234", GB, u"1234", u"one thousand two hundred and thirty four"},
    {"US_1234", US, u"1234", u"one thousand two hundred thirty-four"},
    {"GB_1", GB, u"1", u"one"},
    {"GB_1000", GB, u"1000", u"one thousand"},
    {"GB_Million", GB, u"1000000", u"one million"},
    {"GB_Billion", GB, u"1000000000", u"one billion"},
    {"GB_Trillion", GB, u"1000000000000", u"one trillion"},
    {"GB_TwoMillion", GB, u"2000000", u"two million"},
    {"GB_ZeroGroupsSkipped", GB, u"1000001", u"one million one"},
    {"US_Largest", US, u"999999999999999",
     u"nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million nine "
     u"hundred ninety-nine thousand nine hundred ninety-nine"},
    {"US_LargestNegative", US, u"-999999999999999",
     u"minus nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million "
     u"nine hundred ninety-nine thousand nine hundred ninety-nine"},
    {"GB_Zero", GB, u"0", u"zero"},
    {"GB_MinusZeroHasNoMinus", GB, u"-0", u"zero"},
    {"GB_LeadingZeros", GB, u"000", u"zero"},
    {"GB_EmptyReadsZero", GB, u"", u"zero"},
    {"GB_TenToTheFifteen", GB, u"1000000000000000", u"(out of range)"},
    {"GB_MinusTenToTheFifteen", GB, u"-1000000000000000", u"(out of range)"},
    {"GB_MostNegative64Bit", GB, u"-9223372036854775808", u"(out of range)"},
    {"GB_Beyond64Bit", GB, u"99999999999999999999999", u"(out of range)"},
    {"GB_Letters", GB, u"12abc", u"(\"\"abc\"\" is not a valid number)\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Words, EnglishTest, ::testing::ValuesIn(EnglishCases), CaseName<TEnglishCase>);

// GB and US differ off the tens from 21 up, by blank against hyphen, and in the hundreds followed by more.
TEST(EnglishTablesTest, CompoundRowsDifferByBlankAndHyphen)
{
    // Row 17 and the round tens read alike in both variants; from 21 up GB joins with a blank and
    // US with a hyphen.
    const TLanguageWords GBWords(GB), USWords(US);
    EXPECT_EQ(GBWords.Units[21][0].View(), u" twenty one");
    EXPECT_EQ(USWords.Units[21][0].View(), u" twenty-one");
    EXPECT_EQ(GBWords.Units[58][0].View(), u" fifty eight");
    EXPECT_EQ(USWords.Units[58][0].View(), u" fifty-eight");
    EXPECT_EQ(USWords.Units[99][0].View(), u" ninety-nine");
    EXPECT_EQ(GBWords.Units[40][0].View(), u" forty");
    EXPECT_EQ(USWords.Units[40][0].View(), u" forty");
    EXPECT_EQ(GBWords.Units[17][0].View(), u" seventeen");
    EXPECT_EQ(USWords.Units[17][0].View(), u" seventeen");
    // Only GB's followed-hundreds cells carry " and", giving "one hundred and one" against the US
    // "one hundred one".
    EXPECT_EQ(GBWords.HundredsFollowed[2][0].View(), u" two hundred and");
    EXPECT_EQ(USWords.HundredsFollowed[2][0].View(), u" two hundred");
}

TEST(EnglishTablesTest, SharedTablesAreOneTable)
{
    const auto* GBData = LanguageData(GB);
    const auto* USData = LanguageData(US);
    // The pointers show which tables are shared. Hundreds, OneScale and Scales are one table for
    // both variants, and US uses its hundreds table for followed hundreds as well. Units and GB's
    // followed hundreds stand apart, so editing a shared table changes both variants.
    EXPECT_EQ(GBData->Hundreds, USData->Hundreds);
    EXPECT_EQ(USData->Hundreds, USData->HundredsFollowed);
    EXPECT_NE(GBData->Hundreds, GBData->HundredsFollowed);
    EXPECT_EQ(GBData->OneScale, USData->OneScale);
    EXPECT_EQ(GBData->Scales, USData->Scales);
    EXPECT_NE(GBData->Units, USData->Units);
}
} // namespace
