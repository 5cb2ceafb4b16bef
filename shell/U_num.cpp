/*
 * Builds the main window in code and runs its translation commands. The constructor creates the
 * parts and the menu, takes the locale's separators, finds the settings file and calls
 * LoadSettings, which restores the choices and builds Translator and Currency from them. The
 * Integers page spells a whole number with the chosen language and gender; the Currency page
 * spells an amount for the chosen country. Both pages share the input edit and the result memo,
 * and ShowPageControls swaps the controls between them. The two separator edits keep their
 * characters distinct through SeparatorEditChange and SeparatorEditGuard, and FormDestroy writes
 * every setting back.
 */
#include "U_num.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "Pictures.h"
#include "SystemCalls.h"

#include <string_view>
#include <vector>

TFormNaL* FormNaL = nullptr;

namespace
{
// The order is the item index that ComboBox1 passes to TLanguageWords and that the settings file
// stores, so reordering changes what stored indexes mean.
constexpr std::u16string_view Languages[] = {
    u"Catalan",          u"Chinese",      u"Czech",           u"Danish",          u"Dutch",
    u"English (GB)",     u"English (US)", u"Esperanto",       u"Finnish",         u"French",
    u"German",           u"Hindi",        u"Hungarian",       u"Italian",         u"Japanese (romaji)",
    u"Japanese (kanji)", u"Norwegian",    u"Portuguese (Br)", u"Portuguese (Pt)", u"Russian",
    u"Serbian",          u"Spanish",      u"Swedish"};

constexpr std::u16string_view Genders[] = {u"Feminine", u"Masculine", u"Neuter"};

// Each default is an item index into its combo box, used when no settings file exists or a key is
// absent.
constexpr int DefaultLanguage = 6; // English (US)
constexpr int DefaultCountry = 96; // United States
constexpr int DefaultGender = 2;   // Neuter

template <class TControlClass> TControlClass* Make(QWidget* Parent, const char* Name)
{
    auto* Control = new TControlClass(Parent);
    Control->SetName(Name);
    return Control;
}

// Every label of the window is navy "Segoe UI" 12 px, sized to its caption.
TLabel* MakeLabel(QWidget* Parent, const char* Name, const char16_t* Caption, int Left, int Top)
{
    TLabel* Label = Make<TLabel>(Parent, Name);
    Label->Font()->Assign(u"Segoe UI", 12, clNavy);
    Label->SetBounds(Left, Top, 0, 0);
    Label->SetCaption(Caption);
    return Label;
}

// A pick-only list on the tooltip colour.
TComboBox* MakeCombo(QWidget* Parent, const char* Name, int Left, int Top, int Rows)
{
    TComboBox* Combo = Make<TComboBox>(Parent, Name);
    Combo->Font()->Assign(u"Arial", 13);
    Combo->SetColor(clInfoBk);
    // The height follows the combo's own size hint, so only the width is fixed.
    Combo->SetBounds(Left, Top, 147, Combo->sizeHint().height());
    Combo->SetDropDownCount(Rows);
    return Combo;
}

TEdit* MakeSeparatorEdit(QWidget* Parent, const char* Name, int Top, const char16_t* Hint)
{
    TEdit* Edit = Make<TEdit>(Parent, Name);
    Edit->SetBounds(117, Top, 27, 25);
    // A single character at most, so each separator edit's text is empty or exactly the separator.
    Edit->SetMaxLength(1);
    Edit->Font()->Assign(u"Courier New", 15, clWindowText, true);
    Edit->SetColor(clInfoBk);
    Edit->SetHint(Hint);
    return Edit;
}

TBitBtn* MakeButton(QWidget* Parent, const char* Name, const char16_t* Caption, int Left, const QIcon& Glyph,
                    TButtonLayout Layout, int Spacing)
{
    TBitBtn* Button = Make<TBitBtn>(Parent, Name);
    // Every button sits on the same row; only its left edge differs.
    Button->SetBounds(Left, 64, 91, 27);
    Button->SetCaption(Caption);
    Button->SetGlyph(Glyph);
    Button->SetLayout(Layout);
    Button->SetSpacing(Spacing);
    Button->Font()->Assign(u"Verdana", 11);
    return Button;
}

// The positions of Separator in Text, 1-based, in text order.
std::vector<int> SeparatorPositions(const UnicodeString& Text, char16_t Separator)
{
    std::vector<int> Positions;
    // UnicodeString indexes from 1, so the loop runs from 1 to Length inclusive; for "1,234,567"
    // and ',' the result is 2 and 6.
    for (int I = 1; I <= Text.Length(); ++I)
        if (Text[I] == Separator)
            Positions.push_back(I);
    return Positions;
}

// The file name without its folder and without what follows its last '.'.
UnicodeString BaseName(const UnicodeString& Path)
{
    const auto Slash = Path.View().find_last_of(u'/');
    UnicodeString Name =
        Slash == std::u16string_view::npos ? Path : Path.SubString(static_cast<int>(Slash) + 2, Path.Length());
    const auto Dot = Name.View().find_last_of(u'.');
    // The 0-based dot index equals the count of characters before it: in "numbers.bin" the dot is
    // at 7, so the first 7 characters "numbers" remain; a name starting with its only dot comes
    // back empty.
    return Dot == std::u16string_view::npos ? Name : Name.SubString(1, static_cast<int>(Dot));
}

UnicodeString ChangeFileExt(const UnicodeString& Path, const UnicodeString& Extension)
{
    const auto Slash = Path.View().find_last_of(u'/');
    const auto Dot = Path.View().find_last_of(u'.');
    // A dot before the last slash belongs to a folder, so the extension is appended: "/a.b/prog"
    // becomes "/a.b/prog.INI", while "/opt/prog.bin" becomes "/opt/prog.INI".
    if (Dot == std::u16string_view::npos || (Slash != std::u16string_view::npos && Dot < Slash))
        return Path + Extension;
    return Path.SubString(1, static_cast<int>(Dot)) + Extension;
}
} // namespace

TFormNaL::TFormNaL(TObject* Owner) : TForm(Owner)
{
    CreateComponents();
    ResultText = u"";
    SettingsPath = u"";
    // The locale separators are read before LoadSettings, which uses them as defaults for the
    // stored ones.
    GetLocaleSeparators(DecimalSeparator, ThousandSeparator);
    // Each write raises the edit's change event, which takes the separator back from the text.
    Edit2->SetText(UnicodeString(ThousandSeparator));
    Edit3->SetText(UnicodeString(DecimalSeparator));
    // Before LoadSettings, which opens the settings file at this path.
    SettingsPath = GetIniFileName();
    // The tabs push the key text to the right of each Edit menu caption.
    Undo2->SetCaption(u"&Undo\t\tCtrl+Z");
    Cut2->SetCaption(u"Cu&t\t\tCtrl+X");
    Copy2->SetCaption(u"&Copy\t\tCtrl+C");
    Paste2->SetCaption(u"&Paste\t\tCtrl+V");
    Delete2->SetCaption(u"&Delete\t\tDel");
    SelectAll2->SetCaption(u"Se&lect All\tCtrl+A");
    // The Integers page is selected before the settings load; the parts built hidden are those
    // ShowPageControls hides for that page.
    PageControl1->SetActivePageIndex(0);
    LoadSettings();
}

TFormNaL::~TFormNaL() = default;

void TFormNaL::CreateComponents()
{
    setObjectName(QStringLiteral("FormNaL"));
    SetCaption(u"Tellvarion");
    setWindowIcon(WindowPicture());
    Font()->Assign(u"Segoe UI", 12);
    CreateMenu();
    SetClientSize(701, 441);
    SetOuterPosition(183, 192);
    SetMinimumOuterSize(600, 420);
    QWidget* Area = Client();

    Bevel1 = Make<TBevel>(Area, "Bevel1");
    Bevel1->SetBounds(0, 0, 701, 9);
    Bevel1->SetAlign(TAlign::Top);

    PageControl1 = Make<TPageControl>(Area, "PageControl1");
    PageControl1->Font()->Assign(u"Segoe UI", 12, clNavy);
    PageControl1->SetTabWidth(90);
    PageControl1->SetAlign(TAlign::Client);
    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->SetName("TabSheet1");
    TabSheet1->SetCaption(u"#  Integers");
    Label2 = MakeLabel(TabSheet1, "Label2", u"Integer:", 220, 14);
    Label10 = MakeLabel(TabSheet1, "Label10", u"Integers from Clipboard:", 481, 14);
    TabSheet2 = new TTabSheet(PageControl1);
    TabSheet2->SetName("TabSheet2");
    TabSheet2->SetCaption(u"$  Currency");
    Label8 = MakeLabel(TabSheet2, "Label8", u"Currency:", 219, 14);
    Label3 = MakeLabel(TabSheet2, "Label3", u"Curr. from Clipboard:", 481, 14);
    Label11 = MakeLabel(TabSheet2, "Label11", u"EUR", 193, 37);
    Label11->SetRightAligned(true);

    Edit1 = Make<TEdit>(Area, "Edit1");
    Edit1->SetBounds(224, 65, 131, 24);
    Edit1->Font()->Assign(u"Arial", 13);
    // 19 characters at most, which TranslateInteger's cut of the fraction relies on.
    Edit1->SetMaxLength(19);

    BitBtn1 = MakeButton(Area, "BitBtn1", u"Translate", 374, TranslatePicture(), TButtonLayout::GlyphRight, 5);
    BitBtn1->SetDefault(true);

    Panel2 = Make<TPanel>(Area, "Panel2");
    Panel2->SetBounds(186, 108, 511, 314);
    Panel2->SetAnchors(akLeft | akTop | akRight | akBottom);
    Panel2->SetBevels(TBevelCut::Lowered, TBevelCut::Raised);
    Memo1 = Make<TMemo>(Panel2, "Memo1");
    Memo1->SetAlign(TAlign::Client);

    BitBtn2 = MakeButton(Area, "BitBtn2", u"Load", 485, LoadPicture(), TButtonLayout::GlyphLeft, 10);
    BitBtn2->SetHint(u"Load from Clipboard | Load and translate numbers from Clipboard (Ctrl+Alt+V)");
    BitBtn2->SetShowHint(true);

    Panel1 = Make<TPanel>(Area, "Panel1");
    Panel1->SetBounds(2, 55, 183, 367);
    Panel1->SetAnchors(akLeft | akTop | akBottom);
    Panel1->SetBevels(TBevelCut::Lowered, TBevelCut::Raised);
    Label1 = MakeLabel(Panel1, "Label1", u"Language:", 16, 7);
    Label4 = MakeLabel(Panel1, "Label4", u"Country:", 16, 53);
    // Country, decimal separator and their labels start hidden, as the Integers page shows them.
    Label4->Hide();
    Label7 = MakeLabel(Panel1, "Label7", u"Gender:", 16, 98);
    ComboBox1 = MakeCombo(Panel1, "ComboBox1", 16, 23, 12);
    for (const auto Language : Languages)
        ComboBox1->AddItem(Language);
    ComboBox3 = MakeCombo(Panel1, "ComboBox3", 16, 68, 12);
    for (int Country = 0; Country < CountryCount; ++Country)
        ComboBox3->AddItem(CountryName(Country));
    ComboBox3->Hide();
    ComboBox4 = MakeCombo(Panel1, "ComboBox4", 16, 113, 10);
    for (const auto Gender : Genders)
        ComboBox4->AddItem(Gender);

    GroupBox1 = Make<TGroupBox>(Panel1, "GroupBox1");
    GroupBox1->SetBounds(16, 176, 147, 119);
    GroupBox1->SetCaption(u" Your input: ");
    GroupBox1->Font()->Assign(u"Segoe UI", 12, clNavy);
    Label5 = MakeLabel(GroupBox1, "Label5", u"Thousand separator:", 3, 26);
    Label5->SetHint(u" Thousand separator must match the numbers format");
    Label9 = MakeLabel(GroupBox1, "Label9", u"(Space)", 104, 48);
    Label9->Hide();
    Label6 = MakeLabel(GroupBox1, "Label6", u"Decimal separator:", 15, 83);
    Label6->SetHint(u" Decimal separator must match the numbers format");
    Label6->Hide();
    Edit2 = MakeSeparatorEdit(GroupBox1, "Edit2", 22, u" Thousand separator must match the numbers format");
    Edit3 = MakeSeparatorEdit(GroupBox1, "Edit3", 78, u" Decimal separator must match the numbers format");
    Edit3->Hide();

    StatusBar1 = Make<TStatusBar>(Area, "StatusBar1");
    // Placed at the bottom of the 441-pixel client area, then kept there by its alignment.
    StatusBar1->SetBounds(0, 441 - 19, 701, 19);
    StatusBar1->SetAlign(TAlign::Bottom);
    // The status bar also receives the parts' hints.
    SetHintBar(StatusBar1);

    OnDestroy = Bind(this, &TFormNaL::FormDestroy);
    PageControl1->OnChange = Bind(this, &TFormNaL::PageControl1Change);
    Edit1->OnKeyPress = Bind(this, &TFormNaL::Edit1KeyPress);
    BitBtn1->OnClick = Bind(this, &TFormNaL::BitBtn1Click);
    Edit2->OnChange = Bind(this, &TFormNaL::Edit2Change);
    Edit2->OnExit = Bind(this, &TFormNaL::Edit2Exit);
    Edit3->OnChange = Bind(this, &TFormNaL::Edit3Change);
    // Both separator edits clear the guard when they lose focus, through the same handler.
    Edit3->OnExit = Bind(this, &TFormNaL::Edit2Exit);
    ComboBox1->OnChange = Bind(this, &TFormNaL::ComboBox1Change);
    ComboBox3->OnChange = Bind(this, &TFormNaL::ComboBox3Change);
    ComboBox4->OnChange = Bind(this, &TFormNaL::ComboBox4Change);
    // The Load button runs the same command as the Numbers from Clipboard menu item.
    BitBtn2->OnClick = Bind(this, &TFormNaL::FromClipboard1Click);
}

void TFormNaL::CreateMenu()
{
    ImageList1 = new TImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    // The order of adding fixes the image indexes the items use: Translate 0, Load 1, Save 2,
    // clipboard numbers 3, Generate 4, Print 5.
    for (const QIcon& Picture : {TranslatePicture(), LoadPicture(), SavePicture(), ClipboardNumbersPicture(),
                                 GeneratePicture(), PrintPicture()})
        ImageList1->Add(Picture);

    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->SetImages(ImageList1);

    File1 = MainMenu1->Add("File1", u"File");
    N7 = File1->Add("N7", u"-");
    SaveAs1 = File1->Add("SaveAs1", u"Save As...");
    SaveAs1->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1->SetImageIndex(2);
    SaveAs1->OnClick = Bind(this, &TFormNaL::SaveAs1Click);
    N1 = File1->Add("N1", u"-");
    Print1 = File1->Add("Print1", u"Print...");
    Print1->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Print1->SetImageIndex(5);
    Print1->OnClick = Bind(this, &TFormNaL::Print1Click);
    N8 = File1->Add("N8", u"-");
    Open1 = File1->Add("Open1", u"Close");
    Open1->OnClick = Bind(this, &TFormNaL::Open1Click);

    // The constructor gives these their key texts.
    Edit4 = MainMenu1->Add("Edit4", u"Edit");
    Edit4->OnClick = Bind(this, &TFormNaL::Edit4Click);
    Undo2 = Edit4->Add("Undo2", u"&Undo");
    Undo2->OnClick = Bind(this, &TFormNaL::Undo1Click);
    N4 = Edit4->Add("N4", u"-");
    Cut2 = Edit4->Add("Cut2", u"Cu&t");
    Cut2->OnClick = Bind(this, &TFormNaL::Cut1Click);
    Copy2 = Edit4->Add("Copy2", u"&Copy");
    Copy2->OnClick = Bind(this, &TFormNaL::Copy1Click);
    Paste2 = Edit4->Add("Paste2", u"&Paste");
    Paste2->OnClick = Bind(this, &TFormNaL::Paste1Click);
    Delete2 = Edit4->Add("Delete2", u"&Delete");
    Delete2->OnClick = Bind(this, &TFormNaL::Delete1Click);
    N5 = Edit4->Add("N5", u"-");
    SelectAll2 = Edit4->Add("SelectAll2", u"Se&lect All");
    SelectAll2->OnClick = Bind(this, &TFormNaL::SelectAll1Click);
    N6 = Edit4->Add("N6", u"-");
    Font1 = Edit4->Add("Font1", u"&Font");
    Font1->OnClick = Bind(this, &TFormNaL::Font1Click);
    Background1 = Edit4->Add("Background1", u"&Background");
    Background1->OnClick = Bind(this, &TFormNaL::Background1Click);

    ools1 = MainMenu1->Add("ools1", u"Tools");
    FromClipboard1 = ools1->Add("FromClipboard1", u"Numbers from Clipboard");
    FromClipboard1->SetShortCut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    FromClipboard1->SetImageIndex(3);
    FromClipboard1->OnClick = Bind(this, &TFormNaL::FromClipboard1Click);
    Generate1 = ools1->Add("Generate1", u"Generate");
    Generate1->SetImageIndex(4);
    Generate1->OnClick = Bind(this, &TFormNaL::Generate1Click);

    Help1 = MainMenu1->Add("Help1", u"Help");
    Homepage1 = Help1->Add("Homepage1", u"Home page");
    Homepage1->OnClick = Bind(this, &TFormNaL::Homepage1Click);
    N9 = Help1->Add("N9", u"-");
    about1 = Help1->Add("about1", u"About...");
    about1->OnClick = Bind(this, &TFormNaL::about1Click);
}

void TFormNaL::SetStatusNote(const UnicodeString& Note)
{
    StatusBar1->SetSimpleText(Note);
}

void TFormNaL::ShowWorkingNote(const UnicodeString& Note)
{
    SetStatusNote(Note);
    // No event is handled until the command ends, so the bar would wait for it to be painted.
    StatusBar1->Repaint();
}

// ---- Settings

UnicodeString TFormNaL::GetIniFileName()
{
    const UnicodeString Program = ProgramFileName();
    UnicodeString Folder;
    // Without a configuration folder, the INI file sits next to the program: "/opt/prog.bin" gives
    // "/opt/prog.INI".
    if (!GetAppDataFolder(Folder))
        return ChangeFileExt(Program, u".INI");
    const UnicodeString Base = BaseName(Program);
    Folder += u"/" + Base;
    // A new account may not have the configuration folder itself yet. A folder that cannot be made
    // shows later, as a file that cannot be written.
    if (!DirectoryExists(Folder))
        ForceDirectories(Folder);
    // For "/opt/app/numbers.bin" the path is the configuration folder, then "numbers/numbers.INI".
    return Folder + u"/" + Base + u".INI";
}

void TFormNaL::LoadSettings()
{
    // The INI object is made even when no file exists yet; FormDestroy writes the settings through
    // it.
    IniFile = std::make_unique<TIniFile>(SettingsPath);
    // Captured before any stored value can replace the separators, so these are the locale's
    // separators.
    const UnicodeString ThousandDefault(ThousandSeparator);
    const UnicodeString DecimalDefault(DecimalSeparator);

    if (!FileExists(SettingsPath))
    {
        ComboBox1->SetItemIndex(DefaultLanguage);
        ComboBox3->SetItemIndex(DefaultCountry);
        ComboBox4->SetItemIndex(DefaultGender);
        Memo1->Font()->SetName(u"Arial");
        Memo1->Font()->SetSize(10);
        Memo1->Font()->SetColor(clWindowText);
        Memo1->Font()->SetCharset(0);
        Edit2->SetText(ThousandDefault);
        // Edit3Change still runs (it takes the guard over at once); Edit2 is settled by now.
        SeparatorEditGuard = Edit2;
        Edit3->SetText(UnicodeString(DecimalSeparator));
        SeparatorEditGuard = nullptr;
        Memo1->SetColor(clWindow);
    }
    else
    {
        ComboBox1->SetItemIndex(IniFile->ReadInteger(u"Combos", u"lang", DefaultLanguage));
        ComboBox3->SetItemIndex(IniFile->ReadInteger(u"Combos", u"country", DefaultCountry));
        ComboBox4->SetItemIndex(IniFile->ReadInteger(u"Combos", u"gender", DefaultGender));

        Memo1->Font()->SetName(IniFile->ReadString(u"font", u"name", u"Arial"));
        Memo1->Font()->SetSize(IniFile->ReadInteger(u"font", u"size", 10));
        Memo1->Font()->SetColor(IniFile->ReadInteger(u"font", u"color", clWindowText));
        // Masked to one byte, the range a charset takes.
        Memo1->Font()->SetCharset(IniFile->ReadInteger(u"font", u"charset", 0) & 0xFF);

        const UnicodeString Thousand = IniFile->ReadString(u"separators", u"thousand", ThousandDefault);
        // Only the first character is taken; an empty stored value leaves the locale separator the
        // constructor wrote.
        if (!Thousand.IsEmpty())
            Edit2->SetText(UnicodeString(Thousand[1]));
        if (Edit2->Text().IsEmpty())
            Edit2->SetText(ThousandDefault);
        // As above: Edit3Change runs and takes the guard over; it is cleared below in every case.
        SeparatorEditGuard = Edit2;
        Edit3->SetText(IniFile->ReadString(u"separators", u"decimal", DecimalDefault));
        if (Edit3->Text().IsEmpty())
            Edit3->SetText(DecimalDefault);
        SeparatorEditGuard = nullptr;
        Memo1->SetColor(IniFile->ReadInteger(u"bkgrnd", u"color", clWindow));
    }

    // Label9 makes a blank thousand separator visible.
    if (Edit2->Text() == u" ")
        Label9->Show();
    // The combos are set by now; the translator, currency and gender are built from their indexes.
    UseChosenLanguage();
    Currency.reset();
    Currency = std::make_unique<TCountryCurrency>(ComboBox3->ItemIndex());
    GenderIndex = ComboBox4->ItemIndex();
    Label11->SetCaption(Currency->Symbol);
}

void TFormNaL::FormDestroy(TObject*)
{
    // Translator and Currency are released before the settings are written; IniFile is released
    // last, after every write.
    Translator.reset();
    Currency.reset();
    IniFile->WriteInteger(u"Combos", u"Lang", ComboBox1->ItemIndex());
    IniFile->WriteInteger(u"Combos", u"country", ComboBox3->ItemIndex());
    IniFile->WriteInteger(u"Combos", u"gender", ComboBox4->ItemIndex());
    IniFile->WriteString(u"separators", u"thousand", u"'" + UnicodeString(ThousandSeparator) + u"'");
    IniFile->WriteString(u"separators", u"decimal", UnicodeString(DecimalSeparator));
    IniFile->WriteString(u"font", u"name", Memo1->Font()->Name());
    IniFile->WriteInteger(u"font", u"size", Memo1->Font()->Size());
    IniFile->WriteInteger(u"font", u"color", Memo1->Font()->Color());
    IniFile->WriteInteger(u"font", u"charset", Memo1->Font()->Charset());
    IniFile->WriteInteger(u"bkgrnd", u"color", Memo1->Color());
    IniFile.reset();
}

// ---- Separator edits

void TFormNaL::Edit2Change(TObject*)
{
    SeparatorEditChange(Edit2, Edit3, ThousandSeparator, DecimalSeparator,
                        u"Decimal and thousand separators cannot be the same ");
}

void TFormNaL::Edit3Change(TObject*)
{
    SeparatorEditChange(Edit3, Edit2, DecimalSeparator, ThousandSeparator,
                        u"Decimal and thousand separators cannot be the same");
}

void TFormNaL::SeparatorEditChange(TEdit* ThisEdit, TEdit* OtherEdit, char16_t& Separator, char16_t& OtherSeparator,
                                   const UnicodeString& Message)
{
    // The guard names the edit whose change event must do nothing, because the code is already
    // writing it.
    if (SeparatorEditGuard == ThisEdit)
        return;
    SeparatorEditGuard = ThisEdit;
    const UnicodeString Text = ThisEdit->Text();
    // An emptied edit leaves the separator at its previous value; only a typed character replaces
    // it.
    if (!Text.IsEmpty())
        Separator = Text[1];
    // Only the thousand separator has a label that makes a blank visible.
    if (ThisEdit == Edit2)
        Label9->SetVisible(Text == u" ");
    if (Separator == OtherSeparator)
    {
        // A clash on ',' or '.' is settled by giving the other separator the other mark: typing
        // '.' as thousand separator while the decimal one is '.' turns the decimal one into ','.
        if (Separator == u',')
            OtherSeparator = u'.';
        else if (Separator == u'.')
            OtherSeparator = u',';
        else
        {
            // Any other clash keeps both characters, so the other edit is rewritten with its own
            // unchanged value and the user is asked to change it.
            MessageDlg(this, Message, u"Please change.", TMsgDlgType::Information, mbOK);
            // A hidden other edit (Edit3 on the Integers page, or at start-up) leaves the focus where it is.
            if (OtherEdit->CanFocus())
                OtherEdit->SetFocus();
        }
        // Writing the other edit raises its change event; the guard makes that event do nothing, as
        // both separators are settled here and it would check the same conflict again (a second
        // message when the other edit was empty).
        SeparatorEditGuard = OtherEdit;
        OtherEdit->SetText(UnicodeString(OtherSeparator));
    }
    // Cleared on every path that passes the first test, so the next change to either edit is
    // handled.
    SeparatorEditGuard = nullptr;
}

void TFormNaL::Edit2Exit(TObject*)
{
    // Leaving either edit clears a guard still set, so it cannot block the next change.
    SeparatorEditGuard = nullptr;
}

// ---- Translate command

void TFormNaL::BitBtn1Click(TObject*)
{
    SetStatusNote(u"");
    if (Edit1->Text().IsEmpty())
        return;
    // The trimmed text is written back, so the edit shows what is translated.
    Edit1->SetText(Edit1->Text().Trim());
    if (PageControl1->ActivePageIndex() != 0)
    {
        // The Currency page spells the whole amount, fraction included, through SpellAmount.
        Memo1->SetText(SpellAmount(Edit1->Text()));
        return;
    }
    ResultText = u"";
    TranslateInteger();
    Memo1->SetText(ResultText);
}

void TFormNaL::TranslateInteger()
{
    SetStatusNote(u"");
    if (Edit1->Text().IsEmpty())
        return;
    // The fraction is dropped: the separator and all after it.
    UnicodeString Number = Edit1->Text();
    // Pos is 1-based and gives 0 when the separator is absent; deleting 60 characters reaches past
    // Edit1's 19-character limit, so all after the point goes: "1,234.56" with '.' becomes
    // "1,234".
    if (const int Point = Number.Pos(DecimalSeparator))
        Number.Delete(Point, 60);

    if (!ThousandSeparatorsPlaced(Number.View(), ThousandSeparator))
    {
        ResultText = Number + u"\r\n(Misplaced Thousand separator)";
        return;
    }

    CleanNumber(Number);
    size_t Stop = 0;
    ParseExtended(Number.View(), Stop);
    // The parser stopping before the end means something that is not a number is left: Stop counts
    // the characters it accepted.
    if (Stop < static_cast<size_t>(Number.Length()))
    {
        ResultText = Number + u"\r\n(is not a valid integer)";
        return;
    }

    const UnicodeString Echo = GroupDigits(Number, Translator->ThousandSeparator);
    // The echo is grouped with the language's separator, so four digits or more may look unlike
    // the input; the status bar says so.
    if (Number.Length() >= 4 && Translator->ThousandSeparator != ThousandSeparator)
        SetStatusNote(u" *** Note the different spelling between your input and the output numbers.");
    ResultText = Echo + u"\r\n" + SpellNumber(Number);
}

void TFormNaL::Edit1KeyPress(TObject*, char16_t& Key)
{
    // Backspace (8) always passes.
    if (Key == 8)
        return;
    const bool Digit = Key >= u'0' && Key <= u'9';
    // Control characters 3, 22 and 24 (Ctrl+C, Ctrl+V and Ctrl+X) pass for the clipboard commands;
    // a Key set to 0 discards the keystroke.
    if (!Digit && Key != u'-' && Key != 3 && Key != 22 && Key != 24 && Key != ThousandSeparator &&
        Key != DecimalSeparator)
    {
        Key = 0;
        return;
    }
    if (Key == ThousandSeparator)
    {
        // Only the spacing between separators is tested here; their distance from the end waits for Translate.
        UnicodeString Text = Edit1->Text();
        // The text is tested as it would be with the key inserted at the caret; SelStart is
        // 0-based and Insert 1-based, hence the +1.
        Text.Insert(std::u16string_view(&Key, 1), Edit1->SelStart() + 1);
        const std::vector<int> Positions = SeparatorPositions(Text, ThousandSeparator);
        for (size_t I = 1; I < Positions.size(); ++I)
            if ((Positions[I] - Positions[I - 1]) % 4 != 0)
            {
                Key = 0;
                return;
            }
    }
    // A second decimal separator is refused.
    if (Key == DecimalSeparator && Edit1->Text().Pos(DecimalSeparator) > 0)
        Key = 0;
}

// ---- Pages

void TFormNaL::PageControl1Change(TObject*)
{
    SetStatusNote(u"");
    const bool CurrencyPage = PageControl1->ActivePageIndex() == 1;
    ShowPageControls(CurrencyPage);
    // Input and result are cleared on each page switch, so no result from one page stays under the
    // other.
    Edit1->Clear();
    Memo1->Clear();
    if (CurrencyPage)
    {
        Translator.reset();
        // On the Currency page the language follows the country's currency, not the language
        // combo.
        Translator = std::make_unique<TLanguageWords>(Currency->LanguageIndex);
    }
    else
    {
        UseChosenLanguage();
        // Back on the Integers page, the language and gender are read again from their combos.
        GenderIndex = ComboBox4->ItemIndex();
    }
}

void TFormNaL::ShowPageControls(bool CurrencyPage)
{
    // Each part is visible on exactly one page: country and decimal separator for Currency,
    // language and gender for Integers.
    ComboBox3->SetVisible(CurrencyPage);
    ComboBox1->SetVisible(!CurrencyPage);
    Label1->SetVisible(!CurrencyPage);
    Edit3->SetVisible(CurrencyPage);
    Label4->SetVisible(CurrencyPage);
    Label6->SetVisible(CurrencyPage);
    ComboBox4->SetVisible(!CurrencyPage);
    Label7->SetVisible(!CurrencyPage);
}

void TFormNaL::UseChosenLanguage()
{
    // The old translator is destroyed before the new one is built, so two never exist at once.
    Translator.reset();
    Translator = std::make_unique<TLanguageWords>(ComboBox1->ItemIndex());
}
