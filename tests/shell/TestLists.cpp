// Numbers from the clipboard on both pages, and what is on the screen translated again when the
// language, the country or the gender changes, driven through the real controls and clipboard.
#include "Clipbrd.h"
#include "Exception.h"
#include "Screen.h"
#include "ShellTestSupport.h"

#include "LanguageIndex.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <vector>

namespace
{
using Language::EnglishUS, Language::German, Language::Spanish;
// Drives the main window through its real controls and the system clipboard. The tests check what
// the clipboard command writes into Memo1 and how the shown text is translated again when the
// language, gender or country list changes. ListsTest holds the repeated steps: LoadClipboard sets
// the clipboard text and clicks BitBtn2, ExpectCommandClosed checks that the command's closing
// steps ran, and ExpectUserSeparators checks the separators kept on the form. PickItem changes a
// list by key press, because only the key press fires the list's change event. These constants are
// item indices in the country list; they are used both in settings text and with PickItem.
constexpr int Germany = 38, Spain = 84, UnitedStates = 96;

// These are the exact texts the command writes into Memo1 when the clipboard holds no text, or
// text without digits.
const UnicodeString NoTextMessage(u"The clipboard does not contain text.");
const UnicodeString NoNumbersMessage(u"The clipboard does not contain numbers.");
// The status text shown after a change re-translates the memo into a different number format.
const UnicodeString DifferencesNote(u" *** Note the differences between your input format and the output numbers.");

// The user picks Index in the closed list with an arrow key, as the keyboard would.
void PickItem(TComboBox* Combo, int Index)
{
    // Starting one item away makes the arrow key land on Index. For Index 0 the list starts at 1
    // and Up is pressed; otherwise it starts at Index − 1 and Down is pressed. Setting the index
    // from code fires no change event, so only the key press runs OnChange.
    const bool Down = Index > 0;
    Combo->SetItemIndex(Down ? Index - 1 : Index + 1);
    PressKey(Combo, Down ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(Combo->ItemIndex(), Index);
}

class ListsTest : public TWindowTest
{
protected:
    void LoadClipboard(const UnicodeString& Text)
    {
        // The click runs the whole command before it returns, so callers check the memo straight
        // after.
        Clipboard()->SetAsText(Text);
        FormNaL->BitBtn2->Click();
    }
    void ExpectCommandClosed()
    {
        // An empty status and the default cursor show that the command's closing steps ran.
        EXPECT_EQ(Status(), UnicodeString());
        EXPECT_EQ(Screen()->Cursor(), crDefault);
    }
    void ExpectUserSeparators(char16_t Thousand, char16_t Decimal)
    {
        EXPECT_EQ(FormNaL->ThousandSeparator, Thousand);
        EXPECT_EQ(FormNaL->DecimalSeparator, Decimal);
    }
};

// Clipboard text, the memo expected after loading it, and the name printed for the row.
struct TClipboardCase
{
    const char16_t* Clipboard;
    const char16_t* Memo;
    const char* Name;
};

void PrintTo(const TClipboardCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// Runs LoadButton once for each row of ClipboardCases.
class ClipboardIntegersTest : public ListsTest, public ::testing::WithParamInterface<TClipboardCase>
{
};

// English (US), the user writing ',' and '.'.
TEST_P(ClipboardIntegersTest, LoadButton)
{
    StartWindow();
    // Edit1 and the memo hold text beforehand, so the test shows that loading replaces earlier
    // output and empties Edit1.
    FormNaL->Edit1->SetText(u"77");
    FormNaL->Memo1->SetText(u"earlier output");
    LoadClipboard(GetParam().Clipboard);
    EXPECT_EQ(Memo(), UnicodeString(GetParam().Memo));
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString());
    ExpectCommandClosed();
}

// Each number found is echoed in the user's format and then spelled, and each block ends with a
// blank line; 2023 is echoed with grouping as 2,023. A thousand separator not followed by three
// digits gives "(Misplaced Thousand separator)". A minus sign is not part of the number, and on
// the integers page '.' ends a number, so 3.14 gives 3 and 14. Lines may end in CR LF or LF.
const TClipboardCase ClipboardCases[] = {
    {u"Order 2023: 1,234,567 units, 12,34 and 5.",
     u"2,023\r\ntwo thousand twenty-three\r\n\r\n"
     u"1,234,567\r\none million two hundred thirty-four thousand five hundred sixty-seven\r\n\r\n"
     u"12,34\r\n(Misplaced Thousand separator)\r\n\r\n"
     u"5\r\nfive\r\n\r\n",
     "OrderLine"},
    {u"12, 13", u"12,\r\n(Misplaced Thousand separator)\r\n\r\n13\r\nthirteen\r\n\r\n", "SeparatorEndingAToken"},
    {u"-5", u"5\r\nfive\r\n\r\n", "MinusSignLeftOut"},
    {u"3.14", u"3\r\nthree\r\n\r\n14\r\nfourteen\r\n\r\n", "DecimalSeparatorSplits"},
    {u"first 1\r\nsecond 2\n", u"1\r\none\r\n\r\n2\r\ntwo\r\n\r\n", "LineByLine"},
    {u"no digits at all", NoNumbersMessage.c_str(), "TextWithoutDigits"},
    {u"", NoNumbersMessage.c_str(), "EmptyText"},
};
INSTANTIATE_TEST_SUITE_P(Rows, ClipboardIntegersTest, ::testing::ValuesIn(ClipboardCases));

TEST_F(ListsTest, PictureOnTheClipboardIsNoText)
{
    StartWindow();
    // An image has no text form, so the command reports NoTextMessage rather than
    // NoNumbersMessage.
    QImage Picture(4, 4, QImage::Format_RGB32);
    Picture.fill(Qt::red);
    QApplication::clipboard()->setImage(Picture);
    FormNaL->BitBtn2->Click();
    EXPECT_EQ(Memo(), NoTextMessage);
    ExpectCommandClosed();
}

TEST_F(ListsTest, LongRunOfDigitsEchoedWholeOnOneLine)
{
    StartWindow();
    // The echo separates the last four groups only.
    std::u16string Digits(u"1"), Echo(u"1");
    for (int Group = 0; Group < 7000; ++Group)
    {
        Digits += u"000";
        Echo += Group < 6996 ? u"000" : u",000";
    }
    LoadClipboard(UnicodeString(Digits));
    EXPECT_EQ(Memo(), UnicodeString(Echo + u"\r\n(out of range)\r\n\r\n"));
    // More than ten shown lines means the single long line wraps instead of scrolling sideways.
    EXPECT_GT(FormNaL->Memo1->ShownLines().size(), 10u) << "the echo should wrap on screen";
    ExpectCommandClosed();
}

TEST_F(ListsTest, MenuItemAndItsShortcutLoadToo)
{
    StartWindow();
    Clipboard()->SetAsText(u"7");
    // FromClipboard1's action runs the same command as BitBtn2.
    FormNaL->FromClipboard1->Action()->trigger();
    EXPECT_EQ(Memo(), UnicodeString(u"7\r\nseven\r\n\r\n"));
    EXPECT_EQ(FormNaL->FromClipboard1->ShortCut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
}

TEST_F(ListsTest, BlankThousandSeparatorOnTheIntegersPage)
{
    // The settings give a blank as thousand separator and a comma as decimal separator. "12 " and
    // "1 234 " followed by a blank and a word count as misplaced separators. "1 234" at the end of
    // the text is read as 1234 and echoed with ',' grouping.
    StartWindow("[separators]\nthousand=' '\ndecimal=,\n");
    LoadClipboard(u"12 apples\r\n1 234 apples\r\n1 234");
    EXPECT_EQ(Memo(), UnicodeString(u"12 \r\n(Misplaced Thousand separator)\r\n\r\n"
                                    u"1 234 \r\n(Misplaced Thousand separator)\r\n\r\n"
                                    u"1,234\r\none thousand two hundred thirty-four\r\n\r\n"));
    ExpectCommandClosed();
}

TEST_F(ListsTest, AmountsOnTheCurrencyPage)
{
    // With Spain in the settings, '.' groups and ',' is decimal on the currency page, so
    // "1.234,50" is one amount and "12,5" gives fifty cents. Label11 shows the currency code.
    StartWindow("[Combos]\ncountry=" + std::to_string(Spain) + "\n[separators]\nthousand=.\ndecimal=,\n");
    ClickTab(FormNaL->PageControl1, 1);
    LoadClipboard(u"Total: 1.234,50 EUR, paid 12,5");
    EXPECT_EQ(Memo(), UnicodeString(u"1.234,50\r\nmil doscientos treinta y cuatro euros, con cincuenta céntimos\r\n\r\n"
                                    u"12,5\r\ndoce euros, con cincuenta céntimos\r\n\r\n"));
    EXPECT_EQ(FormNaL->Label11->Caption(), UnicodeString(u"EUR"));
    ExpectCommandClosed();
    ExpectUserSeparators(u'.', u',');
}

TEST_F(ListsTest, NoAmountsOnTheCurrencyPage)
{
    StartWindow();
    ClickTab(FormNaL->PageControl1, 1);
    LoadClipboard(u"nothing to spell");
    EXPECT_EQ(Memo(), NoNumbersMessage);
    ExpectCommandClosed();
}

// The frame of the command around work that fails: the hourglass and the status text while it
// runs, a second start refused, and everything put back after the error box.
TEST_F(ListsTest, ClosingStepsRunWhenTheTranslationFails)
{
    StartWindow();
    FormNaL->Edit1->SetText(u"12");
    FormNaL->Memo1->SetText(u"earlier output");
    bool Ran = false;
    // RunEvent delivers the work like a window event, so the exception ends in the application's
    // error box rather than in the test.
    RunEvent(
        [&]
        {
            FormNaL->RunClipboardCommand(
                [&]
                {
                    Ran = true;
                    EXPECT_EQ(Status(), UnicodeString(u"Translating from Clipboard... Please wait."));
                    EXPECT_EQ(Screen()->Cursor(), crHourGlass);
                    // Edit1 is emptied before the work starts.
                    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString());
                    Clipboard()->SetAsText(u"5");
                    FormNaL->BitBtn2->Click(); // refused while the command runs
                    // The memo is unchanged, which shows the second click did no work.
                    EXPECT_EQ(Memo(), UnicodeString(u"earlier output"));
                    throw Exception(u"failed on purpose");
                });
        });
    EXPECT_TRUE(Ran);
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1U);
    // The box adds a full stop to the exception's message.
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("failed on purpose."));
    ExpectCommandClosed();
    // The command is usable again.
    FormNaL->BitBtn2->Click();
    EXPECT_EQ(Memo(), UnicodeString(u"5\r\nfive\r\n\r\n"));
}

// The status texts the status bar was painted with, in order.
class TPaintedStatus : public QObject
{
public:
    // The filter is installed on the bar in the constructor and removed in the destructor, so it
    // acts only while this object lives.
    explicit TPaintedStatus(TStatusBar* Bar) : FBar(Bar) { Bar->installEventFilter(this); }
    ~TPaintedStatus() override { FBar->removeEventFilter(this); }

    std::vector<UnicodeString> Texts;

protected:
    // Returning false passes every event on to the bar; the filter only records SimpleText at each
    // paint.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            Texts.push_back(FBar->SimpleText());
        return false;
    }

private:
    TStatusBar* FBar;
};

TEST_F(ListsTest, StatusTextIsPaintedWhileTheCommandRuns)
{
    StartWindow();
    // Paints still pending from start-up are delivered first, so the texts recorded belong to the
    // command.
    QApplication::processEvents();
    const TPaintedStatus Painted(FormNaL->StatusBar1);
    // No event reaches the window while the command runs: the text must be painted without one.
    LoadClipboard(u"1,234 and 5,678");
    const UnicodeString Note(u"Translating from Clipboard... Please wait.");
    // The note has to appear among the painted texts, so the command repaints the bar itself while
    // it runs.
    EXPECT_NE(std::find(Painted.Texts.begin(), Painted.Texts.end(), Note), Painted.Texts.end());
    ExpectCommandClosed();
}

// ---- Language, gender and country changes

TEST_F(ListsTest, LanguageChangeRespellsMemo)
{
    StartWindow();
    LoadClipboard(u"1,234 and 5,678");
    // German changes both the spelling and the echo's grouping, "1,234" to "1.234", and the status
    // warns of the difference. The user's separators stay ',' and '.'.
    PickItem(FormNaL->ComboBox1, German);
    EXPECT_EQ(Memo(), UnicodeString(u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n"
                                    u"5.678\r\nfünftausendsechshundertachtundsiebzig\r\n\r\n"));
    EXPECT_EQ(Status(), DifferencesNote);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    // No text is left selected in the memo after it is rewritten.
    EXPECT_TRUE(FormNaL->Memo1->textCursor().selectedText().isEmpty());
    ExpectUserSeparators(u',', u'.');
    // Back to English: the German echoes are read in the German grouping.
    PickItem(FormNaL->ComboBox1, EnglishUS);
    EXPECT_EQ(Memo(), UnicodeString(u"1,234\r\none thousand two hundred thirty-four\r\n\r\n"
                                    u"5,678\r\nfive thousand six hundred seventy-eight\r\n\r\n"));
}

TEST_F(ListsTest, LanguageChangeRetranslatesTypedNumber)
{
    StartWindow();
    // A typed number's block has no trailing CR LF. After the language change it is spelled again,
    // with the spelling note instead of the differences note.
    TranslateTyped(u"1,234");
    PickItem(FormNaL->ComboBox1, German);
    EXPECT_EQ(Memo(), UnicodeString(u"1.234\r\neintausendzweihundertvierunddreißig"));
    EXPECT_EQ(Status(), UnicodeString(u" *** Note the different spelling between your input and the output numbers."));
}

TEST_F(ListsTest, LanguageChangeEmptiesMemoWithoutNumbers)
{
    StartWindow();
    // A memo with no digits is emptied by the language change, and the status is cleared.
    FormNaL->Memo1->SetText(u"no numbers\r\nhere");
    PickItem(FormNaL->ComboBox1, German);
    EXPECT_EQ(Memo(), UnicodeString());
    EXPECT_EQ(Status(), UnicodeString());
}

TEST_F(ListsTest, LanguageChangeWithNothingShownTouchesNothing)
{
    StartWindow();
    // The note set here is cleared, the memo stays empty, and the translator takes the new
    // language.
    FormNaL->StatusBar1->SetSimpleText(u"earlier note");
    PickItem(FormNaL->ComboBox1, German);
    EXPECT_EQ(Memo(), UnicodeString());
    EXPECT_EQ(Status(), UnicodeString());
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, German);
}

// An emptied separator edit keeps its separator; reading it back after a re-translation gives the
// user's own value, not the previous language's, and shows no error.
TEST_F(ListsTest, EmptySeparatorEditAfterLanguageChange)
{
    StartWindow("[separators]\nthousand=;\ndecimal=.\n");
    LoadClipboard(u"1;234");
    // Edit2 is emptied after loading, and the next load after the switch to German still reads ';'
    // as the separator.
    FormNaL->Edit2->Clear();
    PickItem(FormNaL->ComboBox1, German);
    EXPECT_EQ(Memo(), UnicodeString(u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n"));
    ExpectUserSeparators(u';', u'.');
    LoadClipboard(u"5;678");
    EXPECT_EQ(Memo(), UnicodeString(u"5.678\r\nfünftausendsechshundertachtundsiebzig\r\n\r\n"));
}

TEST_F(ListsTest, GenderChange)
{
    // Spanish with gender 1 in the settings. Picking gender 0 with nothing typed empties the memo.
    // Typed 21 spells "veintiuna" under gender 0 and "veintiún" under gender 1, so a gender change
    // spells the typed number again.
    StartWindow("[Combos]\nlang=" + std::to_string(Spanish) + "\ngender=1\n");
    FormNaL->Memo1->SetText(u"earlier output");
    PickItem(FormNaL->ComboBox4, 0);
    EXPECT_EQ(Memo(), UnicodeString()); // nothing typed
    EXPECT_EQ(FormNaL->GenderIndex, 0);
    TranslateTyped(u"21");
    EXPECT_EQ(Memo(), UnicodeString(u"21\r\nveintiuna"));
    PickItem(FormNaL->ComboBox4, 1);
    EXPECT_EQ(Memo(), UnicodeString(u"21\r\nveintiún"));
}

TEST_F(ListsTest, CountryChangeRespellsTypedAmount)
{
    StartWindow("[Combos]\ncountry=" + std::to_string(UnitedStates) + "\n");
    ClickTab(FormNaL->PageControl1, 1);
    TranslateTyped(u"1,234.5");
    // Picking Germany also moves the translator to German and Label11 to EUR, and the typed amount
    // is echoed in German format.
    PickItem(FormNaL->ComboBox3, Germany);
    EXPECT_EQ(Memo(), UnicodeString(u"1.234,5\r\neintausendzweihundertvierunddreißig euro und fünfzig cent"));
    EXPECT_EQ(FormNaL->Label11->Caption(), UnicodeString(u"EUR"));
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, German);
}

TEST_F(ListsTest, CountryChangeReadsMemoInTheOldCountrysFormat)
{
    StartWindow("[Combos]\ncountry=" + std::to_string(UnitedStates) + "\n");
    ClickTab(FormNaL->PageControl1, 1);
    LoadClipboard(u"1,234.5");
    // Going from the United States to Spain, "1,234.5" is read in the US format and rewritten as
    // "1.234,5", while the user's separators are kept.
    PickItem(FormNaL->ComboBox3, Spain);
    EXPECT_EQ(Memo(),
              UnicodeString(u"1.234,5\r\nmil doscientos treinta y cuatro euros, con cincuenta céntimos\r\n\r\n"));
    ExpectUserSeparators(u',', u'.');
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    // Spain to Germany: "1.234,5" is read as Spain wrote it, not in the user's format.
    PickItem(FormNaL->ComboBox3, Germany);
    EXPECT_EQ(Memo(), UnicodeString(u"1.234,5\r\neintausendzweihundertvierunddreißig euro und fünfzig cent\r\n\r\n"));
    ExpectUserSeparators(u',', u'.');
}

TEST_F(ListsTest, EmptySeparatorEditsAfterCountryChange)
{
    StartWindow("[Combos]\ncountry=" + std::to_string(UnitedStates) + "\n");
    ClickTab(FormNaL->PageControl1, 1);
    LoadClipboard(u"1,234.5");
    // With both separator edits emptied, the memo is still read and re-translated, and the user's
    // separators stay unchanged.
    FormNaL->Edit2->Clear();
    FormNaL->Edit3->Clear();
    PickItem(FormNaL->ComboBox3, Spain);
    EXPECT_EQ(Memo(),
              UnicodeString(u"1.234,5\r\nmil doscientos treinta y cuatro euros, con cincuenta céntimos\r\n\r\n"));
    ExpectUserSeparators(u',', u'.');
}

TEST_F(ListsTest, EmptyDecimalEditDuringMoneyList)
{
    StartWindow("[Combos]\ncountry=" + std::to_string(UnitedStates) + "\n");
    ClickTab(FormNaL->PageControl1, 1);
    // With the decimal edit emptied, "2.5" is still read with '.' as the decimal separator, which
    // gives fifty cents.
    FormNaL->Edit3->Clear();
    LoadClipboard(u"2.5");
    EXPECT_EQ(Memo(), UnicodeString(u"2.5\r\ntwo dollars and fifty cents\r\n\r\n"));
    ExpectUserSeparators(u',', u'.');
    ExpectCommandClosed();
}

TEST_F(ListsTest, CountryChangeWithNothingShown)
{
    StartWindow("[Combos]\ncountry=" + std::to_string(UnitedStates) + "\n");
    ClickTab(FormNaL->PageControl1, 1);
    // With nothing shown, only the country and the currency code change, and the memo stays empty.
    PickItem(FormNaL->ComboBox3, Spain);
    EXPECT_EQ(Memo(), UnicodeString());
    EXPECT_EQ(FormNaL->Currency->CountryIndex, Spain);
    EXPECT_EQ(FormNaL->Label11->Caption(), UnicodeString(u"EUR"));
}

TEST_F(ListsTest, IsNumberCharFollowsThePage)
{
    StartWindow();
    // On the integers page ',' counts as part of a number but '.' does not; on the currency page
    // '.' counts as well.
    EXPECT_FALSE(FormNaL->IsNumberChar(u'.'));
    EXPECT_TRUE(FormNaL->IsNumberChar(u'7'));
    EXPECT_TRUE(FormNaL->IsNumberChar(u','));
    EXPECT_FALSE(FormNaL->IsNumberChar(u'a'));
    ClickTab(FormNaL->PageControl1, 1);
    EXPECT_TRUE(FormNaL->IsNumberChar(u'.'));
}
} // namespace
