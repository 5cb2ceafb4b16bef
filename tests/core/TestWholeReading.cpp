// The one reading of an integer's text and the one trimming, which every reader of numbers and
// settings shares.
#include "Conversions.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
struct TWholeCase
{
    // Read says whether ReadWhole gives a value at all. The other fields are checked only when it
    // does.
    const char* Name;
    const char16_t* Text;
    bool Read;
    bool Negative;
    bool Hexadecimal;
    std::uint64_t Magnitude;
};

void PrintTo(const TWholeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class WholeReadingTest : public testing::TestWithParam<TWholeCase>
{
};

TEST_P(WholeReadingTest, ReadsTheWholeTextOrNothing)
{
    const TWholeCase& Case = GetParam();
    // ReadWhole skips leading blanks but not a tab, and takes one optional sign. After that come
    // decimal digits, or hexadecimal digits after $, 0x or 0X, and nothing may follow. The
    // magnitude must fit in 64 unsigned bits: 18446744073709551615 reads and one more does not.
    // Leading zeros do not count toward that limit, and only ASCII digits count. The sign is kept
    // apart from the magnitude, so "-0000" is negative with magnitude 0.
    const auto Reading = ReadWhole(Case.Text);
    // ASSERT ends the test when presence differs, so the field checks never run against an empty
    // result.
    ASSERT_EQ(Reading.has_value(), Case.Read);
    if (!Reading)
        return;
    EXPECT_EQ(Reading->Negative, Case.Negative);
    EXPECT_EQ(Reading->Hexadecimal, Case.Hexadecimal);
    EXPECT_EQ(Reading->Magnitude, Case.Magnitude);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, WholeReadingTest, testing::Values(
    TWholeCase{"Decimal", u"1234", true, false, false, 1234},
    TWholeCase{"BlanksAndSign", u"  -17", true, true, false, 17},
    TWholeCase{"PlusSign", u"+5", true, false, false, 5},
    TWholeCase{"DollarHexadecimal", u"$ff", true, false, true, 255},
    TWholeCase{"ZeroXHexadecimal", u"-0XFF000005", true, true, true, 0xFF000005u},
    TWholeCase{"LargestMagnitude", u"18446744073709551615", true, false, false, 18446744073709551615u},
    TWholeCase{"BeyondSixtyFourBits", u"18446744073709551616", false, false, false, 0},
    TWholeCase{"LongRunOfLeadingZeros", u"000000000000000000000000000042", true, false, false, 42},
    TWholeCase{"ZerosAlone", u"-0000", true, true, false, 0},
    TWholeCase{"LongTextWithJunkAtItsEnd", u"1234567890123456789012345x", false, false, false, 0},
    TWholeCase{"SixteenHexadecimalDigits", u"$FFFFFFFFFFFFFFFF", true, false, true, 18446744073709551615u},
    TWholeCase{"SeventeenHexadecimalDigits", u"0x10000000000000000", false, false, false, 0},
    TWholeCase{"PrefixWithoutDigits", u"0x", false, false, false, 0},
    TWholeCase{"SignAlone", u"-", false, false, false, 0},
    TWholeCase{"Empty", u"", false, false, false, 0},
    TWholeCase{"TrailingBlank", u"12 ", false, false, false, 0},
    TWholeCase{"TwoSigns", u"--5", false, false, false, 0},
    TWholeCase{"HexadecimalDigitWithoutPrefix", u"1f", false, false, false, 0},
    TWholeCase{"FullwidthDigitIsNoDigit", u"1\uFF12", false, false, false, 0},
    TWholeCase{"ArabicIndicDigitIsNoDigit", u"\u0661", false, false, false, 0},
    TWholeCase{"DecimalPoint", u"12.0", false, false, false, 0},
    TWholeCase{"TabIsNotSkipped", u"\t5", false, false, false, 0}));
// clang-format on

// Each type takes the magnitudes it holds, one more on the negative side.
TEST(WholeReadingTest, SignedRangesEndAtTheirLimits)
{
    // Each signed reader takes magnitudes up to its type's maximum, plus one more when the text is
    // negative.
    EXPECT_EQ(StrToInt64Def(u"9223372036854775807", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64Def(u"-9223372036854775808", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64Def(u"-9223372036854775809", 7), 7);
    // 0x8000000000000000 is 2^63, one past int64's maximum. Here a hexadecimal text does not wrap
    // round to a negative value; it gives the default.
    EXPECT_EQ(StrToInt64Def(u"0x8000000000000000", 7), 7);
    EXPECT_EQ(StrToIntDef(u"2147483647", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(StrToIntDef(u"-2147483648", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(StrToIntDef(u"-2147483649", 7), 7);
    EXPECT_EQ(StrToIntDef(u"$80000000", 7), 7);
    // With a sign before $, 2^31 is allowed because it is read as negative, giving int's minimum.
    EXPECT_EQ(StrToIntDef(u"-$80000000", 7), std::numeric_limits<int>::min());
}

TEST(TrimmingTest, BlanksAndControlCharactersGoFromTheEndsOnly)
{
    // Trimmed cuts blanks and control characters at the ends only and keeps the double blank
    // inside. A text made of nothing else trims to empty.
    EXPECT_EQ(Trimmed(u" \t\r\n x  y \x01 "), u"x  y");
    EXPECT_EQ(TrimmedLeft(u" \x1F x "), u"x ");
    EXPECT_EQ(TrimmedRight(u" x \x7F"), u" x \x7F"); // DEL is above U+0020
    EXPECT_EQ(Trimmed(u" \t \r\n"), u"");
    EXPECT_EQ(Trimmed(u"\u00A0x\u3000"), u"\u00A0x\u3000"); // wide blanks are text
}
} // namespace
