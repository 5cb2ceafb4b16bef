// The number-text rules shared by the typed number, the amount echo and the list texts: the echo
// grouping, the thousand-separator placement, and the number tokens of a list text.
#include "NumberText.h"
#include "PrintTo.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One GroupDigits row: the digits, the separator to insert, the expected echo, and the instance
// name that CaseName reads.
struct TGroupCase
{
    const char16_t* Number;
    char16_t Separator;
    const char16_t* Echo;
    const char* Name;
};

class GroupDigitsTest : public ::testing::TestWithParam<TGroupCase>
{
};

TEST_P(GroupDigitsTest, Echo)
{
    const TGroupCase& Case = GetParam();
    // The expected echo is wrapped in UnicodeString so that text is compared, not pointers.
    EXPECT_EQ(GroupDigits(Case.Number, Case.Separator), UnicodeString(Case.Echo));
}

// Groups run in threes from the right and stop after four separators, so sixteen digits leave four
// in the leftmost group. A leading '-' stays outside the groups, while '+' counts as a digit and
// gives "+,123". A '\0' separator inserts nothing.
constexpr TGroupCase GroupCases[] = {
    {u"", u',', u"", "EmptyStaysEmpty"},
    {u"123", u',', u"123", "ThreeDigitsUngrouped"},
    {u"1234", u',', u"1,234", "FourDigitsOneSeparator"},
    {u"1234567", u'.', u"1.234.567", "SevenDigitsTwoSeparators"},
    {u"123456789012", u',', u"123,456,789,012", "TwelveDigitsThreeSeparators"},
    {u"1234567890123", u',', u"1,234,567,890,123", "ThirteenDigitsFourSeparators"},
    {u"1234567890123456", u',', u"1234,567,890,123,456", "NeverMoreThanFourSeparators"},
    {u"-1234", u',', u"-1,234", "MinusSignOutsideTheGroups"},
    {u"-123", u',', u"-123", "MinusSignNotCounted"},
    {u"+123", u',', u"+,123", "PlusSignCounted"},
    {u"1234567", u' ', u"1 234 567", "BlankSeparator"},
    {u"1234567", u'\0', u"1234567", "NoSeparatorGroupsNothing"},
};
INSTANTIATE_TEST_SUITE_P(Cases, GroupDigitsTest, ::testing::ValuesIn(GroupCases), CaseName<TGroupCase>);

struct TPlacementCase
{
    const char16_t* Text;
    char16_t Separator;
    bool Placed;
    const char* Name;
};

class ThousandSeparatorsPlacedTest : public ::testing::TestWithParam<TPlacementCase>
{
};

TEST_P(ThousandSeparatorsPlacedTest, Rule)
{
    const TPlacementCase& Case = GetParam();
    EXPECT_EQ(ThousandSeparatorsPlaced(Case.Text, Case.Separator), Case.Placed);
}

// A text passes when every separator, up to the eleventh, has exactly three characters after it
// before the next separator or the end. A leading separator passes and a trailing one fails. A
// blank separator with nothing after it fails like any other.
constexpr TPlacementCase PlacementCases[] = {
    {u"", u',', true, "EmptyText"},
    {u"1234", u',', true, "NoSeparator"},
    {u"1,234,567", u',', true, "ThreeAndSevenAfter"},
    {u",123", u',', true, "LeadingSeparatorThreeAfter"},
    {u"12,34", u',', false, "TwoAfter"},
    {u"1,2345", u',', false, "FourAfter"},
    {u"123,", u',', false, "SeparatorAtTheEnd"},
    {u"12,", u',', false, "TokenEndingWithSeparator"},
    {u"1,234,5678", u',', false, "OneMisplacedAmongPlaced"},
    {u"1,234,567,890,123,456,789,012,345,678,901,234", u',', true, "ElevenSeparatorsAllTested"},
    {u"1,234,567,890,123,456,789,012,345,678,901,23", u',', false, "EleventhSeparatorMisplaced"},
    {u"12 ", u' ', false, "BlankAfterTwelve"},
    {u"1 234 ", u' ', false, "BlankAfterGroupedNumber"},
    {u"1 234", u' ', true, "BlankSeparatorPlaced"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ThousandSeparatorsPlacedTest, ::testing::ValuesIn(PlacementCases),
                         CaseName<TPlacementCase>);

// DecimalInNumbers says whether the decimal separator may sit inside a number. Tokens lists the
// expected tokens in order.
struct TTokenCase
{
    const char16_t* Text;
    char16_t Thousand, Decimal;
    bool DecimalInNumbers;
    const char16_t* Tokens; // joined by '/'
    const char* Name;
};

class NumberTokensTest : public ::testing::TestWithParam<TTokenCase>
{
};

TEST_P(NumberTokensTest, Scan)
{
    const TTokenCase& Case = GetParam();
    std::u16string Joined;
    // A '/' goes only between tokens, so an empty expected string means no token was found at all.
    for (const std::u16string_view Token : NumberTokens(Case.Text, Case.Thousand, Case.Decimal, Case.DecimalInNumbers))
    {
        if (!Joined.empty())
            Joined += u'/';
        Joined += Token;
    }
    EXPECT_EQ(UnicodeString(Joined), UnicodeString(Case.Tokens));
}

// Tokens start only at an ASCII digit, so a leading '-' and any separators met before a digit are
// skipped. A separator right after a digit stays in the token, as in "12,", and a line break ends
// the token. With DecimalInNumbers false, the decimal separator splits "3.14" into two tokens. A
// blank used as thousand separator is kept after the digits, as in "12 ".
constexpr TTokenCase TokenCases[] = {
    // Integers page, ',' and '.'.
    {u"Order 2023: 1,234,567 units, 12,34 and 5.", u',', u'.', false, u"2023/1,234,567/12,34/5", "OrderLine"},
    {u"12, 13", u',', u'.', false, u"12,/13", "TokenEndsWithSeparator"},
    {u"-5", u',', u'.', false, u"5", "MinusSignNoNumberCharacter"},
    {u"3.14", u',', u'.', false, u"3/14", "DecimalSeparatorEndsTokenOnIntegersPage"},
    {u"., ,.5", u',', u'.', false, u"5", "SeparatorsSkippedWhileNoneOpen"},
    {u"no digits, here.", u',', u'.', false, u"", "TextWithoutDigits"},
    {u"", u',', u'.', false, u"", "EmptyText"},
    {u"12\r\n34\n56\r78", u',', u'.', false, u"12/34/56/78", "EveryLineBreakEndsTokens"},
    {u"1,234\r\none thousand two hundred thirty-four\r\n\r\n", u',', u'.', false, u"1,234", "WordsLinesGiveNoTokens"},
    {u"\u0663\u0664 \uFF15", u',', u'.', false, u"", "OnlyAsciiDigits"},
    // Currency page, '.' and ','.
    {u"Total: 1.234,50 EUR, paid 12,5", u'.', u',', true, u"1.234,50/12,5", "AmountsLine"},
    {u"-5,00", u'.', u',', true, u"5,00", "MinusSignNotInTheAmount"},
    {u"12, and 12. and", u'.', u',', true, u"12,/12.", "AmountsEndingWithSeparators"},
    // The blank as thousand separator.
    {u"12 apples", u' ', u',', true, u"12 ", "BlankAfterNumberJoinsIt"},
    {u"1 234 apples", u' ', u',', true, u"1 234 ", "BlankAfterGroupedNumberJoinsIt"},
    {u"  1 234", u' ', u',', true, u"1 234", "LeadingBlanksSkippedAndLineEndCloses"},
};
INSTANTIATE_TEST_SUITE_P(Cases, NumberTokensTest, ::testing::ValuesIn(TokenCases), CaseName<TTokenCase>);

// The tokens are views into the caller's text, not copies. The one token of "a 12 b" starts two
// characters in, so the text must outlive the tokens.
TEST(NumberTokensTest, ViewsPointIntoTheText)
{
    const std::u16string_view Text = u"a 12 b";
    const auto Tokens = NumberTokens(Text, u',', u'.', false);
    ASSERT_EQ(Tokens.size(), 1U);
    EXPECT_EQ(Tokens[0].data(), Text.data() + 2);
}

struct TCharacterCase
{
    char16_t Ch;
    bool DecimalInNumbers;
    bool Number;
    const char* Name;
};

class IsNumberCharacterTest : public ::testing::TestWithParam<TCharacterCase>
{
};

// The user's separators are ',' (thousand) and '.' (decimal).
TEST_P(IsNumberCharacterTest, Character)
{
    const TCharacterCase& Case = GetParam();
    EXPECT_EQ(IsNumberCharacter(Case.Ch, u',', u'.', Case.DecimalInNumbers), Case.Number);
}

// Only the decimal separator changes with DecimalInNumbers. Digits and the thousand separator
// count either way, while the minus sign, letters and non-ASCII digits never do.
constexpr TCharacterCase CharacterCases[] = {
    {u'.', false, false, "DecimalOnIntegersPage"},
    {u'.', true, true, "DecimalOnCurrencyPage"},
    {u'7', false, true, "Digit"},
    {u',', false, true, "ThousandSeparator"},
    {u'-', true, false, "MinusSign"},
    {u'a', true, false, "Letter"},
    {u'\u0663', true, false, "ArabicIndicDigit"},
};
INSTANTIATE_TEST_SUITE_P(Cases, IsNumberCharacterTest, ::testing::ValuesIn(CharacterCases), CaseName<TCharacterCase>);

// With one character in all three roles, the flag decides. When it is false, ';' ends a number as
// the decimal separator even though it is also the thousand separator.
TEST(IsNumberCharacterTest, SeparatorsAlikeEndNumbersOnIntegersPage)
{
    EXPECT_FALSE(IsNumberCharacter(u';', u';', u';', false));
    EXPECT_TRUE(IsNumberCharacter(u';', u';', u';', true));
}
} // namespace
