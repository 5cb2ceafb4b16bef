// The main window: the translation context, its controls and menus, settings and the translate command.
#pragma once

#include "ComControls.h"
#include "CurrencySpeller.h"
#include "Forms.h"
#include "IniFile.h"
#include "Menus.h"
#include "StdControls.h"

#include <cstdint>
#include <memory>

class TFormNaL : public TForm, public TCurrencySpeller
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

    UnicodeString GetIniFileName();
    void LoadSettings();
    void TranslateInteger();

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
