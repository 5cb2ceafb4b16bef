// The Generate command of the main window: a list or a set of random numbers, each with its words, in Memo1.
#include "U_num.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "GeneratedNumbers.h"
#include "Screen.h"
#include "StringList.h"
#include "U_generate.h"

namespace
{
const UnicodeString GeneratingNote(u"Generating... Wait a moment, please");

// An item of the list: the number in plain digits, CR LF, its words, CR LF; the list's text adds the
// empty line after it.
UnicodeString GeneratedEntry(TNumberSpeller& Speller, std::int64_t Number)
{
    UnicodeString Entry = IntToStr(Number);
    // The speller cleans the text it is given in place; the number shown stays as made.
    UnicodeString Words = Entry;
    Words = Speller.SpellNumber(Words);
    Entry += u"\r\n";
    Entry += Words;
    Entry += u"\r\n";
    return Entry;
}
} // namespace

void TFormNaL::Generate1Click(TObject*)
{
    // A page change from code runs no page handler: the Integers controls are shown here.
    PageControl1->SetActivePageIndex(0);
    ShowPageControls(false);
    Edit1->Clear();
    UseChosenLanguage();
    GenderIndex = ComboBox4->ItemIndex();

    auto Dialog = std::make_unique<TFGenerate>(this);
    const int Result = Dialog->ShowModal();
    if (Result == mrCancel)
        return;

    // Memo1 is painted once, when the whole text stands; the status text goes however the work ends.
    struct TGeneratingScope
    {
        TFormNaL* Window;
        ~TGeneratingScope()
        {
            Window->Memo1->setUpdatesEnabled(true);
            Window->Memo1->repaint();
            Window->SetStatusNote(u"");
        }
    } Generating{this};
    Memo1->setUpdatesEnabled(false);
    TStringList Entries;
    const TCursorScope Hourglass(crHourGlass);
    if (Result == mrOk)
    {
        ShowWorkingNote(GeneratingNote);
        Entries.SetCapacity(static_cast<int>(ListCount(GenFrom, GenTo, GenStep) + 10));
        ForEachListNumber(GenFrom, GenTo, GenStep,
                          [this, &Entries](std::int64_t Number) { Entries.Add(GeneratedEntry(*this, Number)); });
        Dialog.reset();
    }
    else
    {
        Entries.SetCapacity(GenStep + 1);
        ShowWorkingNote(GeneratingNote);
        Memo1->Clear();
        TRandomNumbers Random(GenFrom, GenTo);
        for (int Drawn = 0; Drawn < GenStep; ++Drawn)
            Entries.Add(GeneratedEntry(*this, Random.Next()));
    }
    // The entries go before Memo1 builds its lines, so that their memory serves those lines.
    const UnicodeString Text = Entries.Text();
    Entries = TStringList();
    Memo1->SetText(Text);
}
