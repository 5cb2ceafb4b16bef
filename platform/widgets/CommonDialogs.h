// The font, colour and print dialogs. As components of their owner they keep the user's last
// choices between showings. They are Qt's own dialogs, the same on every desktop, which tests drive
// through QApplication::activeModalWidget().
#pragma once

#include "Graphics.h"

#include <QPageRanges>

class QWidget;

class TFontDialog
{
public:
    explicit TFontDialog(QWidget* Owner) : FOwner(Owner) {}

    // Shown when the dialog opens; the choice after Execute returns true. The dialog chooses face,
    // size, style and colour; the character set passes through unchanged.
    TFont* Font() { return &FFont; }
    bool Execute();

private:
    QWidget* FOwner;
    TFont FFont{nullptr};
};

class TColorDialog
{
public:
    explicit TColorDialog(QWidget* Owner) : FOwner(Owner) {}

    // Shown when the dialog opens; the choice after Execute returns true.
    TColor Color = clBlack;
    // Any colour may be chosen, the custom colours included.
    bool Execute();

private:
    QWidget* FOwner;
};

// What the print dialog offers besides the printer, copies and collation.
enum TPrintDialogOption : unsigned
{
    poPrintToFile = 1,
    poPageNums = 2
};

// Chooses the printer of Printer() and its settings.
class TPrintDialog
{
public:
    explicit TPrintDialog(QWidget* Owner) : FOwner(Owner) {}

    unsigned Options = 0;
    int Copies = 1;
    bool Collate = true;
    // Whether the page (counted from 1) lies in the range the user chose; every page does when the
    // user chose all.
    bool PageChosen(int Page) const { return FPages.isEmpty() || FPages.contains(Page); }

    // Where no printer exists the printer writes a PDF file, named at first after the program, in the
    // user's documents folder.
    bool Execute();

private:
    QWidget* FOwner;
    QPageRanges FPages;
};
