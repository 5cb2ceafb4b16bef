// Cleaning of number text and the general speller's answers to odd input.
#include "PrintTo.h"
#include "TestSpeller.h"

#include <gtest/gtest.h>

namespace
{
// The exact note text CleanNumber sets for a number it reads but flags, such as a fraction, an
// exponent or a value beyond 64 bits.
const UnicodeString ThousandNote(u"*** Check your \"Thousand separator\"");

// One input text, the thousand and decimal separators to clean it under, the text expected
// afterwards, and whether the note must be set.
struct TCleanCase
{
    const char16_t* Text;
    char16_t Thousand, Decimal;
    const char16_t* Cleaned;
    bool Note;
    const char* Name;
};

class CleanNumberTest : public ::testing::TestWithParam<TCleanCase>
{
};

TEST_P(CleanNumberTest, CleansInPlace)
{
    const auto& Case = GetParam();
    TTestSpeller Speller(Language::EnglishUS, Gender::Masculine, Case.Thousand, Case.Decimal);
    UnicodeString Text(Case.Text);
    const UnicodeString& Result = Speller.CleanNumber(Text);
    // The result must be the very object passed in, so the clean works in place.
    EXPECT_EQ(&Result, &Text);
    EXPECT_EQ(Text, UnicodeString(Case.Cleaned));
    // A case without a note expects Note to stay empty.
    EXPECT_EQ(Speller.Note, Case.Note ? ThousandNote : UnicodeString());
}

// Separators and blanks go, while a fraction or exponent is kept and noted. When the read stops at
// a character it cannot take, the text from that character on is left wrapped in double quotes, so
// "12abc" leaves abc in quotes.
constexpr TCleanCase CleanCases[] = {
    {u"1,234", u',', u'.', u"1234", false, "ThousandSeparatorsGo"},
    {u",1234,", u',', u'.', u"1234", false, "OneSeparatorAtEachEnd"},
    {u",,5", u',', u'.', u"5", false, "OnlyOneLeadingSeparatorDropped"},
    {u"  12  ", u',', u'.', u"12", false, "Trimmed"},
    {u"   ", u',', u'.', u"", false, "AllBlank"},
    {u"12.", u',', u'.', u"12", false, "TrailingDecimalSeparator"},
    {u".5", u',', u'.', u"5", false, "LeadingDecimalSeparatorGoesFirst"},
    {u"12.7", u',', u'.', u"12.7", true, "FractionNoted"},
    {u"1.234", u',', u'.', u"1.234", true, "ForeignThousandSeparator"},
    {u"0.5", u',', u'.', u"0.5", false, "BothReadingsZero"},
    {u"12abc", u',', u'.', u"\"abc\"", false, "UnreadRestQuoted"},
    {u"1,5", u'.', u',', u"\",5\"", false, "UserDecimalSeparatorStopsTheRead"},
    {u"1e3", u',', u'.', u"1e3", true, "ExponentNoted"},
    {u"99999999999999999999", u',', u'.', u"99999999999999999999", true, "Beyond64BitNoted"},
    {u",", u',', u'.', u"", false, "LoneSeparatorCleansToEmpty"},
    {u"1 234 567", u' ', u',', u"1234567", false, "BlankAsThousandSeparator"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CleanNumberTest, ::testing::ValuesIn(CleanCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A clean that raises no note leaves an earlier note in place.
TEST(CleanNumberTest, NeverClearsTheNote)
{
    TTestSpeller Speller;
    Speller.Note = u"earlier";
    UnicodeString Text(u"5");
    Speller.CleanNumber(Text);
    EXPECT_EQ(Speller.Note, UnicodeString(u"earlier"));
}

TEST(SpellNumberTest, SpellsTheWholePartOfAFraction)
{
    TTestSpeller Speller(Language::EnglishUS, Gender::Masculine, u',', u'.');
    // Only the whole part is spelled, and the note from cleaning stays on the speller; 0.5 spells
    // as zero.
    EXPECT_EQ(Speller.Spell(u"12.7"), UnicodeString(u"twelve"));
    EXPECT_EQ(Speller.Note, ThousandNote);
    EXPECT_EQ(Speller.Spell(u"-12.7"), UnicodeString(u"minus twelve"));
    EXPECT_EQ(Speller.Spell(u"0.5"), UnicodeString(u"zero"));
}

TEST(SpellNumberTest, LeavesTheCleanedTextWithTheCaller)
{
    TTestSpeller Speller(Language::EnglishUS, Gender::Masculine, u',', u'.');
    UnicodeString Text(u" 1,234 ");
    // SpellNumber leaves its argument holding the cleaned text, so " 1,234 " becomes "1234".
    EXPECT_EQ(Speller.SpellNumber(Text), UnicodeString(u"one thousand two hundred thirty-four"));
    EXPECT_EQ(Text, UnicodeString(u"1234"));
}

TEST(SpellNumberTest, InvalidNoteQuotesFromTheStoppingCharacter)
{
    TTestSpeller Speller(Language::EnglishUS, Gender::Masculine, u'.', u',');
    // The message wraps the quoted rest in its own quotes, so the quotes come out doubled. With
    // '.' as the thousand separator, "1,5" stops at the comma and quotes ",5", while "inf" is
    // quoted whole.
    EXPECT_EQ(Speller.Spell(u"1,5"), UnicodeString(u"(\"\",5\"\" is not a valid number)\r\n"));
    EXPECT_EQ(Speller.Spell(u"inf"), UnicodeString(u"(\"\"inf\"\" is not a valid number)\r\n"));
}

TEST(SpellNumberTest, LanguageWithoutWordsSpellsNothingAndReadsNoCellOutside)
{
    // Languages -1 and 23 have no words, so in-range numbers spell as empty text in every gender,
    // while 10^15 still reports out of range.
    for (const int Language : {-1, 23})
        for (const int Gender : {-1, 0, 2})
        {
            TTestSpeller Speller(Language, Gender);
            EXPECT_EQ(Speller.Spell(u"0"), UnicodeString());
            EXPECT_EQ(Speller.Spell(u"-123456789012345"), UnicodeString());
            EXPECT_EQ(Speller.Spell(u"1000000000000000"), UnicodeString(u"(out of range)"));
        }
}

TEST(SpellNumberTest, NoGenderSelectedReadsTheFirstColumn)
{
    // Gender -1 reads column 0.
    TTestSpeller Speller(Language::EnglishUS, -1);
    EXPECT_EQ(Speller.Spell(u"21"), UnicodeString(u"twenty-one"));
    // SpellGroup's text starts with a blank that Spell's result lacks.
    EXPECT_EQ(Speller.SpellGroup(101, -1), UnicodeString(u" one hundred one"));
}

TEST(GroupWordsTest, GroupAndScaleWordsAsTheyStand)
{
    TTestSpeller Speller(Language::EnglishGB, Gender::Masculine);
    // Group 0 spells nothing, 100 takes the plain hundreds word and 101 the followed word with
    // "and". OneScaleWord counts rows by groups of three digits, so row 3 is billion, and
    // ScaleWord row 0 gives nothing.
    EXPECT_EQ(Speller.SpellGroup(0, 2), UnicodeString());
    EXPECT_EQ(Speller.SpellGroup(100, 0), UnicodeString(u" one hundred"));
    EXPECT_EQ(Speller.SpellGroup(101, 0), UnicodeString(u" one hundred and one"));
    EXPECT_EQ(Speller.OneScaleWord(3), UnicodeString(u" one billion"));
    EXPECT_EQ(Speller.ScaleWord(2, 7), UnicodeString(u" million"));
    EXPECT_EQ(Speller.ScaleWord(0, 7), UnicodeString());
}
} // namespace
