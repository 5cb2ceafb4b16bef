// Czech and Russian forms after a count: one, few, many.
#include "PrintTo.h"
#include "TestSpeller.h"

#include <gtest/gtest.h>

namespace
{
// Counts ending in 1 are One and counts ending in 2 to 4 are Few, except when the last two digits
// are 11 to 14. Those are Many, like 0, like endings 5 to 9, and like the negative counts here, so
// -1 and -21 are Many too.
TEST(PluralFormsTest, CategoryOfACount)
{
    for (const int N : {1, 21, 101, 1001})
        EXPECT_EQ(PluralCategory(N), TPluralCategory::One) << N;
    for (const int N : {2, 3, 4, 22, 104})
        EXPECT_EQ(PluralCategory(N), TPluralCategory::Few) << N;
    for (const int N : {0, 5, 11, 12, 14, 19, 20, 111, 112, -1, -2, -21})
        EXPECT_EQ(PluralCategory(N), TPluralCategory::Many) << N;
}

// The first argument picks the scale, 1 for thousands up to 4; 0 and 5 give an empty word. The
// count picks the form by its category: 22 gives the Few form " miliardy" and 104 gives the Few
// form " миллиа́рда".
TEST(PluralFormsTest, ScaleWords)
{
    TTestSpeller Speller;
    EXPECT_EQ(Speller.CzechScaleWord(1, 1), UnicodeString(u" tisíc"));
    EXPECT_EQ(Speller.CzechScaleWord(1, 3), UnicodeString(u" tisíce"));
    EXPECT_EQ(Speller.CzechScaleWord(1, 5), UnicodeString(u" tisíc"));
    EXPECT_EQ(Speller.CzechScaleWord(2, 0), UnicodeString(u" miliónů"));
    EXPECT_EQ(Speller.CzechScaleWord(3, 22), UnicodeString(u" miliardy"));
    EXPECT_EQ(Speller.CzechScaleWord(4, 21), UnicodeString(u" bilion"));
    EXPECT_EQ(Speller.CzechScaleWord(0, 5), UnicodeString());
    EXPECT_EQ(Speller.CzechScaleWord(5, 5), UnicodeString());
    EXPECT_EQ(Speller.RussianScaleWord(1, 1), UnicodeString(u" ты\u0301сяча"));
    EXPECT_EQ(Speller.RussianScaleWord(1, 2), UnicodeString(u" ты\u0301сячи"));
    EXPECT_EQ(Speller.RussianScaleWord(1, 11), UnicodeString(u" ты\u0301сяч"));
    EXPECT_EQ(Speller.RussianScaleWord(2, 0), UnicodeString(u" миллио\u0301нов"));
    EXPECT_EQ(Speller.RussianScaleWord(3, 104), UnicodeString(u" миллиа\u0301рда"));
    EXPECT_EQ(Speller.RussianScaleWord(4, 1), UnicodeString(u" триллио\u0301н"));
}

struct TNounCase
{
    const char16_t* Count;
    const char16_t *Koruna, *Haler, *Ruble, *Kopek;
    const char* Name;
};

class NounFormsTest : public ::testing::TestWithParam<TNounCase>
{
};

// Each row gets a fresh TTestSpeller, and all four noun functions receive the same count text.
TEST_P(NounFormsTest, FormOfEachNoun)
{
    const auto& Case = GetParam();
    TTestSpeller Speller;
    EXPECT_EQ(Speller.CzechKorunaWord(Case.Count), UnicodeString(Case.Koruna));
    EXPECT_EQ(Speller.CzechHalerWord(Case.Count), UnicodeString(Case.Haler));
    EXPECT_EQ(Speller.RussianRubleWord(Case.Count), UnicodeString(Case.Ruble));
    EXPECT_EQ(Speller.RussianKopekWord(Case.Count), UnicodeString(Case.Kopek));
}

// Counts are texts: "abc" reads as 0 and "05" reads as 5. Zero and negatives do not get the form
// PluralCategory gives them. "0" and "-3" both give the One forms of koruna, ruble and kopek,
// while zero takes the Few form of haléř.
constexpr TNounCase NounCases[] = {
    {u"0", u" koruna česká", u" haléře", u" рубль", u" копейка", "ZeroHalerTakesFew"},
    {u"1", u" koruna česká", u" haléř", u" рубль", u" копейка", "One"},
    {u"-3", u" koruna česká", u" haléř", u" рубль", u" копейка", "NegativeTakesOne"},
    {u"2", u" koruny české", u" haléře", u" рубля\u0301", u" копейки", "Few"},
    {u"11", u" korun českých", u" haléřů", u" рубле\u0301й", u" копеек", "Teen"},
    {u"25", u" korun českých", u" haléřů", u" рубле\u0301й", u" копеек", "Many"},
    {u"21", u" koruna česká", u" haléř", u" рубль", u" копейка", "TwentyOne"},
    {u"abc", u" koruna česká", u" haléře", u" рубль", u" копейка", "NotANumberCountsAsZero"},
    {u"05", u" korun českých", u" haléřů", u" рубле\u0301й", u" копеек", "LeadingZero"},
};
// A local lambda names each instance by its Name field.
INSTANTIATE_TEST_SUITE_P(Counts, NounFormsTest, ::testing::ValuesIn(NounCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });
} // namespace
