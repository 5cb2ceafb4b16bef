// Money amounts: the echo in the country's format, the words with unit and subunit names,
// the refused amounts, the status note and the gender the speller leaves behind.
#include "PrintTo.h"
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Country numbers as TTestSpeller::TCountry takes them; each picks the record whose digit
// grouping, currency names and language words a case expects.
constexpr int Bolivia = 11, Brazil = 12, China = 20, CzechRepublic = 26, France = 36, Honduras = 45, Italy = 49,
              JapanKanji = 53, Luxembourg = 57, Russia = 75, SanMarino = 77, SaoTome = 78, Spain = 84,
              UnitedStates = 96;

// One row of SpellAmountTest: the country, the separators the user types with, the amount as
// typed, the full expected output (the echo, CRLF, then the words or a parenthesised note) and the
// test's name.
struct TAmountCase
{
    int Country;
    // These may differ from the country's own pair; the echo is rewritten into the country's
    // format, so in the Fractions rows the user's "1.234,5" comes back as "1,234.5".
    char16_t Thousand; // the user's separators
    char16_t Decimal;
    const char16_t* Amount;
    const char16_t* Output;
    // Turned into the test name by CaseName, so it must be letters, digits and underscores only,
    // and unique within its suite.
    const char* Name;
};

class SpellAmountTest : public ::testing::TestWithParam<TAmountCase>
{
};

TEST_P(SpellAmountTest, EchoAndWords)
{
    const TAmountCase& Case = GetParam();
    // Each row gets a new speller, so a note or gender left by an earlier row cannot change this
    // row's output.
    TTestSpeller Speller(TTestSpeller::TCountry{Case.Country}, Case.Thousand, Case.Decimal);
    EXPECT_EQ(Speller.SpellAmount(Case.Amount), UnicodeString(Case.Output));
}

// Shared by every TAmountCase suite below; the generic parameter lets gtest's TestParamInfo type
// be deduced.
const auto CaseName = [](const auto& Info) { return std::string(Info.param.Name); };

// Spain's row shows two rules at once: the echo gains the country's grouping ("1234,5" becomes
// "1.234,5"), and a one-digit fraction counts tenths, so 5 becomes fifty céntimos.
constexpr TAmountCase WorkedAmounts[] = {
    {UnitedStates, u',', u'.', u"1,234.5", u"1,234.5\r\none thousand two hundred thirty-four dollars and fifty cents",
     "UnitedStates_1234_5"},
    {France, u' ', u',', u"2 000 000", u"2 000 000\r\ndeux millions d'euros et zéro centimes",
     "France_TwoMillion_DApostropheEuros"},
    {Spain, u'.', u',', u"1234,5", u"1.234,5\r\nmil doscientos treinta y cuatro euros, con cincuenta céntimos",
     "Spain_1234_5_GroupedEcho_TenthsAsFifty"},
};
INSTANTIATE_TEST_SUITE_P(Worked, SpellAmountTest, ::testing::ValuesIn(WorkedAmounts), CaseName);

// The user writes '.' for thousands and ',' before the fraction; the country writes them the other way.
constexpr TAmountCase Fractions[] = {
    {UnitedStates, u'.', u',', u"12", u"12\r\ntwelve dollars and zero cents", "NoFraction_SpelledAsZero"},
    {UnitedStates, u'.', u',', u"12,", u"12.\r\ntwelve dollars and zero cents", "TrailingSeparator_EchoedOnly"},
    {UnitedStates, u'.', u',', u",50", u".50\r\nzero dollars and fifty cents", "NoIntegerPart_ZeroPluralUnit"},
    {UnitedStates, u'.', u',', u"1,00", u"1.00\r\none dollar and zero cents", "OneUnit_Singular_ZeroCentsPlural"},
    {UnitedStates, u'.', u',', u"0,01", u"0.01\r\nzero dollars and one cent", "OneCent_Singular"},
    {UnitedStates, u'.', u',', u"-1,50", u"-1.50\r\nminus one dollars and fifty cents", "MinusOne_PluralUnit"},
    {UnitedStates, u'.', u',', u"1,-5", u"1.-5\r\none dollar and minus five cent", "MinusInFraction_Singular"},
    {UnitedStates, u'.', u',', u"3,129", u"3.12\r\nthree dollars and twelve cents", "ThirdDigitIgnored"},
    {UnitedStates, u'.', u',', u"3,1,2", u"3.1,\r\nthree dollars and zero cents", "UnreadableFraction_Zero"},
    {UnitedStates, u'.', u',', u"12,ab", u"12.ab\r\ntwelve dollars and zero cents", "LettersInFraction_Zero"},
    {UnitedStates, u'.', u',', u"1.234,5", u"1,234.5\r\none thousand two hundred thirty-four dollars and fifty cents",
     "EchoInCountryFormat"},
    {UnitedStates, u'.', u',', u"-1234", u"-1,234\r\nminus one thousand two hundred thirty-four dollars and zero cents",
     "Negative_SignOutsideGroups"},
    {UnitedStates, u'.', u',', u"-123", u"-123\r\nminus one hundred twenty-three dollars and zero cents",
     "NegativeThreeDigits_NoSeparator"},
    {UnitedStates, u'.', u',', u"+123", u"+,123\r\none hundred twenty-three dollars and zero cents",
     "PlusSign_CountedLikeADigit"},
    {UnitedStates, u'.', u',', u"1.234.567.890.123.456",
     u"1234,567,890,123,456\r\n(out of range) dollars and zero cents", "OutOfRange_AtMostFourSeparators"},
    {UnitedStates, u'.', u',', u"1.000.000", u"1,000,000\r\none million dollars and zero cents",
     "EnglishMillions_NoLinkingWord"},
    {Bolivia, u'.', u',', u"3,5", u"3,5\r\ntres bolivianos, con cinco pesos", "Bolivia_OneDigitStaysFive"},
    {Bolivia, u'.', u',', u"3,125", u"3,125\r\ntres bolivianos, con ciento veinticinco pesos",
     "Bolivia_ThreeFractionDigits"},
    {Bolivia, u'.', u',', u"3,1256", u"3,125\r\ntres bolivianos, con ciento veinticinco pesos",
     "Bolivia_FourthDigitIgnored"},
    {Bolivia, u'.', u',', u"3", u"3\r\ntres bolivianos, con cero pesos", "Bolivia_NoFraction"},
};
// Traced from the rows: one fraction digit counts tenths, and digits past the subunit width are
// dropped ("3,129" echoes "3.12"). Bolivia's three-digit subunit keeps a lone 5 as five and drops
// the fourth digit. A minus before the units makes the unit plural ("minus one dollars"). A minus
// after the decimal separator keeps the subunit singular. A '+' takes a digit's place in the
// grouping ("+,123"). Past the speller's range, at most four separators are put back and the words
// become "(out of range)".
INSTANTIATE_TEST_SUITE_P(Fractions, SpellAmountTest, ::testing::ValuesIn(Fractions), CaseName);

// Whole millions put a linking word (de, d', di) before the currency name; a non-whole million or
// zero does not. Luxembourg writes "de euros" where France elides to "d'euros".
constexpr TAmountCase LinkingWords[] = {
    {Spain, u'.', u',', u"2.000.000", u"2.000.000\r\ndos millones de euros, con cero céntimos", "Spain_TwoMillion_De"},
    {France, u' ', u',', u"1 000 000", u"1 000 000\r\nun million d'euros et zéro centimes", "France_OneMillion"},
    {France, u' ', u',', u"-2 000 000", u"-2 000 000\r\nmoins deux millions d'euros et zéro centimes",
     "France_NegativeMillions"},
    {France, u' ', u',', u"2 500 000", u"2 500 000\r\ndeux millions cinq cents mille euros et zéro centimes",
     "France_NotWholeMillions_PluralName"},
    {Luxembourg, u' ', u',', u"2 000 000", u"2 000 000\r\ndeux millions de euros et zéro centimes",
     "Luxembourg_FrenchElsewhere_De"},
    {Italy, u'.', u',', u"2.000.000", u"2.000.000\r\ndue milioni di euro e zero centesimi", "Italy_Di"},
    {Brazil, u'.', u',', u"2.000.000", u"2.000.000\r\ndois milhões de reais e zero centavos", "Brazil_De"},
    {Spain, u'.', u',', u"1.000.000.000", u"1.000.000.000\r\nmil millones de euros, con cero céntimos",
     "Spain_TenToTheNine_De"},
    {Spain, u'.', u',', u"2.500.000", u"2.500.000\r\ndos millones quinientos mil euros, con cero céntimos",
     "Spain_TwoAndAHalfMillion_NoLink"},
    {Spain, u'.', u',', u"0", u"0\r\ncero euros, con cero céntimos", "Spain_Zero_NoLink"},
};
INSTANTIATE_TEST_SUITE_P(LinkingWords, SpellAmountTest, ::testing::ValuesIn(LinkingWords), CaseName);

// Czech and Russian nouns follow the count; the four feminine units spell their count in the feminine.
constexpr TAmountCase NounForms[] = {
    {CzechRepublic, u' ', u',', u"1", u"1\r\njedna koruna česká a nula haléře", "Czech_One_ZeroHalerFewForm"},
    {CzechRepublic, u' ', u',', u"2,01", u"2,01\r\ndvě koruny české a jeden haléř", "Czech_FewKoruny_OneHaler"},
    {CzechRepublic, u' ', u',', u"5,02", u"5,02\r\npět korun českých a dva haléře", "Czech_ManyKorun_FewHalere"},
    {CzechRepublic, u' ', u',', u"12,5", u"12,5\r\ndvanáct korun českých a padesát haléřů",
     "Czech_ManyKorun_ManyHaleru"},
    {Russia, u' ', u',', u"1", u"1\r\nоди\u0301н рубль и ноль копейка", "Russia_One_ZeroKopekOneForm"},
    {Russia, u' ', u',', u"2,02", u"2,02\r\nдва рубля\u0301 и два копейки", "Russia_FewRublya_FewKopeiki"},
    {Russia, u' ', u',', u"5,01", u"5,01\r\nпять рубле\u0301й и оди\u0301н копейка", "Russia_ManyRublei_OneKopek"},
    {Russia, u' ', u',', u"21,11", u"21,11\r\nдва\u0301дцать оди\u0301н рубль и оди\u0301ннадцать копеек",
     "Russia_TwentyOneRubl_ElevenKopeek"},
    {Honduras, u'.', u',', u"21", u"21\r\nveintiuna lempiras, con cero centavos", "Honduras_FeminineUnit"},
    {SanMarino, u'.', u',', u"1", u"1\r\nuna lira e zero centesimi", "SanMarino_FeminineUnit"},
    {SaoTome, u'.', u',', u"2", u"2\r\nduas dobras e zero cêntimos", "SaoTome_FeminineUnit"},
};
// Czech takes the one, few (2 to 4) and many forms, and zero haléř takes the few form. Russian
// zero kopek takes the one form, and 21 takes the one form of rubl. Honduras, San Marino and São
// Tomé use feminine counts with their units.
INSTANTIATE_TEST_SUITE_P(NounForms, SpellAmountTest, ::testing::ValuesIn(NounForms), CaseName);

// Chinese cents are said in jiao and fen, with no subunit name; Chinese has no conjunction.
constexpr TAmountCase ChineseAndKanji[] = {
    {China, u',', u'.', u"12.5", u"12.5\r\n壹拾貳元伍角整", "China_TenthsInJiao"},
    {China, u',', u'.', u"12", u"12\r\n壹拾貳元整", "China_Whole"},
    {China, u',', u'.', u"12.05", u"12.05\r\n壹拾貳元伍分", "China_FenOnly"},
    {China, u',', u'.', u"12.55", u"12.55\r\n壹拾貳元伍角伍分", "China_JiaoAndFen"},
    {China, u',', u'.', u"12.-5", u"12.-5\r\n壹拾貳元伍分", "China_MinusInFraction_FromMagnitude"},
    {JapanKanji, u',', u'.', u"12.34", u"12.34\r\n拾弐圓参拾四銭", "JapanKanji_NoBlanks"},
};
// Tenths alone end with the closing character, fen alone do not, and a minus in the fraction is
// spelled from its magnitude; the kanji output has no blanks between words.
INSTANTIATE_TEST_SUITE_P(ChineseAndKanji, SpellAmountTest, ::testing::ValuesIn(ChineseAndKanji), CaseName);

// Refused amounts give their note in the output; odd input never throws.
constexpr TAmountCase BadAmounts[] = {
    {UnitedStates, u'.', u',', u"1.23", u"1.23\r\n(Misplaced Thousand separator)", "Misplaced_TwoDigitsAfter"},
    {UnitedStates, u'.', u',', u"123.", u"123.\r\n(Misplaced Thousand separator)", "Misplaced_AtTheEnd"},
    {UnitedStates, u'.', u',', u"1.23,45", u"1.23\r\n(Misplaced Thousand separator)", "Misplaced_IntegerPartAsCut"},
    {UnitedStates, u'.', u',', u"1.234 ", u"1.234 \r\n(Misplaced Thousand separator)",
     "Misplaced_CountedBeforeTrimming"},
    {UnitedStates, u'.', u',', u"1.234.567.890.123.456.789.012.345.678.9012.34",
     u"1.234.567.890.123.456.789.012.345.678.9012.34\r\n(Misplaced Thousand separator)",
     "Misplaced_EleventhSeparatorTested"},
    {UnitedStates, u'.', u',', u".", u".\r\n(Misplaced Thousand separator)", "LoneThousandSeparator_Misplaced"},
    {UnitedStates, u'.', u',', u".123", u"123\r\none hundred twenty-three dollars and zero cents",
     "LeadingSeparator_Accepted"},
    {UnitedStates, u'.', u',', u".   ", u"\r\nzero dollars and zero cents", "SeparatorThenBlanks_ReadsZero"},
    {UnitedStates, u'.', u',', u"12abc", u"\"abc\"\r\n(is not a valid number in this language)",
     "Letters_UnreadRestQuoted"},
    {UnitedStates, u'.', u',', u"abc", u"\"abc\"\r\n(is not a valid number in this language)", "OnlyLetters"},
    {UnitedStates, u'.', u',', u"", u"\r\nzero dollars and zero cents", "Empty_ReadsZero"},
    {UnitedStates, u'.', u',', u",,,", u".,,\r\nzero dollars and zero cents", "OnlyDecimalSeparators"},
    {UnitedStates, u'.', u',', u"1234567890123456789012345678901234567890",
     u"1234567890123456789012345678,901,234,567,890\r\n(out of range) dollars and zero cents", "FortyDigits"},
};
// The placement test runs on the amount as typed, before blanks are trimmed, so "1.234 " is
// refused. When a fraction follows, only the integer part is echoed ("1.23,45" gives "1.23"). A
// leading separator is dropped. Letters give the unread rest in quotes instead of an echo, and
// empty text reads as zero.
INSTANTIATE_TEST_SUITE_P(BadAmounts, SpellAmountTest, ::testing::ValuesIn(BadAmounts), CaseName);

// Expected in Note whenever the user's separator pair differs from the country's; unlike the
// cleaning note it starts with a blank.
constexpr char16_t FormatNote[] = u" *** Note the differences between your input and the output format.";

TEST(SpellAmountNoteTest, SetWhenTheCountryGroupsDigitsOtherwise)
{
    // The country writes ',' then '.', the user the other way round, so the two pairs differ.
    TTestSpeller Speller(TTestSpeller::TCountry{UnitedStates}, u'.', u',');
    Speller.SpellAmount(u"12"); // no separator in the amount: the note is shown all the same
    EXPECT_EQ(Speller.Note, UnicodeString(FormatNote));
}

TEST(SpellAmountNoteTest, ClearedWhenTheSeparatorsAgree)
{
    TTestSpeller Speller(TTestSpeller::TCountry{UnitedStates}, u',', u'.');
    // A note set beforehand shows that SpellAmount clears it, not just that it never set one.
    Speller.Note = u"earlier note";
    Speller.SpellAmount(u"1,234.5");
    EXPECT_EQ(Speller.Note, UnicodeString());
}

TEST(SpellAmountNoteTest, RefusedAmountLeavesTheNote)
{
    TTestSpeller Speller(TTestSpeller::TCountry{UnitedStates}, u'.', u',');
    // One amount is refused by the placement test and one by letters; neither path touches the
    // note.
    for (const char16_t* Amount : {u"1.23", u"12abc"})
    {
        // Set again on each pass so the second amount is judged on its own.
        Speller.Note = u"earlier note";
        Speller.SpellAmount(Amount);
        // Names the failing amount in the gtest message.
        EXPECT_EQ(Speller.Note, UnicodeString(u"earlier note")) << UnicodeString(Amount).ToUtf8();
    }
}

TEST(SpellAmountNoteTest, CleaningNoteReplacesTheFormatNote)
{
    // With a blank for thousands, 12.7 reads as a number but not as a whole number.
    TTestSpeller Speller(TTestSpeller::TCountry{UnitedStates}, u' ', u',');
    Speller.SpellAmount(u"12.7");
    // The cleaning note takes the place of the format note that the differing separators would
    // otherwise set.
    EXPECT_EQ(Speller.Note, UnicodeString(u"*** Check your \"Thousand separator\""));
}

TEST(SpellAmountGenderTest, LeftAtSubunitGenderOrAtUnitGenderWhenRefused)
{
    // Czech koruna is feminine, haléř masculine.
    TTestSpeller Speller(TTestSpeller::TCountry{CzechRepublic}, u' ', u',');
    // 2 is neither gender index the amounts below can leave, so any change shows.
    Speller.GenderIndex = 2;
    // Accepted, so the gender is left at the subunit's (haléř), index 1.
    Speller.SpellAmount(u"1,50");
    EXPECT_EQ(Speller.GenderIndex, 1);
    // "1 23" fails the placement test, so only the unit's gender (koruna, index 0) is left.
    Speller.SpellAmount(u"1 23");
    EXPECT_EQ(Speller.GenderIndex, 0);
    // Reset so the letters case is seen to leave the unit's gender as well.
    Speller.GenderIndex = 2;
    Speller.SpellAmount(u"12abc");
    EXPECT_EQ(Speller.GenderIndex, 0);
}

TEST(SpellAmountTest, RecordsWithoutDataReadSafely)
{
    // A country list without a selection: empty names, no separators, no language words.
    TTestSpeller Speller(TTestSpeller::TCountry{-1});
    // With no separators the ',' is not read as one; the digits run together as "125", and no
    // words follow the echo.
    EXPECT_EQ(Speller.SpellAmount(u"12,5"), UnicodeString(u"125\r\n"));
    Speller.Currency.reset();
    Speller.Translator.reset();
    // Even with the currency and translator records reset, the output is unchanged.
    EXPECT_EQ(Speller.SpellAmount(u"12,5"), UnicodeString(u"125\r\n"));
    // The placement test still refuses the amount when the records are absent.
    EXPECT_EQ(Speller.SpellAmount(u"1.23"), UnicodeString(u"1.23\r\n(Misplaced Thousand separator)"));
}

// One row of ChineseCentsTest: the cents text, the jiao-and-fen words expected and the test name.
struct TCentsCase
{
    const char16_t* Cents;
    const char16_t* Words;
    const char* Name;
};

class ChineseCentsTest : public ::testing::TestWithParam<TCentsCase>
{
};

TEST_P(ChineseCentsTest, JiaoAndFen)
{
    TTestSpeller Speller(TTestSpeller::TCountry{China}, u',', u'.');
    // Kept as a separate copy so the last check can show that SpellChineseCents leaves its
    // argument unchanged.
    const UnicodeString Cents = GetParam().Cents;
    EXPECT_EQ(Speller.SpellChineseCents(Cents), UnicodeString(GetParam().Words));
    EXPECT_EQ(Cents, UnicodeString(GetParam().Cents));
}

// The first digit gives jiao, the next gives fen, and the closing character follows when there are
// no fen. Unlike an amount's one-digit fraction, a lone digit here counts as fen. Hundreds are not
// said: "250" reads as 50 and "100" as zero jiao and zero fen, giving only the fen character.
// Unreadable text reads as none, and a minus is spelled from its magnitude.
constexpr TCentsCase CentsCases[] = {
    {u"00", u"整", "None_Whole"},
    {u"50", u"伍角整", "JiaoOnly"},
    {u"05", u"伍分", "FenOnly"},
    {u"55", u"伍角伍分", "JiaoAndFen"},
    {u"5", u"伍分", "SingleDigitReadAsFen"},
    {u"abc", u"整", "Unreadable_Whole"},
    {u"100", u"分", "WholeHundred_HundredsNotSaid"},
    {u"250", u"伍角整", "HundredsNotSaid"},
    {u"-5", u"伍分", "Negative_FromMagnitude"},
    {u"-50", u"伍角整", "NegativeJiao_FromMagnitude"},
};
INSTANTIATE_TEST_SUITE_P(Cents, ChineseCentsTest, ::testing::ValuesIn(CentsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });
} // namespace
