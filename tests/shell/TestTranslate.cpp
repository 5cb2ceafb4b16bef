// The Translate command on both pages and the key filter of the number box, driven through the
// real controls: keys into Edit1, Enter, then Memo1 and the status bar are read.
#include "ShellTestSupport.h"

#include "LanguageIndex.h"

#include <QApplication>
#include <QClipboard>

namespace
{
using Language::EnglishUS, Language::German;

// Rows with NoNote expect an empty status bar even though IntegersPage first writes "earlier note"
// there, so the command must clear an old note.
const char16_t* const NoNote = u"";
// The note starts with a blank. In the rows, German input of three characters gets no note, while
// -123 (four characters with the sign) and 1,234 get this note.
const char16_t* const SpellingNote = u" *** Note the different spelling between your input and the output numbers.";

// One IntegersPage row: the language index written as lang= under [Combos], the text entered, how
// it is entered, and the expected Memo1 and status bar text.
struct TTranslateCase
{
    const char* Name;
    int Language;
    const char16_t* Input;
    bool Pasted; // typed text passes the key filter, pasted text does not
    // The echoed number, then "\r\n", then either the spelled words or a message in parentheses;
    // empty when the whole output is emptied.
    const char16_t* Memo;
    const char16_t* Status;
};

// Lets gtest print a row by its Name alone.
void PrintTo(const TTranslateCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// The user's separators are ',' (thousand) and '.' (decimal) in every row.
constexpr TTranslateCase TranslateCases[] = {
    {"GroupedNumberEchoedAndSpelled", EnglishUS, u"1,234,567", false,
     u"1,234,567\r\none million two hundred thirty-four thousand five hundred sixty-seven", NoNote},
    {"SeparatorThreeFromEndMisplaced", EnglishUS, u"12,34", false, u"12,34\r\n(Misplaced Thousand separator)", NoNote},
    {"SeparatorFiveFromEndMisplaced", EnglishUS, u"1,2345", false, u"1,2345\r\n(Misplaced Thousand separator)", NoNote},
    {"FractionDropped", EnglishUS, u"1234.56", false, u"1,234\r\none thousand two hundred thirty-four", NoNote},
    {"FractionAloneSpellsEmptyText", EnglishUS, u".5", false, u"\r\nzero", NoNote},
    {"PastedLetterIsNotAnInteger", EnglishUS, u"12a", true, u"\"a\"\r\n(is not a valid integer)", NoNote},
    {"CleaningNoteStaysForShortText", EnglishUS, u"1e3", true, u"1e3\r\none thousand",
     u"*** Check your \"Thousand separator\""},
    {"BlanksOnlyEmptyTheOutput", EnglishUS, u"   ", true, u"", NoNote},
    {"TwelveDigitsThreeSeparators", EnglishUS, u"123456789012", false,
     u"123,456,789,012\r\none hundred twenty-three billion four hundred fifty-six million seven hundred "
     u"eighty-nine thousand twelve",
     NoNote},
    {"ThirteenDigitsFourSeparators", EnglishUS, u"1234567890123", false,
     u"1,234,567,890,123\r\none trillion two hundred thirty-four billion five hundred sixty-seven million eight "
     u"hundred ninety thousand one hundred twenty-three",
     NoNote},
    {"SixteenDigitsOutOfRange", EnglishUS, u"1234567890123456", false, u"1234,567,890,123,456\r\n(out of range)",
     NoNote},
    {"NegativeEchoGroupsDigitsOnly", EnglishUS, u"-1234", false,
     u"-1,234\r\nminus one thousand two hundred thirty-four", NoNote},
    {"NegativeThreeDigitsNoSeparator", EnglishUS, u"-123", false, u"-123\r\nminus one hundred twenty-three", NoNote},
    {"GermanEchoInGermanGrouping", German, u"1,234", false, u"1.234\r\neintausendzweihundertvierunddreißig",
     SpellingNote},
    {"GermanThreeDigitsNoNote", German, u"123", false, u"123\r\neinhundertdreiundzwanzig", NoNote},
    // The note counts the sign with the digits.
    {"GermanNegativeThreeDigitsNoted", German, u"-123", false, u"-123\r\nminus einhundertdreiundzwanzig", SpellingNote},
};

class TranslateTest : public TWindowTest, public ::testing::WithParamInterface<TTranslateCase>
{
};

TEST_P(TranslateTest, IntegersPage)
{
    const TTranslateCase& Row = GetParam();
    // The language comes from the settings text given to StartWindow, so each row starts a fresh
    // window in its own language.
    StartWindow("[Combos]\nlang=" + std::to_string(Row.Language) + "\n");
    // Seeded values show whether the command overwrites or clears the old output.
    // BlanksOnlyEmptyTheOutput, for example, expects both to end up empty.
    FormNaL->Memo1->SetText(u"earlier output");
    FormNaL->StatusBar1->SetSimpleText(u"earlier note");
    if (Row.Pasted)
    {
        // Pasting through the clipboard and Ctrl+V bypasses the key filter, so text like "12a" or
        // blanks reach the command; Return then runs it.
        QApplication::clipboard()->setText(ToQString(Row.Input));
        PressKey(FormNaL->Edit1, Qt::Key_V, Qt::ControlModifier);
        PressKey(FormNaL->Edit1, Qt::Key_Return);
    }
    else
        TranslateTyped(Row.Input);
    EXPECT_EQ(Memo(), UnicodeString(Row.Memo));
    EXPECT_EQ(Status(), UnicodeString(Row.Status));
}

// The name generator turns each Name into the test name, such as
// Rows/TranslateTest.IntegersPage/FractionDropped.
INSTANTIATE_TEST_SUITE_P(Rows, TranslateTest, ::testing::ValuesIn(TranslateCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class TranslateCommandTest : public TWindowTest
{
};

TEST_F(TranslateCommandTest, TrimsTheNumberBox)
{
    StartWindow();
    // Setting the text directly skips the key filter, so the blanks reach the command.
    FormNaL->Edit1->SetText(u"  42 ");
    FormNaL->BitBtn1->click();
    // The trimmed text is written back into Edit1 itself.
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString(u"42"));
    EXPECT_EQ(Memo(), UnicodeString(u"42\r\nforty-two"));
}

TEST_F(TranslateCommandTest, WithEmptyNumberBoxOnlyClearsTheNote)
{
    StartWindow();
    FormNaL->Memo1->SetText(u"kept");
    // ResultText is checked apart from Memo1, to show the empty-box path writes neither output and
    // only clears the status bar.
    FormNaL->ResultText = u"kept too";
    FormNaL->StatusBar1->SetSimpleText(u"old note");
    FormNaL->BitBtn1->click();
    EXPECT_EQ(Status(), UnicodeString());
    EXPECT_EQ(Memo(), UnicodeString(u"kept"));
    EXPECT_EQ(FormNaL->ResultText, UnicodeString(u"kept too"));
}

// Needs the country table: the amount is spelled in the United States' currency words.
TEST_F(TranslateCommandTest, OnCurrencyPageSpellsAnAmount)
{
    StartWindow();
    // Tab index 1 is the currency page; unlike IntegersPage, where FractionDropped loses ".56",
    // the fraction here is spelled as cents.
    ClickTab(FormNaL->PageControl1, 1);
    FormNaL->StatusBar1->SetSimpleText(u"old note");
    TranslateTyped(u"1,234.5");
    EXPECT_EQ(Memo(), UnicodeString(u"1,234.5\r\none thousand two hundred thirty-four dollars and fifty cents"));
    // A successful translation also clears the old note on this page.
    EXPECT_EQ(Status(), UnicodeString());
}

// ---- Key filter

struct TKeyCase
{
    const char* Name;
    const char16_t* Before;
    // Caret is the cursor index before the key, so the typed character is inserted there.
    int Caret;
    int Key;
    const char16_t* Typed;
    const char16_t* After;
};

void PrintTo(const TKeyCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// Read from the rows, a thousand separator is taken only when exactly three digits lie between it
// and a neighbouring separator, or when no other separator exists. "1,234" plus a comma at 5
// leaves "234" between (taken), while "1,234567" with a comma at 4 would leave "23" (refused).
// Edit1 holds at most 19 characters.
constexpr TKeyCase KeyCases[] = {
    {"DigitTaken", u"1", 1, Qt::Key_7, u"7", u"17"},
    {"MinusTaken", u"", 0, Qt::Key_Minus, u"-", u"-"},
    {"SeparatorFourAfterSeparatorTaken", u"1,234", 5, Qt::Key_Comma, u",", u"1,234,"},
    {"SeparatorTwoAfterSeparatorRefused", u"12,3", 4, Qt::Key_Comma, u",", u"12,3"},
    {"SeparatorInsertedAtCaretTaken", u"12345,678", 2, Qt::Key_Comma, u",", u"12,345,678"},
    {"SeparatorInsertedAtCaretRefused", u"1,234567", 4, Qt::Key_Comma, u",", u"1,234567"},
    {"LoneSeparatorTakenAnywhere", u"12345", 1, Qt::Key_Comma, u",", u"1,2345"},
    {"FirstDecimalSeparatorTaken", u"15", 2, Qt::Key_Period, u".", u"15."},
    {"SecondDecimalSeparatorRefused", u"1.5", 3, Qt::Key_Period, u".", u"1.5"},
    {"LetterRefused", u"1", 1, Qt::Key_A, u"a", u"1"},
    {"BlankRefused", u"1", 1, Qt::Key_Space, u" ", u"1"},
    {"NonLatinLetterRefused", u"1", 1, Qt::Key_unknown, u"ж", u"1"},
    {"BackspaceTaken", u"12", 2, Qt::Key_Backspace, u"\b", u"1"},
    {"TwentiethCharacterRefused", u"1234567890123456789", 19, Qt::Key_0, u"0", u"1234567890123456789"},
};

class KeyFilterTest : public TWindowTest, public ::testing::WithParamInterface<TKeyCase>
{
};

TEST_P(KeyFilterTest, TypedKey)
{
    const TKeyCase& Row = GetParam();
    StartWindow();
    FormNaL->Edit1->SetText(Row.Before);
    FormNaL->Edit1->setCursorPosition(Row.Caret);
    // Both the key code and its text are sent, since the refused rows are told apart by the
    // character they type.
    PressKey(FormNaL->Edit1, Row.Key, Qt::NoModifier, ToQString(Row.Typed));
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString(Row.After));
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyFilterTest, ::testing::ValuesIn(KeyCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class KeyFilterKeysTest : public TWindowTest
{
};

TEST_F(KeyFilterKeysTest, UndoAndSelectAllRefusedClipboardKeysTaken)
{
    StartWindow();
    TEdit* Edit = FormNaL->Edit1;
    TypeText(Edit, QStringLiteral("123"));
    // Ctrl+Z is refused, so the typed "123" stays.
    PressKey(Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit->Text(), UnicodeString(u"123"));
    PressKey(Edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(Edit->hasSelectedText());

    // Ctrl+A was refused above, so the selection is made directly before testing the clipboard
    // keys.
    Edit->selectAll();
    PressKey(Edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    PressKey(Edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Edit->Text(), UnicodeString());
    // Paste brings back the "123" that Ctrl+X put on the clipboard, so copy, cut and paste each
    // took effect.
    PressKey(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit->Text(), UnicodeString(u"123"));
}

TEST_F(KeyFilterKeysTest, PastedTextIsCutToTheLimitButNotFiltered)
{
    StartWindow();
    // The first line alone is 23 characters. The result keeps its first 19, letter 'a' included,
    // which shows the length limit applies to pasted text but the character filter does not.
    QApplication::clipboard()->setText(QStringLiteral("1a345678901234567890123\nsecond line"));
    PressKey(FormNaL->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString(u"1a34567890123456789"));
}
} // namespace
