// The main window as it starts: its controls, menus, pages, hints, the error box of the application
// object, the visual style, and a picture of both pages.
#include "ShellTestSupport.h"

#include "Styles.h"
#include "SystemCalls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QMenu>
#include <QTabBar>

#include <clocale>
#include <cstring>
#include <stdexcept>

namespace
{
// Checks the main window as StartWindow builds it: which controls each page shows, their places
// and tab order, list contents, menu captions and keys, hints, layout on resize, separators taken
// from the locale, fonts, and the look set by TStyleManager. It also covers the application's
// error box, which turns a handler's exception into a message box that TakeShownBoxes collects,
// and the change events of edits and lists. MainWindowTest, LocaleStartTest and ErrorBoxTest build
// on TWindowTest. StyleTest also clears the application style sheet after each test so no look
// carries over, and the parameterised suites name each row by its Name field.
class MainWindowTest : public TWindowTest
{
};

TEST_F(MainWindowTest, StartsOnTheIntegersPage)
{
    StartWindow();
    EXPECT_EQ(FormNaL->Caption(), UnicodeString(u"Tellvarion"));
    EXPECT_EQ(FormNaL->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(FormNaL->PageControl1->tabText(0), QStringLiteral("#  Integers"));
    EXPECT_EQ(FormNaL->PageControl1->tabText(1), QStringLiteral("$  Currency"));
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString());
    EXPECT_EQ(Memo(), UnicodeString());
    EXPECT_EQ(Status(), UnicodeString());
    // The integers page shows the language and gender lists and the thousand separator edit, and
    // hides the country list, the decimal edit and Label9. The object name in each message
    // identifies the failing control.
    for (TControl* Shown : std::initializer_list<TControl*>{FormNaL->Label1, FormNaL->ComboBox1, FormNaL->Label7,
                                                            FormNaL->ComboBox4, FormNaL->Label5, FormNaL->Edit2})
        EXPECT_TRUE(Shown->Visible()) << Shown->Widget()->objectName().toStdString();
    for (TControl* Hidden : std::initializer_list<TControl*>{FormNaL->Label4, FormNaL->ComboBox3, FormNaL->Label6,
                                                             FormNaL->Edit3, FormNaL->Label9})
        EXPECT_FALSE(Hidden->Visible()) << Hidden->Widget()->objectName().toStdString();
}

// Nothing the user works with is cut off by the window's edge or hidden under the text area.
TEST_F(MainWindowTest, ControlsLieInsideTheWindowBesideTheTextArea)
{
    StartWindow();
    const QRect Window = FormNaL->Client()->rect();
    // Each control is mapped into Client coordinates so that it and the window rectangle share one
    // origin.
    const auto InWindow = [&](TControl* Control)
    { return QRect(Control->Widget()->mapTo(FormNaL->Client(), QPoint(0, 0)), Control->Widget()->size()); };
    const QRect TextArea = InWindow(FormNaL->Panel2);
    EXPECT_TRUE(Window.contains(TextArea));
    EXPECT_TRUE(Window.contains(InWindow(FormNaL->StatusBar1)));
    EXPECT_FALSE(TextArea.intersects(InWindow(FormNaL->StatusBar1)));
    for (int Page = 0; Page < 2; ++Page)
    {
        ClickTab(FormNaL->PageControl1, Page);
        for (TControl* Control : std::initializer_list<TControl*>{
                 FormNaL->Edit1, FormNaL->BitBtn1, FormNaL->BitBtn2, FormNaL->Label1, FormNaL->ComboBox1,
                 FormNaL->Label4, FormNaL->ComboBox3, FormNaL->Label7, FormNaL->ComboBox4, FormNaL->Label5,
                 FormNaL->Edit2, FormNaL->Label6, FormNaL->Edit3})
        {
            // Controls hidden on the current page are skipped; only what the user can see must
            // fit.
            if (!Control->Visible())
                continue;
            const QRect Place = InWindow(Control);
            EXPECT_TRUE(Window.contains(Place)) << Control->Widget()->objectName().toStdString();
            EXPECT_FALSE(TextArea.intersects(Place)) << Control->Widget()->objectName().toStdString();
        }
    }
}

// The country names need the country table.
TEST_F(MainWindowTest, ListsHoldLanguagesCountriesAndGenders)
{
    StartWindow();
    // The first, a middle and the last item of each list check the order as well as the count.
    ASSERT_EQ(FormNaL->ComboBox1->Count(), 23);
    EXPECT_EQ(FormNaL->ComboBox1->Item(0), UnicodeString(u"Catalan"));
    EXPECT_EQ(FormNaL->ComboBox1->Item(14), UnicodeString(u"Japanese (romaji)"));
    EXPECT_EQ(FormNaL->ComboBox1->Item(22), UnicodeString(u"Swedish"));
    ASSERT_EQ(FormNaL->ComboBox3->Count(), 100);
    EXPECT_EQ(FormNaL->ComboBox3->Item(0), UnicodeString(u"Andorra"));
    EXPECT_EQ(FormNaL->ComboBox3->Item(26), UnicodeString(u"Czech Republc"));
    EXPECT_EQ(FormNaL->ComboBox3->Item(99), UnicodeString(u"Zimbabwe"));
    ASSERT_EQ(FormNaL->ComboBox4->Count(), 3);
    EXPECT_EQ(FormNaL->ComboBox4->Item(0), UnicodeString(u"Feminine"));
    EXPECT_EQ(FormNaL->ComboBox4->Item(1), UnicodeString(u"Masculine"));
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsKeysAndPictures)
{
    StartWindow();
    // Edit items carry their key in the caption after two tabs, Select All after one; the other
    // items carry no key text.
    const std::pair<TMenuItem*, const char16_t*> Captions[] = {
        {FormNaL->Undo2, u"&Undo\t\tCtrl+Z"},
        {FormNaL->Cut2, u"Cu&t\t\tCtrl+X"},
        {FormNaL->Copy2, u"&Copy\t\tCtrl+C"},
        {FormNaL->Paste2, u"&Paste\t\tCtrl+V"},
        {FormNaL->Delete2, u"&Delete\t\tDel"},
        {FormNaL->SelectAll2, u"Se&lect All\tCtrl+A"},
        {FormNaL->Open1, u"Close"},
        {FormNaL->SaveAs1, u"Save As..."},
        {FormNaL->FromClipboard1, u"Numbers from Clipboard"},
        {FormNaL->about1, u"About..."},
    };
    for (const auto& [Item, Caption] : Captions)
        EXPECT_EQ(Item->Caption(), UnicodeString(Caption));
    // The key column shows the text after the tabs.
    EXPECT_EQ(FormNaL->Cut2->Action()->text(), QStringLiteral("Cu&t\tCtrl+X"));

    EXPECT_EQ(FormNaL->SaveAs1->ShortCut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(FormNaL->Print1->ShortCut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(FormNaL->FromClipboard1->ShortCut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    // Undo and Select All name a key in their caption but have no shortcut set.
    EXPECT_TRUE(FormNaL->Undo2->ShortCut().isEmpty());
    EXPECT_TRUE(FormNaL->SelectAll2->ShortCut().isEmpty());
    // Each of these four items carries a picture.
    for (TMenuItem* Pictured : {FormNaL->SaveAs1, FormNaL->Print1, FormNaL->FromClipboard1, FormNaL->Generate1})
        EXPECT_FALSE(Pictured->Action()->icon().isNull());
    EXPECT_TRUE(FormNaL->N7->Action()->isSeparator());
}

TEST_F(MainWindowTest, TabClicksSwitchTheLeftColumnAndClearTheText)
{
    // The settings select language 10 and gender 1, which the integers page must get back after a
    // visit to the currency page.
    StartWindow("[Combos]\nlang=10\ngender=1\n");
    FormNaL->Edit1->SetText(u"12");
    FormNaL->Memo1->SetText(u"output");
    FormNaL->StatusBar1->SetSimpleText(u"note");

    // Clicking the currency tab swaps the left column and clears Edit1, the memo and the status.
    ClickTab(FormNaL->PageControl1, 1);
    EXPECT_EQ(FormNaL->PageControl1->ActivePageIndex(), 1);
    for (TControl* Shown : std::initializer_list<TControl*>{FormNaL->Label4, FormNaL->ComboBox3, FormNaL->Label6,
                                                            FormNaL->Edit3, FormNaL->Label5, FormNaL->Edit2})
        EXPECT_TRUE(Shown->Visible()) << Shown->Widget()->objectName().toStdString();
    for (TControl* Hidden :
         std::initializer_list<TControl*>{FormNaL->Label1, FormNaL->ComboBox1, FormNaL->Label7, FormNaL->ComboBox4})
        EXPECT_FALSE(Hidden->Visible()) << Hidden->Widget()->objectName().toStdString();
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString());
    EXPECT_EQ(Memo(), UnicodeString());
    EXPECT_EQ(Status(), UnicodeString());
    // The currency's own language, English (US) for the United States, in place of German.
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, 6);
    EXPECT_EQ(FormNaL->Currency->CountryIndex, 96);

    FormNaL->Edit1->SetText(u"12");
    // GenderIndex is changed directly on the form; returning to the integers page restores the
    // language and gender of the settings.
    FormNaL->GenderIndex = 0;
    ClickTab(FormNaL->PageControl1, 0);
    EXPECT_TRUE(FormNaL->ComboBox1->Visible());
    EXPECT_FALSE(FormNaL->Edit3->Visible());
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString());
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, 10);
    EXPECT_EQ(FormNaL->GenderIndex, 1);
}

TEST_F(MainWindowTest, PageSetFromCodeRaisesNoChange)
{
    StartWindow();
    FormNaL->Memo1->SetText(u"output");
    // Setting the page from code raises no change: the column keeps the integers page's controls
    // and the memo keeps its text.
    FormNaL->PageControl1->SetActivePageIndex(1);
    EXPECT_FALSE(FormNaL->ComboBox3->Visible());
    EXPECT_EQ(Memo(), UnicodeString(u"output"));
}

TEST_F(MainWindowTest, EnterInAnyEditBoxPressesTranslate)
{
    StartWindow();
    FormNaL->Edit1->SetText(u"5");
    // Enter in Edit2 translates Edit1's text, and the keypad Enter, sent with KeypadModifier, does
    // the same from Edit1.
    PressKey(FormNaL->Edit2, Qt::Key_Return);
    EXPECT_EQ(Memo(), UnicodeString(u"5\r\nfive"));
    FormNaL->Edit1->SetText(u"6");
    PressKey(FormNaL->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Memo(), UnicodeString(u"6\r\nsix"));
}

// A locale to start with, the separators expected in the edits and on the form, and whether Label9
// shows.
struct TLocaleCase
{
    const char* Name;
    QLocale::Language Language;
    QLocale::Territory Territory;
    const char16_t* Thousand;
    const char16_t* Decimal;
    bool SpaceShown;
};

void PrintTo(const TLocaleCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// A no-break space and a narrow no-break space are kept as thousand separators as they are, and
// Label9 stays hidden for them.
const TLocaleCase LocaleCases[] = {
    {"CLocale", QLocale::C, QLocale::AnyTerritory, u",", u".", false},
    {"GermanCommaDecimal", QLocale::German, QLocale::Germany, u".", u",", false},
    {"RussianNoBreakSpaceIsNoBlank", QLocale::Russian, QLocale::Russia, u"\u00A0", u",", false},
    {"FrenchNarrowNoBreakSpace", QLocale::French, QLocale::France, u"\u202F", u",", false},
};

class LocaleStartTest : public TWindowTest, public ::testing::WithParamInterface<TLocaleCase>
{
};

TEST_P(LocaleStartTest, SeparatorsFromTheUsersLocale)
{
    const TLocaleCase& Row = GetParam();
    // Empty settings, so the separators come from the locale alone.
    StartWindow(std::string(), QLocale(Row.Language, Row.Territory));
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(Row.Thousand));
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(Row.Decimal));
    EXPECT_EQ(FormNaL->ThousandSeparator, Row.Thousand[0]);
    EXPECT_EQ(FormNaL->DecimalSeparator, Row.Decimal[0]);
    EXPECT_EQ(FormNaL->Label9->Visible(), Row.SpaceShown);
}

INSTANTIATE_TEST_SUITE_P(Rows, LocaleStartTest, ::testing::ValuesIn(LocaleCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MainWindowTest, HintUnderThePointerGoesToTheStatusBar)
{
    StartWindow();
    FormNaL->StatusBar1->SetSimpleText(u"note");
    // The same enter event is sent again to BitBtn2 below. Label5's hint replaces the note with a
    // leading blank, and the leave event clears the status.
    QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(FormNaL->Label5, &Enter);
    EXPECT_EQ(Status(), UnicodeString(u" Thousand separator must match the numbers format"));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(FormNaL->Label5, &Leave);
    EXPECT_EQ(Status(), UnicodeString());

    QApplication::sendEvent(FormNaL->BitBtn2, &Enter);
    EXPECT_EQ(Status(), UnicodeString(u" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    // BitBtn2's tooltip differs from its status hint, and Edit2 has no tooltip.
    EXPECT_EQ(FormNaL->BitBtn2->toolTip(), QStringLiteral("Load from Clipboard "));
    EXPECT_TRUE(FormNaL->Edit2->toolTip().isEmpty());
}

TEST_F(MainWindowTest, TextAreaGrowsWithTheWindow)
{
    StartWindow();
    const QRect Memo = FormNaL->Panel2->geometry();
    const QRect Column = FormNaL->Panel1->geometry();
    const QRect Edit = FormNaL->Edit1->geometry();
    // Panel2 takes all the extra width and height and Panel1 only the extra height. Edit1 keeps
    // its place, and the status bar stays on the bottom edge.
    FormNaL->resize(FormNaL->width() + 100, FormNaL->height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(FormNaL->Panel2->geometry(), Memo.adjusted(0, 0, 100, 50));
    EXPECT_EQ(FormNaL->Panel1->geometry(), Column.adjusted(0, 0, 0, 50));
    EXPECT_EQ(FormNaL->Edit1->geometry(), Edit);
    EXPECT_EQ(FormNaL->StatusBar1->geometry().bottom(), FormNaL->Client()->height() - 1);
    // Memo1 fills the inside of Panel2.
    EXPECT_EQ(FormNaL->Memo1->geometry(), FormNaL->Panel2->contentsRect());
}

// A face that is not installed shows as the font configuration would show it; the name is kept.
TEST_F(MainWindowTest, FacesShownForTheNamesAsked)
{
    StartWindow();
    const std::pair<const char16_t*, const char*> Faces[] = {
        {u"Segoe UI", "Liberation Sans"}, {u"Arial", "Liberation Sans"},     {u"Courier New", "Liberation Mono"},
        {u"Verdana", "DejaVu Sans"},      {u"DejaVu Serif", "DejaVu Serif"},
    };
    for (const auto& [Name, Shown] : Faces)
    {
        // Font()->Name() returns the name asked for, while QFontInfo of the widget's font reports
        // the family actually chosen.
        FormNaL->Memo1->Font()->SetName(Name);
        EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(Name));
        EXPECT_EQ(QFontInfo(FormNaL->Memo1->font()).family(), QString::fromLatin1(Shown));
    }
}

// The stand-in for Segoe UI is narrowed to its width: the captions of the separator group stay clear
// of the edits and of the group's border.
TEST_F(MainWindowTest, SeparatorCaptionsFitTheirGroup)
{
    StartWindow();
    // A single blank in Edit2 makes Label9 visible.
    FormNaL->Edit2->SetText(u" ");
    ASSERT_TRUE(FormNaL->Label9->Visible());
    // Border is the group's rightmost pixel column. Label9 must end two pixels inside it, and each
    // caption four pixels left of its edit.
    const int Border = FormNaL->GroupBox1->width() - 1;
    EXPECT_LE(FormNaL->Label9->geometry().right(), Border - 2);
    EXPECT_LE(FormNaL->Label5->geometry().right(), FormNaL->Edit2->geometry().left() - 4);
    EXPECT_LE(FormNaL->Label6->geometry().right(), FormNaL->Edit3->geometry().left() - 4);
}

TEST_F(MainWindowTest, ApplicationStartsWithoutTheCommandLine)
{
    // The program sees only its own file name as argument and the numeric C locale, and Segoe UI
    // maps to a substitute family.
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{ToQString(ProgramFileName())});
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(QFont::substitute(QStringLiteral("Segoe UI")).toLower(), QStringLiteral("liberation sans"));
}

// The order of creation: the tab bar, Edit1, BitBtn1, Memo1 (in Panel2), BitBtn2, then the left
// column's lists and separator edits, round again to the tab bar; controls of the other page are
// skipped. Tab never types into the text area.
TEST_F(MainWindowTest, ForwardTabVisitsEveryControlOfThePageInOrder)
{
    StartWindow();
    FormNaL->Memo1->SetText(u"12");
    // Each row lists where focus sits after each Tab press, starting and ending at the tab bar.
    QWidget* const TabBar = FormNaL->PageControl1->tabBar();
    const std::vector<QWidget*> Orders[] = {
        {TabBar, FormNaL->Edit1, FormNaL->BitBtn1, FormNaL->Memo1, FormNaL->BitBtn2, FormNaL->ComboBox1,
         FormNaL->ComboBox4, FormNaL->Edit2, TabBar},
        {TabBar, FormNaL->Edit1, FormNaL->BitBtn1, FormNaL->Memo1, FormNaL->BitBtn2, FormNaL->ComboBox3, FormNaL->Edit2,
         FormNaL->Edit3, TabBar},
    };
    for (int Page = 0; Page < 2; ++Page)
    {
        if (Page == 1)
            ClickTab(FormNaL->PageControl1, 1);
        // Memo1 holds text, so any Tab typed into it would show in Memo().
        FormNaL->Memo1->SetText(u"12");
        TabBar->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), TabBar);
        std::vector<QWidget*> Visited{TabBar};
        for (size_t Step = 1; Step < Orders[Page].size(); ++Step)
        {
            PressKey(QApplication::focusWidget(), Qt::Key_Tab);
            Visited.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(Visited, Orders[Page]) << "page " << Page;
        EXPECT_EQ(Memo(), UnicodeString(u"12"));
    }
}

TEST_F(MainWindowTest, FileMenuStartsWithItsDividingLine)
{
    StartWindow();
    // menu<QMenu*>() gives the submenu of File1's action. N7 must have a non-empty place above
    // Save As, so the line is drawn first.
    auto* File = FormNaL->File1->Action()->menu<QMenu*>();
    ASSERT_NE(File, nullptr);
    const QRect Line = File->actionGeometry(FormNaL->N7->Action());
    EXPECT_FALSE(Line.isEmpty());
    EXPECT_LT(Line.top(), File->actionGeometry(FormNaL->SaveAs1->Action()).top());
}

// ---- The error box of the application object

// What a failing handler throws.
enum class TThrown
{
    LibraryError,  // the program's own Exception
    StandardError, // an error of the standard library
    // Any value that is no exception class; the test throws an int.
    OtherValue,
};

// The row's name, what to throw, its message, and the text the box must show.
struct TErrorCase
{
    const char* Name;
    TThrown Thrown;
    const char* Message;
    const char* Shown;
};

void PrintTo(const TErrorCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// A full stop is added unless the message already ends in '.' or '!'. An empty message and a
// non-exception value both get the general text.
constexpr TErrorCase ErrorCases[] = {
    {"FullStopAdded", TThrown::LibraryError, "Boom", "Boom."},
    {"FullStopNotDoubled", TThrown::LibraryError, "Done.", "Done."},
    {"NoFullStopAfterCharacterBeforePoint", TThrown::LibraryError, "Stop!", "Stop!"},
    {"EmptyMessageGetsAGeneralText", TThrown::LibraryError, "", "An unknown error stopped the command."},
    {"StandardErrorShowsItsText", TThrown::StandardError, "basic_filebuf::underflow error reading the file",
     "basic_filebuf::underflow error reading the file."},
    {"OtherValueGetsAGeneralText", TThrown::OtherValue, "", "An unknown error stopped the command."},
};

class ErrorBoxTest : public TWindowTest, public ::testing::WithParamInterface<TErrorCase>
{
};

// A failing handler is reported with a text and the program goes on with what the handler left.
TEST_P(ErrorBoxTest, HandlerErrorShownAndRunGoesOn)
{
    const TErrorCase& Row = GetParam();
    StartWindow();
    // The handler writes the memo and then throws, so the test sees both what the handler left and
    // what the box shows.
    FormNaL->Edit1->OnChange = [&Row](TObject*)
    {
        FormNaL->Memo1->SetText(u"before the error");
        switch (Row.Thrown)
        {
        case TThrown::LibraryError:
            throw Exception(UnicodeString::FromUtf8(Row.Message));
        case TThrown::StandardError:
            throw std::runtime_error(Row.Message);
        case TThrown::OtherValue:
            throw 42;
        }
    };
    // SetText returns normally: the exception stops at the application's error box, and the new
    // text is kept.
    FormNaL->Edit1->SetText(u"1");
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString(u"1"));
    EXPECT_EQ(Memo(), UnicodeString(u"before the error"));
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Tellvarion"));
    EXPECT_EQ(Boxes[0].Text, QString::fromUtf8(Row.Shown));
    // Exactly one critical box, captioned with the application title.
    EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
}

INSTANTIATE_TEST_SUITE_P(Rows, ErrorBoxTest, ::testing::ValuesIn(ErrorCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The text area's text has CR LF between lines, whatever break it was given, and keeps no-break spaces.
TEST_F(MainWindowTest, TextAreaTextHasCrLfLines)
{
    StartWindow();
    // No-break and narrow no-break spaces come back unchanged, and a lone LF is read back as CR
    // LF.
    FormNaL->Memo1->SetText(u"1\u00A0234\r\nmille\u202Fdeux\r\n");
    EXPECT_EQ(Memo(), UnicodeString(u"1\u00A0234\r\nmille\u202Fdeux\r\n"));
    FormNaL->Memo1->SetText(u"a\nb");
    EXPECT_EQ(Memo(), UnicodeString(u"a\r\nb"));
}

TEST_F(MainWindowTest, ListChangeEventFollowsTheUsersPickOnly)
{
    StartWindow();
    int Changes = 0;
    FormNaL->ComboBox4->OnChange = [&Changes](TObject*) { ++Changes; };
    // SetItemIndex from code raises no OnChange; the Down key raises one.
    FormNaL->ComboBox4->SetItemIndex(0);
    EXPECT_EQ(Changes, 0);
    PressKey(FormNaL->ComboBox4, Qt::Key_Down);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(FormNaL->ComboBox4->ItemIndex(), 1);
    // An index past the three items clears the selection, giving ItemIndex -1 and empty text.
    FormNaL->ComboBox4->SetItemIndex(5);
    EXPECT_EQ(FormNaL->ComboBox4->ItemIndex(), -1);
    EXPECT_EQ(FormNaL->ComboBox4->Text(), UnicodeString());
}

// Text written from code raises the change event once, and only when it changes.
TEST_F(MainWindowTest, EditChangeEventFromCodeOnRealChangesOnly)
{
    StartWindow();
    int Changes = 0;
    FormNaL->Edit1->OnChange = [&Changes](TObject*) { ++Changes; };
    FormNaL->Edit1->SetText(u"12");
    // Setting the same text again raises nothing.
    FormNaL->Edit1->SetText(u"12");
    EXPECT_EQ(Changes, 1);
    // The length limit binds typing, not code.
    FormNaL->Edit1->SetText(u"123456789012345678901234");
    // All 24 characters are stored, and the change counts once.
    EXPECT_EQ(FormNaL->Edit1->Text().Length(), 24);
    EXPECT_EQ(Changes, 2);
}

TEST_F(MainWindowTest, FocusOnAHiddenControlIsRefused)
{
    StartWindow();
    // Edit3 is hidden on the integers page, so SetFocus throws Exception rather than doing
    // nothing.
    EXPECT_FALSE(FormNaL->Edit3->CanFocus());
    EXPECT_THROW(FormNaL->Edit3->SetFocus(), Exception);
    EXPECT_TRUE(FormNaL->Edit2->CanFocus());
}

// ---- Style and pictures

class StyleTest : public TWindowTest
{
protected:
    // The base TearDown runs first; the style sheet is then cleared so the next test starts
    // without the style.
    void TearDown() override
    {
        TWindowTest::TearDown();
        qApp->setStyleSheet(QString());
    }
};

TEST_F(StyleTest, UnknownStyleReportedAndLookKept)
{
    // An unknown name makes TrySetStyle return false, leaves the style sheet empty, and shows one
    // box naming the style.
    EXPECT_FALSE(TStyleManager::TrySetStyle(u"No Such Style"));
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(Boxes[0].Text.contains(QStringLiteral("No Such Style")));
}

// A style sheet keeps fonts and colours from passing to the tab bar and to the open lists.
TEST_F(StyleTest, TabCaptionsInTheirNavyFont)
{
    // The style is set before the window is built.
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Iceberg Classico"));
    StartWindow();
    const QTabBar* Tabs = FormNaL->PageControl1->tabBar();
    EXPECT_EQ(QFontInfo(Tabs->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(Tabs->font().pixelSize(), 12);
    // The tab captions use a 12-pixel font in navy, QColor(0, 0, 0x80).
    EXPECT_EQ(Tabs->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
}

// The page to show, the list to open, and how many rows the open list should show.
struct TDropDownCase
{
    const char* Name;
    int Page;
    // A member pointer lets one table name any of the form's lists, read as FormNaL->*Row.Combo.
    TComboBox* TFormNaL::*Combo;
    int Rows;
};

void PrintTo(const TDropDownCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

const TDropDownCase DropDownCases[] = {
    {"LanguagesTwelveOf23", 0, &TFormNaL::ComboBox1, 12},
    {"CountriesTwelveOf100", 1, &TFormNaL::ComboBox3, 12},
    {"GendersAllThree", 0, &TFormNaL::ComboBox4, 3},
};

// Derives from StyleTest, so the style sheet is cleared after each row.
class DropDownTest : public StyleTest, public ::testing::WithParamInterface<TDropDownCase>
{
};

TEST_P(DropDownTest, OpenListShowsItsRowsInTheBoxsLook)
{
    const TDropDownCase& Row = GetParam();
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Iceberg Classico"));
    StartWindow();
    if (Row.Page == 1)
        ClickTab(FormNaL->PageControl1, 1);
    TComboBox* Combo = FormNaL->*Row.Combo;
    Combo->showPopup();
    // Events are processed so the open list is laid out before it is measured.
    QApplication::processEvents();
    const QAbstractItemView* List = Combo->view();
    ASSERT_TRUE(List->isVisible());
    // Rows shown is the viewport height divided by one row's height, rounded: 12 for the long
    // lists and all 3 for the genders.
    EXPECT_EQ(qRound(double(List->viewport()->height()) / List->sizeHintForRow(0)), Row.Rows);
    // The open list's background matches the closed box, and its font is 13 pixels.
    EXPECT_EQ(List->viewport()->palette().color(QPalette::Base), Combo->palette().color(QPalette::Base));
    EXPECT_EQ(QFontInfo(List->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(List->font().pixelSize(), 13);
    // The list is closed so no popup remains for the next test.
    Combo->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Rows, DropDownTest, ::testing::ValuesIn(DropDownCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Saves pictures of both pages to screens/ in the build folder, with text in three scripts.
TEST_F(StyleTest, PicturesOfBothPages)
{
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Iceberg Classico"));
    StartWindow();
    // screens is a sibling of the program's folder, and mkpath also succeeds when it already
    // exists.
    const QString Folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    ASSERT_TRUE(QDir().mkpath(Folder));

    TranslateTyped(u"1,234,567");
    // The lines are appended with SetText after the typed number's block, so no translation runs
    // on them.
    FormNaL->Memo1->SetText(FormNaL->Memo1->Text() +
                            u"\r\n\r\n2000\r\nдве ты́сячи\r\n\r\n1234\r\n一千二百三十四\r\n\r\n1000\r\nएक हज़ार");
    FormNaL->StatusBar1->SetSimpleText(u" *** Note the different spelling between your input and the output numbers.");
    // grab paints the window off screen, and save returns false when the file cannot be written.
    EXPECT_TRUE(FormNaL->grab().save(Folder + QStringLiteral("/main-integers.png")));

    ClickTab(FormNaL->PageControl1, 1);
    TranslateTyped(u"1,234.5");
    EXPECT_TRUE(FormNaL->grab().save(Folder + QStringLiteral("/main-currency.png")));
}
} // namespace
