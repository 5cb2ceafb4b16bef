// The main window: the translation context, its controls and menus, settings and the translate command.
#pragma once

#include "ComControls.h"
#include "CommonDialogs.h"
#include "Dialogs.h"
#include "Forms.h"
#include "IniFile.h"
#include "ListSpeller.h"
#include "Menus.h"
#include "OnFirstUse.h"
#include "StdControls.h"

#include <cstdint>
#include <functional>
#include <memory>

class TFormNaL : public TForm, public TListSpeller
{
public:
    // Components, in the order they are made (later ones lie above earlier ones).
    TBevel* Bevel1;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TLabel* Label2;
    TLabel* Label10;
    TTabSheet* TabSheet2;
    TLabel* Label8;
    TLabel* Label3;
    TLabel* Label11;
    TEdit* Edit1;
    TBitBtn* BitBtn1;
    TPanel* Panel2;
    TMemo* Memo1;
    TBitBtn* BitBtn2;
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label4;
    TLabel* Label7;
    TComboBox* ComboBox1;
    TComboBox* ComboBox3;
    TComboBox* ComboBox4;
    TGroupBox* GroupBox1;
    TLabel* Label5;
    TLabel* Label9;
    TLabel* Label6;
    TEdit* Edit2;
    TEdit* Edit3;
    TStatusBar* StatusBar1;
    TMainMenu* MainMenu1;
    TMenuItem* File1;
    TMenuItem* N7;
    TMenuItem* SaveAs1;
    TMenuItem* N1;
    TMenuItem* Print1;
    TMenuItem* N8;
    TMenuItem* Open1;
    TMenuItem* Edit4;
    TMenuItem* Undo2;
    TMenuItem* N4;
    TMenuItem* Cut2;
    TMenuItem* Copy2;
    TMenuItem* Paste2;
    TMenuItem* Delete2;
    TMenuItem* N5;
    TMenuItem* SelectAll2;
    TMenuItem* N6;
    TMenuItem* Font1;
    TMenuItem* Background1;
    TMenuItem* ools1;
    TMenuItem* FromClipboard1;
    TMenuItem* Generate1;
    TMenuItem* Help1;
    TMenuItem* Homepage1;
    TMenuItem* N9;
    TMenuItem* about1;
    TImageList* ImageList1;

    // Event handlers.
    void BitBtn1Click(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char16_t& Key);
    void Edit2Exit(TObject* Sender);

    explicit TFormNaL(TObject* Owner);
    ~TFormNaL() override;

    // Besides the translation context of the spellers.
    std::unique_ptr<TIniFile> IniFile;
    // The separator edit whose change event is skipped while code writes its text.
    TEdit* SeparatorEditGuard = nullptr;
    UnicodeString SettingsPath;
    std::int64_t GenFrom = 0;
    std::int64_t GenTo = 0;
    int GenStep = 0;

    // The Generate command: a list or random numbers with their words in Memo1.
    void Generate1Click(TObject* Sender);
    // The status text of a command that holds the message loop until it ends: painted at once.
    void ShowWorkingNote(const UnicodeString& Note);

    UnicodeString GetIniFileName();
    void LoadSettings();
    void TranslateInteger();
    // A language record for the language of ComboBox1, the old record destroyed first.
    void UseChosenLanguage();
    // Shows the controls of the Integers or the Currency page and hides the other page's.
    void ShowPageControls(bool CurrencyPage);

    // Lists: numbers from the clipboard, and what is on the screen translated again when the
    // language, the country or the gender changes (U_num_lists.cpp).
    void ComboBox1Change(TObject* Sender);
    void ComboBox3Change(TObject* Sender);
    void ComboBox4Change(TObject* Sender);
    void FromClipboard1Click(TObject* Sender);
    bool TranslateClipboard();
    bool TranslateMoneyList(bool FromClipboard);
    bool IsNumberChar(char16_t Ch);
    // The frame of the clipboard command around Work: refused while one runs; the hourglass and the
    // status text while Work runs, taken away however it ends.
    void RunClipboardCommand(const std::function<void()>& Work);
    // The currency record of ComboBox3's country, the language record of its words, its symbol.
    void ReplaceCurrency();
    // The user's separators from the first characters of Edit2 and Edit3; an empty edit gives
    // back the value its separator had when the command began.
    void ReadSeparatorsBack(char16_t CommandThousand, char16_t CommandDecimal);

    // ---- Text area commands (edit, save, print, font, background, close) and the Help menu.
    // The dialogs are made on first use, not at start-up; they then keep the user's last choices.
    TCreatedOnFirstUse<TFontDialog> FontDialog1{this};
    TCreatedOnFirstUse<TColorDialog> ColorDialog1{this};
    TCreatedOnFirstUse<TPrintDialog> PrintDialog1{this, SetUpPrintDialog1};
    TCreatedOnFirstUse<TSaveDialog> SaveDialog1{this, SetUpSaveDialog1};
    void Cut1Click(TObject* Sender);
    void Copy1Click(TObject* Sender);
    void Paste1Click(TObject* Sender);
    void Delete1Click(TObject* Sender);
    void SelectAll1Click(TObject* Sender);
    void Undo1Click(TObject* Sender);
    void Open1Click(TObject* Sender);
    void SaveAs1Click(TObject* Sender);
    void Edit4Click(TObject* Sender);
    void Font1Click(TObject* Sender);
    void Background1Click(TObject* Sender);
    void about1Click(TObject* Sender);
    void Print1Click(TObject* Sender);
    void Homepage1Click(TObject* Sender);
    void PrintMemo();
    static void SetUpPrintDialog1(TPrintDialog& Dialog);
    static void SetUpSaveDialog1(TSaveDialog& Dialog);
    // ---- End of the text area commands.

protected:
    void SetStatusNote(const UnicodeString& Note) override;

private:
    // The change of one separator edit: takes its separator from its text and keeps the two apart.
    void SeparatorEditChange(TEdit* ThisEdit, TEdit* OtherEdit, char16_t& Separator, char16_t& OtherSeparator,
                             const UnicodeString& Message);
    void CreateComponents();
    void CreateMenu();
};

extern TFormNaL* FormNaL;
