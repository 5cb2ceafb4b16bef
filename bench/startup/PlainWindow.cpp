// The yardstick for start-up: the main window's controls, fonts, list items and menus made the plain
// Qt way, without a style sheet, pictures, settings or the platform layer. Fonts are asked for by
// the faces the program's window ends up showing on this machine.
#include "FirstPaint.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace
{
// Text colour of the labels, the tab pages and the group box, applied through Ink.
const QColor Navy(0, 0, 0x80);
// Background of the combo boxes and the separator edits, applied through Back.
const QColor InfoBack(255, 255, 220);

// The size is set in pixels rather than points, so the text takes the same pixel height at any
// screen resolution.
QFont Face(const char* Family, int Pixels, bool Bold = false)
{
    QFont Font(QString::fromLatin1(Family));
    Font.setPixelSize(Pixels);
    Font.setBold(Bold);
    return Font;
}

// Edits a copy of the widget's palette and sets it back; only the text colour role changes.
void Ink(QWidget* Widget, const QColor& Color)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::WindowText, Color);
    Widget->setPalette(Palette);
}

// Base is the background of an edit field and Button the face of a combo box, so setting both
// covers either kind of control.
void Back(QWidget* Widget, const QColor& Color)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::Base, Color);
    Palette.setColor(QPalette::Button, Color);
    Widget->setPalette(Palette);
}

// adjustSize comes after the font is set, so the label is sized to its text in that font.
QLabel* Label(QWidget* Parent, const char* Text, int Left, int Top)
{
    auto* L = new QLabel(QString::fromUtf8(Text), Parent);
    L->setFont(Face("Liberation Sans", 12));
    Ink(L, Navy);
    L->move(Left, Top);
    L->adjustSize();
    return L;
}

// The height comes from sizeHint after the font and items are in place, so the box fits its font;
// Rows caps how many items the open list shows at once.
QComboBox* Combo(QWidget* Parent, int Top, int Rows, const QStringList& Items)
{
    auto* C = new QComboBox(Parent);
    C->setFont(Face("Liberation Sans", 13));
    Back(C, InfoBack);
    C->addItems(Items);
    C->setMaxVisibleItems(Rows);
    C->setGeometry(16, Top, 147, C->sizeHint().height());
    return C;
}

// One character at most, as each separator is a single character.
QLineEdit* SeparatorEdit(QWidget* Parent, int Top, const char* Text)
{
    auto* E = new QLineEdit(QString::fromLatin1(Text), Parent);
    E->setGeometry(117, Top, 27, 25);
    E->setMaxLength(1);
    E->setFont(Face("Liberation Mono", 15, true));
    Back(E, InfoBack);
    return E;
}

// Every button sits on the same row at top 64, 91 by 27 pixels.
QPushButton* Button(QWidget* Parent, const char* Text, int Left)
{
    auto* B = new QPushButton(QString::fromLatin1(Text), Parent);
    B->setGeometry(Left, 64, 91, 27);
    B->setFont(Face("DejaVu Sans", 11));
    return B;
}

// Index 6 is "English (US)", the one selected at start.
const QStringList Languages = {
    "Catalan",          "Chinese",      "Czech",           "Danish",          "Dutch",
    "English (GB)",     "English (US)", "Esperanto",       "Finnish",         "French",
    "German",           "Hindi",        "Hungarian",       "Italian",         "Japanese (romaji)",
    "Japanese (kanji)", "Norwegian",    "Portuguese (Br)", "Portuguese (Pt)", "Russian",
    "Serbian",          "Spanish",      "Swedish"};

// Index 96 is "United States", the one selected at start.
const QStringList Countries = {"Andorra",
                               "Angola",
                               "Antigua and Barbuda",
                               "Argentina",
                               "Australia",
                               "Austria",
                               "Bahamas",
                               "Barbados",
                               "Belgium",
                               "Belize",
                               "Benin",
                               "Bolivia",
                               "Brazil",
                               "Burkina Faso",
                               "Burundi",
                               "Canada (En)",
                               "Canada (Fr)",
                               "Cape Verde",
                               "Central African Republic",
                               "Chile",
                               "China",
                               "Colombia",
                               "Comoros",
                               "Congo",
                               "Costa Rica",
                               "Cuba",
                               "Czech Republc",
                               "Denmark",
                               "Djibouti",
                               "Dominica",
                               "Dominican Republic",
                               "Ecuador",
                               "El salvador",
                               "Equatorial Guinea",
                               "Fiji",
                               "Finland",
                               "France",
                               "Gabon",
                               "Germany",
                               "Grenada",
                               "Guatemala",
                               "Guinea",
                               "Guinea Bissau",
                               "Guyana",
                               "Haiti",
                               "Honduras",
                               "Hungary",
                               "India",
                               "Ireland",
                               "Italy",
                               "Ivory Coast",
                               "Jamaica",
                               "Japan (romaji)",
                               "Japan (kanji)",
                               "Kenya",
                               "Liberia",
                               "Liechtenstein",
                               "Luxembourg",
                               "Madagascar",
                               "Mali",
                               "Mexico",
                               "Monaco",
                               "Mozambique",
                               "Namibia",
                               "Netherlands",
                               "New Zealand",
                               "Nicaragua",
                               "Niger",
                               "Norway",
                               "Panama",
                               "Paraguay",
                               "Peru",
                               "Philippines",
                               "Portugal",
                               "Puerto Rico",
                               "Russia",
                               "Rwanda",
                               "San Marino",
                               "Sao Tome and Principe",
                               "Senegal",
                               "Serbia",
                               "Singapore",
                               "Solomon Islands",
                               "South Africa",
                               "Spain",
                               "St. Kitts and Nevis",
                               "St. Lucia",
                               "St. Vicent and Grenadines",
                               "Sweden",
                               "Switzerland",
                               "Tanzania",
                               "Togo",
                               "Trinidad and Tobago",
                               "Tuvalu",
                               "Uganda",
                               "United Kingdom",
                               "United States",
                               "Uruguay",
                               "Venezuela",
                               "Zimbabwe"};

void Menus(QMainWindow& Window)
{
    QMenuBar* Bar = Window.menuBar();
    QMenu* File = Bar->addMenu(QStringLiteral("File"));
    // QMenu collapses a separator at the top of a menu by default; turning that off keeps the
    // leading separator above "Save As..." drawn.
    File->setSeparatorsCollapsible(false);
    File->addSeparator();
    File->addAction(QStringLiteral("Save As..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    File->addSeparator();
    File->addAction(QStringLiteral("Print..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    File->addSeparator();
    File->addAction(QStringLiteral("Close"));
    QMenu* Edit = Bar->addMenu(QStringLiteral("Edit"));
    // The Edit entries carry their key names after a tab in the text instead of a real shortcut,
    // so they show the keys without binding them.
    Edit->addAction(QStringLiteral("&Undo\tCtrl+Z"));
    Edit->addSeparator();
    Edit->addAction(QStringLiteral("Cu&t\tCtrl+X"));
    Edit->addAction(QStringLiteral("&Copy\tCtrl+C"));
    Edit->addAction(QStringLiteral("&Paste\tCtrl+V"));
    Edit->addAction(QStringLiteral("&Delete\tDel"));
    Edit->addSeparator();
    Edit->addAction(QStringLiteral("Se&lect All\tCtrl+A"));
    Edit->addSeparator();
    Edit->addAction(QStringLiteral("&Font"));
    Edit->addAction(QStringLiteral("&Background"));
    QMenu* Tools = Bar->addMenu(QStringLiteral("Tools"));
    // Ctrl+Alt+V, the same keys the Load button's status tip names.
    Tools->addAction(QStringLiteral("Numbers from Clipboard"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    Tools->addAction(QStringLiteral("Generate"));
    QMenu* Help = Bar->addMenu(QStringLiteral("Help"));
    Help->addAction(QStringLiteral("Home page"));
    Help->addSeparator();
    Help->addAction(QStringLiteral("About..."));
}
} // namespace

int main()
{
    // QApplication keeps references to argc and argv, so both are locals of main that outlive
    // Program; Argv ends with a null pointer as argv does.
    int Argc = 1;
    char Name[] = "plain-window";
    char* Argv[] = {Name, nullptr};
    QApplication Program(Argc, Argv);

    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Tellvarion"));
    Window.setFont(Face("Liberation Sans", 12));
    Menus(Window);
    auto* Client = new QWidget(&Window);
    Window.setCentralWidget(Client);
    // The menu bar's height is added so the client area below it is 441 pixels tall.
    Window.resize(701, 441 + Window.menuBar()->sizeHint().height());
    Window.move(183, 192);

    auto* Bevel = new QFrame(Client);
    Bevel->setFrameShape(QFrame::HLine);
    // A 9-pixel line across the top; the tab widget starts just below it at 9.
    Bevel->setGeometry(0, 0, 701, 9);

    auto* Pages = new QTabWidget(Client);
    // 441 - 9 - 19 = 413 pixels, leaving the bottom 19 pixels for the status bar placed at 422.
    Pages->setGeometry(0, 9, 701, 441 - 9 - 19);
    Pages->setFont(Face("Liberation Sans", 12));
    Ink(Pages, Navy);
    // Made without a parent; addTab takes ownership and reparents the page.
    auto* Integers = new QWidget;
    Label(Integers, "Integer:", 220, 14);
    Label(Integers, "Integers from Clipboard:", 481, 14);
    Pages->addTab(Integers, QStringLiteral("#  Integers"));
    auto* Money = new QWidget;
    Label(Money, "Currency:", 219, 14);
    Label(Money, "Curr. from Clipboard:", 481, 14);
    Label(Money, "US $", 193, 37);
    Pages->addTab(Money, QStringLiteral("$  Currency"));

    auto* Number = new QLineEdit(Client);
    Number->setGeometry(224, 65, 131, 24);
    Number->setFont(Face("Liberation Sans", 13));
    Number->setMaxLength(19);
    Button(Client, "Translate", 374)->setDefault(true);

    auto* TextPanel = new QFrame(Client);
    TextPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    TextPanel->setGeometry(186, 108, 511, 314);
    auto* Text = new QPlainTextEdit(TextPanel);
    // Fills the panel's area inside its sunken border; this is read after the frame style is set,
    // so the border width is already counted.
    Text->setGeometry(TextPanel->contentsRect());
    Text->setFont(Face("Liberation Sans", 13));
    Text->setTabChangesFocus(true);
    Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* Load = Button(Client, "Load", 485);
    Load->setToolTip(QStringLiteral("Load from Clipboard "));
    Load->setStatusTip(QStringLiteral(" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));

    auto* Column = new QFrame(Client);
    Column->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Column->setGeometry(2, 55, 183, 367);
    Label(Column, "Language:", 16, 7);
    // Made and then hidden, so their construction is part of start-up while they are not painted.
    Label(Column, "Country:", 16, 53)->hide();
    Label(Column, "Gender:", 16, 98);
    // Index 6 selects "English (US)" in Languages.
    Combo(Column, 23, 12, Languages)->setCurrentIndex(6);
    auto* CountryList = Combo(Column, 68, 12, Countries);
    CountryList->setCurrentIndex(96);
    CountryList->hide();
    // Index 2 selects "Neuter".
    Combo(Column, 113, 10, {"Feminine", "Masculine", "Neuter"})->setCurrentIndex(2);
    auto* Input = new QGroupBox(QStringLiteral(" Your input: "), Column);
    Input->setGeometry(16, 176, 147, 119);
    Input->setFont(Face("Liberation Sans", 12));
    Ink(Input, Navy);
    Label(Input, "Thousand separator:", 3, 26);
    Label(Input, "(Space)", 104, 48)->hide();
    Label(Input, "Decimal separator:", 15, 83)->hide();
    // The thousand separator edit shows ","; the decimal one with "." is made hidden.
    SeparatorEdit(Input, 22, ",");
    SeparatorEdit(Input, 78, ".")->hide();

    // A child of Client placed by hand in the 19-pixel strip left below the tab widget, rather
    // than the window's own status bar.
    auto* Status = new QStatusBar(Client);
    Status->setGeometry(0, 441 - 19, 701, 19);

    // Installed before show, so the filter is in place before the first paint event can arrive.
    QuitAtFirstPaint(&Window);
    Window.show();
    // The process normally ends inside the event loop, through the watcher's exit after the first
    // paint, so this return is reached only if that never happens.
    return Program.exec();
}
