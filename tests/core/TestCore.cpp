// The text type and the number conversions under the spellers.
#include "Conversions.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

// Positions here are 1-based: character 1 is 'o' and "two" starts at 5. Pos can therefore use 0
// for "not found", as it does for 'x'.
TEST(UnicodeStringTest, OneBasedOperations)
{
    UnicodeString Text(u"one two three");
    EXPECT_EQ(Text.Length(), 13);
    EXPECT_EQ(Text[1], u'o');
    EXPECT_EQ(Text.Pos(u"two"), 5);
    EXPECT_EQ(Text.Pos(u'x'), 0);
    EXPECT_EQ(Text.SubString(5, 3), UnicodeString(u"two"));
    // SubString limits a count that runs past the end: 100 characters from position 11 give only
    // "ree". A start one past the 13th character gives the empty string.
    EXPECT_EQ(Text.SubString(11, 100), UnicodeString(u"ree"));
    EXPECT_EQ(Text.SubString(14, 1), UnicodeString());
    // Each of these calls works on a fresh copy, so Text is the same for every line. Delete(4, 4)
    // removes positions 4 to 7, the blank and "two", which leaves "one" followed by " three". A
    // start of 0 lies outside the 1-based range.
    EXPECT_EQ(UnicodeString(Text).Delete(4, 4), UnicodeString(u"one three"));
    EXPECT_EQ(UnicodeString(Text).Delete(0, 4), Text); // outside the text: unchanged
    // Insert places the new text so that it begins at the given position: "b" at 2 turns "ac" into
    // "abc".
    EXPECT_EQ(UnicodeString(u"ac").Insert(u"b", 2), UnicodeString(u"abc"));
}

TEST(UnicodeStringTest, TrimsBlanksAndControlCharacters)
{
    // Only the ends are cut. TrimLeft keeps the trailing blank, U+0001 and blank, and TrimRight
    // keeps the leading blank, tab, CR and LF. Trim removes both ends and keeps the single blank
    // between x and y.
    const UnicodeString Text(u" \t\r\n x y \x01 ");
    EXPECT_EQ(Text.Trim(), UnicodeString(u"x y"));
    EXPECT_EQ(Text.TrimLeft(), UnicodeString(u"x y \x01 "));
    EXPECT_EQ(Text.TrimRight(), UnicodeString(u" \t\r\n x y"));
    EXPECT_EQ(UnicodeString(u"\u00A0x").Trim(), UnicodeString(u"\u00A0x")); // no-break space is not trimmed
}

TEST(UnicodeStringTest, Utf8RoundTrip)
{
    // The text mixes Cyrillic with a combining accent, a CJK character, a character stored as a
    // surrogate pair, and Devanagari with a combining sign. Together they make the round trip pass
    // through UTF-8 sequences of two, three and four bytes.
    const UnicodeString Text(u"ты\u0301сяча 壹 \U0001F600 हज\u093Cार");
    EXPECT_EQ(UnicodeString::FromUtf8(Text.ToUtf8()), Text);
    // A lone high surrogate has no code point of its own. ToUtf8 writes the replacement character
    // for it rather than dropping the unit.
    EXPECT_EQ(UnicodeString(std::u16string(1, u'\xD800')).ToUtf8(), "\xEF\xBF\xBD"); // lone surrogate
}

// Settings files come from disk in UTF-8: a malformed sequence reads as one replacement character,
// never as a code point it does not encode, and the text after it is kept.
struct TMalformedUtf8Case
{
    // Name is only the row's label. PrintTo and the generator in the instantiation both print it,
    // so it must be usable as a test name and must be unique.
    const char* Name;
    const char* Bytes;
    // Expected holds one U+FFFD for each malformed sequence, with the characters around it kept as
    // they were.
    const char16_t* Expected;
};

void PrintTo(const TMalformedUtf8Case& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// Most rows put the bad bytes between 'a' and 'z', so each row also checks that reading resumes
// after the bad sequence. LeadByteBeyondFourBytes expects five replacements for its five bytes,
// one each. The Cut rows end the input inside a sequence and expect a single replacement for the
// partial bytes. The last two rows are the valid limits on either side, which must be kept.
constexpr TMalformedUtf8Case MalformedUtf8Cases[] = {
    {"ByteNeverInUtf8", "a\xFFz", u"a\uFFFDz"},
    {"LoneContinuationByte", "a\x80z", u"a\uFFFDz"},
    {"OverlongSlash", "a\xC0\xAFz", u"a\uFFFDz"},
    {"OverlongNulInTwoBytes", "a\xC0\x80z", u"a\uFFFDz"},
    {"OverlongInThreeBytes", "a\xE0\x80\xAFz", u"a\uFFFDz"},
    {"OverlongInFourBytes", "a\xF0\x82\x82\xACz", u"a\uFFFDz"},
    {"EncodedHighSurrogate", "a\xED\xA0\x80z", u"a\uFFFDz"},
    {"EncodedLowSurrogate", "a\xED\xBF\xBFz", u"a\uFFFDz"},
    {"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD"},
    {"AboveU10FFFF", "a\xF4\x90\x80\x80z", u"a\uFFFDz"},
    {"LeadByteBeyondFourBytes", "a\xF8\x88\x80\x80\x80z", u"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz"},
    {"CutAtTheEnd", "a\xE2\x82", u"a\uFFFD"},
    {"CutFourByteSequenceAtTheEnd", "a\xF0\x9F\x98", u"a\uFFFD"},
    {"CutBeforeAnAsciiCharacter", "\xE2\x82z", u"\uFFFDz"},
    {"LargestCodePointKept", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"LastBeforeSurrogatesKept", "\xED\x9F\xBF", u"\uD7FF"},
};

class MalformedUtf8Test : public ::testing::TestWithParam<TMalformedUtf8Case>
{
};

TEST_P(MalformedUtf8Test, ReadsAsReplacementCharacter)
{
    // Comparing with a UnicodeString built from Expected checks every unit, so an extra or missing
    // replacement character fails the row.
    EXPECT_EQ(UnicodeString::FromUtf8(GetParam().Bytes), UnicodeString(GetParam().Expected));
}

// The generator names each instantiated test after its row's Name, so a failure reports the
// malformed case directly.
INSTANTIATE_TEST_SUITE_P(Rows, MalformedUtf8Test, ::testing::ValuesIn(MalformedUtf8Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TParseCase
{
    const char16_t* Text;
    long double Value;
    // Stop is how many characters ParseExtended read, which is also the index where it stopped.
    size_t Stop;
    const char* Name;
};

class ParseExtendedTest : public ::testing::TestWithParam<TParseCase>
{
};

TEST_P(ParseExtendedTest, ReadsDecimalSyntaxOnly)
{
    // Stop starts at 99, which no row expects. A parse that never sets Stop therefore fails
    // instead of passing on a leftover value.
    size_t Stop = 99;
    const long double Value = ParseExtended(GetParam().Text, Stop);
    EXPECT_EQ(Stop, GetParam().Stop);
    // The long doubles are compared exactly. The rows use values such as 12.75 and 0.5, which a
    // correct decimal reading gives with no rounding.
    EXPECT_EQ(Value, GetParam().Value);
}

// Reading stops at the first character that cannot continue a decimal number and returns what it
// has so far. "1e" stops after the 1 because its exponent has no digits, and "0x10" reads the 0
// and stops at the x. A text with no number at the start ("-", ".", " 5", "inf") gives 0 with Stop
// 0. The comma is never a decimal point.
constexpr TParseCase ParseCases[] = {
    {u"", 0, 0, "EmptyReadsZero"},
    {u"1234", 1234, 4, "Integer"},
    {u"-5", -5, 2, "Negative"},
    {u"+5", 5, 2, "PlusSign"},
    {u"12.75", 12.75L, 5, "Fraction"},
    {u".5", 0.5L, 2, "LeadingPoint"},
    {u"12.", 12, 3, "TrailingPoint"},
    {u"1e3", 1000, 3, "Exponent"},
    {u"1e", 1, 1, "IncompleteExponent"},
    {u"12abc", 12, 2, "StopsAtLetters"},
    {u"1,5", 1, 1, "CommaIsNoPoint"},
    {u" 5", 0, 0, "NoLeadingBlanks"},
    {u"inf", 0, 0, "NoInfinity"},
    {u"nan", 0, 0, "NoNan"},
    {u"0x10", 0, 1, "NoHexadecimal"},
    {u"-", 0, 0, "SignAlone"},
    {u".", 0, 0, "PointAlone"},
    {u"\"abc\"", 0, 0, "Quote"},
    {u"999999999999999999", 999999999999999999.0L, 18, "EighteenDigits"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ParseExtendedTest, ::testing::ValuesIn(ParseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ConversionsTest, TruncatesTowardZeroAndFlagsOverflow)
{
    // Min is the mark for a value out of range. Anything beyond int64's range, infinity included,
    // truncates to it and not to the nearest limit.
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(TruncToInt64(12.7L), 12);
    EXPECT_EQ(TruncToInt64(-12.7L), -12);
    EXPECT_EQ(TruncToInt64(9223372036854775807.0L), 9223372036854775807);
    // 2^63 is one past the largest int64, so it already gives Min. On the next line -2^63 gives
    // Min as well, in that case as its true value.
    EXPECT_EQ(TruncToInt64(9223372036854775808.0L), Min);
    EXPECT_EQ(TruncToInt64(-9223372036854775808.0L), Min);
    EXPECT_EQ(TruncToInt64(1e300L), Min);
    EXPECT_EQ(TruncToInt64(-std::numeric_limits<long double>::infinity()), Min);
    size_t Stop;
    // An exponent far beyond long double's range reads as a value that truncates to Min, and a far
    // negative one reads as zero.
    EXPECT_EQ(TruncToInt64(ParseExtended(u"1e99999", Stop)), Min);
    EXPECT_EQ(ParseExtended(u"1e-99999", Stop), 0.0L);
}

TEST(ConversionsTest, WholeTextToIntegerWithDefault)
{
    // The text is taken whole or not at all. A point, an exponent, a value past int64, an empty
    // text or letters each give the default.
    EXPECT_EQ(StrToInt64Def(u"1234", 7), 1234);
    EXPECT_EQ(StrToInt64Def(u"-9223372036854775808", 7), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64Def(u"9223372036854775808", 7), 7);
    EXPECT_EQ(StrToInt64Def(u"12.5", 7), 7);
    EXPECT_EQ(StrToInt64Def(u"", 7), 7);
    EXPECT_EQ(StrToInt64Def(u"abc", 0), 0);
    EXPECT_EQ(StrToInt64Def(u"1e3", 0), 0);
    // Unlike ParseExtended, the integer readers accept hexadecimal after 0x or $ and skip a
    // leading blank.
    EXPECT_EQ(StrToIntDef(u"0xFF", 0), 255);
    EXPECT_EQ(StrToIntDef(u"$ff", 0), 255);
    EXPECT_EQ(StrToIntDef(u"2147483648", -1), -1);
    EXPECT_EQ(StrToIntDef(u" 42", 0), 42);
    EXPECT_EQ(IntToStr(-1234), UnicodeString(u"-1234"));
}

TEST(ConversionsTest, BeyondLongDoubleTheDecimalOrderDecides)
{
    size_t Stop;
    // Huge is 1 followed by 5000 zeros with an exponent of -10. Tiny has its 1 after 5000 zeros
    // following the point, with an exponent of +10. The exponent cannot bring either value back in
    // range, so Huge reads as infinity with its sign and Tiny as zero. Stop still counts every
    // character of either text.
    const std::u16string Huge = u"1" + std::u16string(5000, u'0') + u"e-10";
    const std::u16string Tiny = u"0." + std::u16string(5000, u'0') + u"1e+10";
    EXPECT_EQ(ParseExtended(Huge, Stop), std::numeric_limits<long double>::infinity());
    EXPECT_EQ(Stop, Huge.size());
    EXPECT_EQ(ParseExtended(u"-" + Huge, Stop), -std::numeric_limits<long double>::infinity());
    EXPECT_EQ(ParseExtended(Tiny, Stop), 0.0L);
    EXPECT_EQ(Stop, Tiny.size());
}
