// Lists: every number on the clipboard into Memo1, and Memo1 or the typed number translated again
// when the language, the country or the gender changes. The text work is TListSpeller's; here are
// the controls, the records and the cursor.
#include "U_num.h"

#include "Clipbrd.h"
#include "NumberText.h"
#include "Screen.h"

namespace
{
// Set while the clipboard command runs, so that a second start does nothing.
bool ClipboardBusy = false;

// The Currency page reads amounts, whose decimal separator belongs to the number.
bool AmountsShown(const TPageControl* Pages)
{
    return Pages->ActivePageIndex() != 0;
}
} // namespace

bool TFormNaL::IsNumberChar(char16_t Ch)
{
    return IsNumberCharacter(Ch, ThousandSeparator, DecimalSeparator, AmountsShown(PageControl1));
}

void TFormNaL::ReplaceCurrency()
{
    Currency.reset();
    Currency = std::make_unique<TCountryCurrency>(ComboBox3->ItemIndex());
    Translator.reset();
    Translator = std::make_unique<TLanguageWords>(Currency->LanguageIndex);
    Label11->SetCaption(Currency->Symbol);
}

void TFormNaL::ReadSeparatorsBack(char16_t CommandThousand, char16_t CommandDecimal)
{
    const UnicodeString Thousand = Edit2->Text();
    const UnicodeString Decimal = Edit3->Text();
    ThousandSeparator = Thousand.IsEmpty() ? CommandThousand : Thousand[1];
    DecimalSeparator = Decimal.IsEmpty() ? CommandDecimal : Decimal[1];
}

// ---- Language, country and gender changes

void TFormNaL::ComboBox1Change(TObject*)
{
    SetStatusNote(u"");
    const char16_t UserThousand = ThousandSeparator, UserDecimal = DecimalSeparator;
    const char16_t OldThousand = Translator->ThousandSeparator, OldDecimal = Translator->DecimalSeparator;
    UseChosenLanguage();
    const UnicodeString Earlier = Memo1->Text();
    if (Edit1->Text().IsEmpty() && Earlier.IsEmpty())
        return;
    ResultText = u"";
    if (!Edit1->Text().IsEmpty())
    {
        Memo1->Clear();
        TranslateInteger();
        Memo1->SetText(ResultText);
        return;
    }

    // The numbers in Memo1 were written in the old language's grouping and are read in it.
    Memo1->selectAll();
    {
        const TCursorScope Hourglass(crHourGlass);
        // Setting the text takes the selection away.
        Memo1->SetText(RespellNumberList(Earlier.View(), OldThousand, OldDecimal, AmountsShown(PageControl1)));
    }
    ReadSeparatorsBack(UserThousand, UserDecimal);
}

void TFormNaL::ComboBox3Change(TObject*)
{
    SetStatusNote(u"");
    const char16_t UserThousand = ThousandSeparator, UserDecimal = DecimalSeparator;
    const char16_t OldThousand = Currency->ThousandSeparator, OldDecimal = Currency->DecimalSeparator;
    ReplaceCurrency();
    if (!Edit1->Text().IsEmpty())
    {
        Memo1->SetText(SpellAmount(Edit1->Text()));
        return;
    }
    if (Memo1->Text().IsEmpty())
        return;
    // The amounts in Memo1 are read in the old country's format.
    ThousandSeparator = OldThousand;
    DecimalSeparator = OldDecimal;
    TranslateMoneyList(false);
    ReadSeparatorsBack(UserThousand, UserDecimal);
}

void TFormNaL::ComboBox4Change(TObject*)
{
    GenderIndex = ComboBox4->ItemIndex();
    if (GenderIndex < 0)
        return;
    ResultText = u"";
    TranslateInteger();
    Memo1->SetText(ResultText);
}

// ---- Lists

bool TFormNaL::TranslateMoneyList(bool FromClipboard)
{
    const char16_t CommandThousand = ThousandSeparator, CommandDecimal = DecimalSeparator;
    ReplaceCurrency();
    UnicodeString Amounts;
    {
        const TCursorScope Hourglass(crHourGlass);
        if (FromClipboard)
            Amounts = Clipboard()->AsText();
        else
        {
            Amounts = Memo1->Text();
            Memo1->selectAll();
        }
        // With no amount the output is empty, and so is Memo1. Setting the text takes the selection away.
        Amounts = SpellAmountList(Amounts.View(), AmountsShown(PageControl1));
        Memo1->SetText(Amounts);
    }
    ReadSeparatorsBack(CommandThousand, CommandDecimal);
    return !Amounts.IsEmpty();
}

bool TFormNaL::TranslateClipboard()
{
    if (AmountsShown(PageControl1))
        return TranslateMoneyList(true);
    const UnicodeString Output = SpellNumberList(Clipboard()->AsText().View());
    if (Output.IsEmpty())
        return false;
    Memo1->SetText(Output);
    return true;
}

void TFormNaL::RunClipboardCommand(const std::function<void()>& Work)
{
    if (ClipboardBusy)
        return;
    ClipboardBusy = true;
    // The closing steps, however Work ends.
    struct TClosing
    {
        TFormNaL* Form;
        ~TClosing()
        {
            Form->SetStatusNote(u"");
            Form->Memo1->viewport()->update();
            ClipboardBusy = false;
        }
    } Closing{this};
    Edit1->Clear();
    const TCursorScope Hourglass(crHourGlass);
    ShowWorkingNote(u"Translating from Clipboard... Please wait.");
    Work();
}

void TFormNaL::FromClipboard1Click(TObject*)
{
    RunClipboardCommand(
        [this]
        {
            if (!Clipboard()->HasText())
                Memo1->SetText(u"The clipboard does not contain text.");
            else if (!TranslateClipboard())
                Memo1->SetText(u"The clipboard does not contain numbers.");
        });
}
