// The spellers over a list text: the numbers of a clipboard text on the Integers page, an earlier
// output spelled again in another language, and the amounts of a text on the Currency page.
#include "ListSpeller.h"
#include "PrintTo.h"
#include "RowName.h"
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Language::EnglishGB, Language::EnglishUS, Language::French, Language::German;
// With this selection SetLanguage gives a record without words or separators.
constexpr int NoLanguage = -1;
// Country numbers as SetCountry takes them.
constexpr int France = 36, Spain = 84;

// Set when the numbers are regrouped into the language's separators instead of the user's; not the
// same text as the currency format note.
const UnicodeString DifferencesNote(u" *** Note the differences between your input format and the output numbers.");

// The shared test speller with the user's separators; its note starts marked, to show a list that
// says nothing.
struct TListTestSpeller : TTestSpeller
{
    // English (US) and masculine are the starting selection; each test then sets its own language
    // or country.
    TListTestSpeller(char16_t Thousand, char16_t Decimal)
        : TTestSpeller(EnglishUS, Gender::Masculine, Thousand, Decimal)
    {
        // The marked note tells "left alone" apart from "cleared" (empty) and "set"
        // (DifferencesNote).
        Note = u"(untouched)";
    }
};

struct TNumberListCase
{
    const char16_t* Clipboard;
    const char16_t* Memo;
    const char* Name;
};

class SpellNumberListTest : public ::testing::TestWithParam<TNumberListCase>
{
};

// English (US), the user writing ',' and '.'.
TEST_P(SpellNumberListTest, EnglishUS)
{
    // The user's separators match English (US), so no regrouping is needed.
    TListTestSpeller Speller(u',', u'.');
    Speller.SetLanguage(EnglishUS);
    EXPECT_EQ(Speller.SpellNumberList(GetParam().Clipboard), UnicodeString(GetParam().Memo));
    // Spelling a list leaves the user's separators in place when the language already uses them.
    EXPECT_EQ(Speller.ThousandSeparator, u',');
    EXPECT_EQ(Speller.DecimalSeparator, u'.');
}

// Only digits and separators form a number: "Order" is skipped, "2023" is echoed as "2,023", the
// '-' is left out, and "3.14" splits at the decimal separator into two numbers. "12,34" and "12,"
// fail the placement test. Every entry ends with an empty line, and text without numbers gives
// empty output.
constexpr TNumberListCase NumberListCases[] = {
    {u"Order 2023: 1,234,567 units, 12,34 and 5.",
     u"2,023\r\ntwo thousand twenty-three\r\n\r\n"
     u"1,234,567\r\none million two hundred thirty-four thousand five hundred sixty-seven\r\n\r\n"
     u"12,34\r\n(Misplaced Thousand separator)\r\n\r\n"
     u"5\r\nfive\r\n\r\n",
     "OrderLine"},
    {u"12, 13", u"12,\r\n(Misplaced Thousand separator)\r\n\r\n13\r\nthirteen\r\n\r\n", "SeparatorEndingAToken"},
    {u"-5", u"5\r\nfive\r\n\r\n", "MinusSignLeftOut"},
    {u"3.14", u"3\r\nthree\r\n\r\n14\r\nfourteen\r\n\r\n", "DecimalSeparatorSplits"},
    {u"1\r\n2", u"1\r\none\r\n\r\n2\r\ntwo\r\n\r\n", "OneNumberALine"},
    {u"1,234,567,890,123,456", u"1234,567,890,123,456\r\n(out of range)\r\n\r\n", "BeyondTheSpeller"},
    {u"no numbers here", u"", "NoNumbers"},
    {u"", u"", "EmptyText"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpellNumberListTest, ::testing::ValuesIn(NumberListCases), CaseName<TNumberListCase>);

TEST(SpellNumberListTest, WordsLeftForTheLastNumber)
{
    TListTestSpeller Speller(u',', u'.');
    Speller.SetLanguage(EnglishUS);
    Speller.SpellNumberList(u"1 2");
    // ResultText keeps only the words of the last number spelled, not the whole list.
    EXPECT_EQ(Speller.ResultText, UnicodeString(u"two"));
}

TEST(SpellNumberListTest, EmptyWordsNotConverted)
{
    // A language list without a selection gives a record without words.
    TListTestSpeller Speller(u',', u'.');
    Speller.SetLanguage(NoLanguage);
    // With no language words, the number is neither regrouped nor spelled, only marked "(not
    // converted)".
    EXPECT_EQ(Speller.SpellNumberList(u"1234"), UnicodeString(u"1234\r\n(not converted)\r\n\r\n"));
}

TEST(SpellNumberListTest, NoteOfTheRegroupingStays)
{
    TListTestSpeller Speller(u'\'', u'.');
    Speller.SetLanguage(EnglishUS);
    // The user's apostrophe grouping is read, then rewritten with English commas.
    EXPECT_EQ(Speller.SpellNumberList(u"1'234"),
              UnicodeString(u"1,234\r\none thousand two hundred thirty-four\r\n\r\n"));
    // The regrouping leaves the differences note set after the list.
    EXPECT_EQ(Speller.Note, DifferencesNote);
}

struct TRegroupCase
{
    int Language;
    char16_t Thousand;
    const char16_t* Text;
    const char16_t* Regrouped;
    bool Noted;
    const char* Name;
};

class RegroupDigitsTest : public ::testing::TestWithParam<TRegroupCase>
{
};

TEST_P(RegroupDigitsTest, InPlaceAndCopy)
{
    const TRegroupCase& Case = GetParam();
    // ';' as the decimal separator appears in none of the texts, so only the thousand separator
    // matters.
    TListTestSpeller Speller(Case.Thousand, u';');
    Speller.SetLanguage(Case.Language);
    UnicodeString Text(Case.Text);
    // RegroupDigits changes the text in place and returns it, so both the result and Text must
    // match.
    EXPECT_EQ(Speller.RegroupDigits(Text), UnicodeString(Case.Regrouped));
    EXPECT_EQ(Text, UnicodeString(Case.Regrouped));
    EXPECT_EQ(Speller.Note, Case.Noted ? DifferencesNote : UnicodeString());
}

// No placement test here: "12,34" is regrouped to "1,234". The note depends only on whether the
// separators differ, so German notes even "123", and matching separators clear the note. Without a
// language the separator is simply dropped.
constexpr TRegroupCase RegroupCases[] = {
    {German, u',', u"1,234", u"1.234", true, "GermanGrouping"},
    {EnglishUS, u',', u"1,234", u"1,234", false, "SameSeparatorClearsTheNote"},
    {EnglishUS, u',', u"12,34", u"1,234", false, "NoPlacementTest"},
    {German, u',', u"123", u"123", true, "NotedEvenWithoutSeparator"},
    {French, u'.', u"1.234.567", u"1 234 567", true, "FrenchBlanks"},
    {NoLanguage, u',', u"1,234", u"1234", true, "NoLanguageNoSeparator"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RegroupDigitsTest, ::testing::ValuesIn(RegroupCases), CaseName<TRegroupCase>);

struct TRespellCase
{
    int OldLanguage, NewLanguage;
    const char16_t* Memo;
    const char16_t* Respelled;
    bool Noted;
    const char* Name;
};

class RespellNumberListTest : public ::testing::TestWithParam<TRespellCase>
{
};

TEST_P(RespellNumberListTest, EarlierOutput)
{
    const TRespellCase& Case = GetParam();
    // The earlier output's own separators come from the old language's record.
    const TLanguageWords Old(Case.OldLanguage);
    // The user's own separators, which the earlier output was not written in.
    TListTestSpeller Speller(u'\'', u';');
    Speller.SetLanguage(Case.NewLanguage);
    EXPECT_EQ(Speller.RespellNumberList(Case.Memo, Old.ThousandSeparator, Old.DecimalSeparator, false),
              UnicodeString(Case.Respelled));
    // Without numbers the note stays at the marked start value rather than being cleared.
    EXPECT_EQ(Speller.Note, Case.Noted ? DifferencesNote : UnicodeString(u"(untouched)"));
}

// The earlier output is read in the old language's grouping and written in the new one. Word lines
// give no numbers. The old decimal separator splits "1.5" into two numbers. Text without digits
// gives empty output.
constexpr TRespellCase RespellCases[] = {
    {EnglishUS, German, u"1,234\r\none thousand two hundred thirty-four\r\n\r\n",
     u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n", true, "EnglishToGerman"},
    {EnglishUS, German, u"1,234\r\n5,678\r\n",
     u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n5.678\r\nfünftausendsechshundertachtundsiebzig\r\n\r\n",
     true, "TwoNumbersReadInTheOldGrouping"},
    {EnglishUS, German, u"12,34", u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n", true,
     "RegroupedWithoutPlacementTest"},
    {German, EnglishUS, u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n",
     u"1,234\r\none thousand two hundred thirty-four\r\n\r\n", true, "GermanToEnglish"},
    {EnglishUS, German, u"1.5", u"1\r\nein\r\n\r\n5\r\nfünf\r\n\r\n", true, "OldDecimalSeparatorSplits"},
    {EnglishUS, German, u"no digits\r\nat all", u"", false, "NoNumbersEmptyTheOutput"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RespellNumberListTest, ::testing::ValuesIn(RespellCases), CaseName<TRespellCase>);

TEST(RespellNumberListTest, SameSeparatorsNoNote)
{
    TListTestSpeller Speller(u',', u'.');
    Speller.SetLanguage(EnglishGB);
    Speller.RespellNumberList(u"1,234", u',', u'.', false);
    // The old pair equals the user's, so the note is cleared.
    EXPECT_EQ(Speller.Note, UnicodeString());
}

TEST(RespellNumberListTest, SeparatorsLeftAtTheNewLanguagesOrTheOldPair)
{
    TListTestSpeller Speller(u'\'', u';');
    Speller.SetLanguage(German);
    Speller.RespellNumberList(u"1,234", u',', u'.', false);
    // After a respelling that found a number, the separators are the new language's.
    EXPECT_EQ(Speller.ThousandSeparator, u'.');
    EXPECT_EQ(Speller.DecimalSeparator, u',');
    Speller.RespellNumberList(u"none", u',', u'.', false);
    // When no number is found, they are left at the old pair passed in.
    EXPECT_EQ(Speller.ThousandSeparator, u',');
    EXPECT_EQ(Speller.DecimalSeparator, u'.');
}

// The entries a list output gives for these amounts, each spelled alone.
UnicodeString SpelledAlone(int Country, char16_t Thousand, char16_t Decimal,
                           std::initializer_list<const char16_t*> Amounts)
{
    // Each amount goes through SpellAmount on one speller, followed by an empty line, building
    // what SpellAmountList must match entry for entry.
    TListTestSpeller Speller(Thousand, Decimal);
    Speller.SetCountry(Country);
    UnicodeString Output;
    for (const char16_t* Amount : Amounts)
        Output += Speller.SpellAmount(Amount) + u"\r\n\r\n";
    return Output;
}

TEST(SpellAmountListTest, TwoAmountsEachFollowedByAnEmptyLine)
{
    TListTestSpeller Speller(u',', u'.');
    Speller.SetCountry(96);
    EXPECT_EQ(Speller.SpellAmountList(u"1.5 and 2", true),
              UnicodeString(u"1.5\r\none dollar and fifty cents\r\n\r\n2\r\ntwo dollars and zero cents\r\n\r\n"));
    // ResultText is the last entry without its trailing CRLF pair.
    EXPECT_EQ(Speller.ResultText, UnicodeString(u"2\r\ntwo dollars and zero cents"));
}

struct TAmountListCase
{
    int Country;
    char16_t Thousand, Decimal;
    const char16_t* Text;
    std::initializer_list<const char16_t*> Amounts;
    const char* Name;
};

class SpellAmountListTest : public ::testing::TestWithParam<TAmountListCase>
{
};

TEST_P(SpellAmountListTest, AmountsFound)
{
    const TAmountListCase& Case = GetParam();
    TListTestSpeller Speller(Case.Thousand, Case.Decimal);
    Speller.SetCountry(Case.Country);
    EXPECT_EQ(Speller.SpellAmountList(Case.Text, true),
              SpelledAlone(Case.Country, Case.Thousand, Case.Decimal, Case.Amounts));
}

// The minus sign is left out and a trailing separator stays with its amount. A blank thousand
// separator makes the blank after an amount part of it ("12 "). Word lines of an earlier output
// give no amounts.
const TAmountListCase AmountListCases[] = {
    {Spain, u'.', u',', u"Total: 1.234,50 EUR, paid 12,5", {u"1.234,50", u"12,5"}, "TotalLine"},
    {Spain, u'.', u',', u"-5,00", {u"5,00"}, "MinusSignLeftOut"},
    {Spain, u'.', u',', u"12, and 12. and", {u"12,", u"12."}, "AmountsEndingWithSeparators"},
    {France, u' ', u',', u"12 apples", {u"12 "}, "BlankAfterAmount"},
    {France, u' ', u',', u"1 234 apples", {u"1 234 "}, "BlankAfterGroupedAmount"},
    {France, u' ', u',', u"1 234", {u"1 234"}, "GroupedAmountAtLineEnd"},
    {Spain,
     u'.',
     u',',
     u"1.234,50\r\nmil doscientos treinta y cuatro euros\r\n\r\n",
     {u"1.234,50"},
     "WordsLinesGiveNoAmounts"},
    {Spain, u'.', u',', u"no amounts", {}, "NoAmounts"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpellAmountListTest, ::testing::ValuesIn(AmountListCases), CaseName<TAmountListCase>);

TEST(SpellAmountListTest, MisplacedAndBlankSeparatorNotes)
{
    TListTestSpeller Speller(u' ', u',');
    Speller.SetCountry(France);
    // "12 " ends with a thousand separator, so it is refused; "1 234" is spelled normally.
    EXPECT_EQ(Speller.SpellAmountList(u"12 apples, 1 234", true),
              UnicodeString(u"12 \r\n(Misplaced Thousand separator)\r\n\r\n"
                            u"1 234\r\nmille deux cent trente-quatre euros et zéro centimes\r\n\r\n"));
}
} // namespace
