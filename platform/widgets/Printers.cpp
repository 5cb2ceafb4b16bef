/*
 * Prints through Qt. TPrinter owns the QPrinter, the QPainter of a running job and a TCanvas that
 * draws with it. BeginDoc makes the painter and hands it to the canvas; NewPage and TextOut refuse
 * to run without it. EndDoc and Abort take it from the canvas before ending and freeing it. Text
 * is measured and drawn in the canvas font turned into points, against the printer's resolution.
 */
#include "Printers.h"

#include "Exception.h"
#include "QtText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

int TCanvas::TextHeight(const UnicodeString&) const
{
    // One line of any text is as high as the font's line.
    return QFontMetrics(FontInPoints(FFont), FPrinter).height();
}

void TCanvas::TextOut(int X, int Y, const UnicodeString& Text)
{
    if (!FPainter)
        throw Exception(u"Printer is not currently printing");
    const QFont Font = FontInPoints(FFont);
    FPainter->setFont(Font);
    FPainter->setPen(ColorToQColor(FFont.Color()));
    // Qt draws from the base line; the line's top is at Y.
    FPainter->drawText(X, Y + QFontMetrics(Font, FPrinter).ascent(), ToQString(Text));
}

// FPrinter is declared before FCanvas, so it exists when the canvas takes its address.
TPrinter::TPrinter() : FPrinter(QPrinter::HighResolution), FCanvas(&FPrinter)
{
}

TPrinter::~TPrinter() = default;

int TPrinter::PageWidth() const
{
    return FPrinter.width();
}

int TPrinter::PageHeight() const
{
    return FPrinter.height();
}

void TPrinter::BeginDoc()
{
    if (FPainter)
        throw Exception(u"Printing in progress");
    FPrinter.setDocName(ToQString(Title));
    FPrinter.setCopyCount(1);
    // The painter is kept only once begin succeeds, so a failed start leaves Printing() false and
    // BeginDoc can be called again.
    auto Painter = std::make_unique<QPainter>();
    if (!Painter->begin(&FPrinter))
    {
        if (FPrinter.outputFormat() == QPrinter::PdfFormat)
            throw Exception(u"Cannot create file \"" + FromQString(FPrinter.outputFileName()) + u"\"");
        throw Exception(u"The printer cannot begin the job");
    }
    FPainter = std::move(Painter);
    FCanvas.FPainter = FPainter.get();
}

void TPrinter::NewPage()
{
    if (!FPainter)
        throw Exception(u"Printer is not currently printing");
    if (!FPrinter.newPage())
        throw Exception(u"The printer cannot begin a new page");
}

void TPrinter::EndDoc()
{
    if (!FPainter)
        throw Exception(u"Printer is not currently printing");
    FCanvas.FPainter = nullptr;
    // The painter is freed even when end fails, so the job counts as over either way.
    const bool Ended = FPainter->end();
    FPainter.reset();
    if (!Ended)
        throw Exception(u"The printer cannot end the job");
}

void TPrinter::Abort()
{
    if (!FPainter)
        return;
    // The printer is told to abort before the painter ends.
    FPrinter.abort();
    FCanvas.FPainter = nullptr;
    FPainter->end();
    FPainter.reset();
}

TPrinter* Printer()
{
    static TPrinter* Instance = nullptr;
    if (!Instance)
    {
        Instance = new TPrinter;
        // Freed while the application object still exists, as Qt's printer needs.
        qAddPostRoutine(
            []
            {
                delete Instance;
                Instance = nullptr;
            });
    }
    return Instance;
}
