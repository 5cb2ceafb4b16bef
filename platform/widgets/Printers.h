// The printer: Qt's printer, which writes a PDF file where the machine has no printer.
#pragma once

#include "Graphics.h"
#include "UnicodeString.h"

#include <QPrinter>

#include <memory>

class QPainter;

// The printer's drawing surface, in printer pixels. Its font and text sizes serve before a job
// begins; drawing needs a begun job.
class TCanvas
{
public:
    TFont* Font() { return &FFont; }
    // The height of a line of text in the canvas's font.
    int TextHeight(const UnicodeString& Text) const;
    // Text with the top of its line at Y, in the font's colour; nothing clips or wraps it.
    void TextOut(int X, int Y, const UnicodeString& Text);

private:
    friend class TPrinter;
    explicit TCanvas(QPrinter* Printer) : FPrinter(Printer) {}

    QPrinter* FPrinter;
    QPainter* FPainter = nullptr;
    TFont FFont{nullptr};
};

class TPrinter
{
public:
    TPrinter();
    ~TPrinter();

    // The job's name, as the printing system lists it (and the title of a PDF file).
    UnicodeString Title;
    TCanvas* Canvas() { return &FCanvas; }
    // The printable area of a page, in printer pixels.
    int PageWidth() const;
    int PageHeight() const;
    bool Printing() const { return FPainter != nullptr; }

    // Begins a job holding one page. The program draws every copy itself: the job asks the
    // printer for one. Raises Exception when the printer or the output file cannot take the job.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    // Ends a job that failed on its way; what was drawn is dropped where the printer allows.
    void Abort();

    QPrinter* QtPrinter() { return &FPrinter; }

private:
    QPrinter FPrinter;
    std::unique_ptr<QPainter> FPainter;
    TCanvas FCanvas;
};

// The program's one printer, made on first use.
TPrinter* Printer();
