// The commands on the text area: the Edit menu, Save As, Print, Font, Background and Close; and the
// Help menu's commands.
#include "U_num.h"

#include "Clipbrd.h"
#include "Printers.h"
#include "ShellApi.h"
#include "TellvarionLinks.h"
#include "TextFile.h"
#include "U_about.h"

#include <algorithm>
#include <memory>
#include <vector>

// ---- Edit menu

void TFormNaL::Edit4Click(TObject*)
{
    const bool Selected = Memo1->SelLength() > 0;
    Cut2->SetEnabled(Selected);
    Paste2->SetEnabled(Clipboard()->HasText());
    Copy2->SetEnabled(Selected);
    Delete2->SetEnabled(Selected);
    Undo2->SetEnabled(Memo1->CanUndo());
    SelectAll2->SetEnabled(true);
    Font1->SetEnabled(true);
    Background1->SetEnabled(true);
}

void TFormNaL::Undo1Click(TObject*)
{
    Memo1->Undo();
}

void TFormNaL::Cut1Click(TObject*)
{
    Memo1->CutToClipboard();
}

void TFormNaL::Copy1Click(TObject*)
{
    Memo1->CopyToClipboard();
}

void TFormNaL::Paste1Click(TObject*)
{
    Memo1->PasteFromClipboard();
}

void TFormNaL::Delete1Click(TObject*)
{
    Memo1->ClearSelection();
}

void TFormNaL::SelectAll1Click(TObject*)
{
    Memo1->SelectAll();
}

void TFormNaL::Font1Click(TObject*)
{
    FontDialog1->Font()->Assign(*Memo1->Font());
    if (FontDialog1->Execute())
        Memo1->Font()->Assign(*FontDialog1->Font());
}

void TFormNaL::Background1Click(TObject*)
{
    // The dialog opens on the colour it gave last, not on the text area's.
    if (ColorDialog1->Execute())
        Memo1->SetColor(ColorDialog1->Color);
}

// ---- File menu

void TFormNaL::SetUpSaveDialog1(TSaveDialog& Dialog)
{
    Dialog.DefaultExt = u"txt";
    Dialog.Filter = u"Text file (*.txt)|*.txt";
}

void TFormNaL::SaveAs1Click(TObject*)
{
    if (SaveDialog1->Execute())
        WriteUtf8TextFile(SaveDialog1->FileName, Memo1->Text());
}

void TFormNaL::SetUpPrintDialog1(TPrintDialog& Dialog)
{
    Dialog.Options = poPrintToFile | poPageNums;
}

void TFormNaL::Print1Click(TObject*)
{
    PrintMemo();
}

void TFormNaL::PrintMemo()
{
    if (!PrintDialog1->Execute())
        return;
    TPrinter* Device = Printer();
    TCanvas* Canvas = Device->Canvas();
    Canvas->Font()->Assign(*Memo1->Font());
    const int LineHeight = std::max(1, Canvas->TextHeight(u"W"));
    // A font taller than the page still prints, one line a page.
    const int LinesPerPage = std::max(1, Device->PageHeight() / LineHeight);

    const int Copies = std::max(1, PrintDialog1->Copies);
    const bool Collate = PrintDialog1->Collate;
    const int OuterCopies = Collate ? Copies : 1;
    const int InnerCopies = Collate ? 1 : Copies;

    const std::vector<UnicodeString> Lines = Memo1->ShownLines();
    const int LineCount = static_cast<int>(Lines.size());
    // An empty text area still prints its one empty page.
    const int PageCount = std::max(1, (LineCount + LinesPerPage - 1) / LinesPerPage);
    std::vector<int> Pages;
    for (int Page = 1; Page <= PageCount; ++Page)
        if (PrintDialog1->PageChosen(Page))
            Pages.push_back(Page);
    // A range past the last page prints nothing, rather than an empty page.
    if (Pages.empty())
        return;

    Device->Title = u"Tellvarion";
    Device->BeginDoc();
    try
    {
        bool FirstSheet = true;
        for (int Outer = 0; Outer < OuterCopies; ++Outer)
            for (const int Page : Pages)
                for (int Inner = 0; Inner < InnerCopies; ++Inner)
                {
                    // The begun job holds the first sheet already.
                    if (!FirstSheet)
                        Device->NewPage();
                    FirstSheet = false;
                    const int First = (Page - 1) * LinesPerPage;
                    const int Last = std::min(LineCount, Page * LinesPerPage);
                    for (int Line = First; Line < Last; ++Line)
                    {
                        const UnicodeString& Text = Lines[static_cast<size_t>(Line)];
                        Canvas->TextOut(30, (Line - First) * Canvas->TextHeight(Text), Text);
                    }
                }
        Device->EndDoc();
    }
    catch (...)
    {
        Device->Abort();
        throw;
    }
}

void TFormNaL::Open1Click(TObject*)
{
    close();
}

// ---- Help menu

void TFormNaL::Homepage1Click(TObject*)
{
    ShellOpen(HomePageAddress);
}

void TFormNaL::about1Click(TObject*)
{
    const auto About = std::make_unique<TFAbout>();
    About->ShowModal();
}
