#include "CommonDialogs.h"

#include "Printers.h"
#include "QtText.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFontDialog>
#include <QFontInfo>
#include <QPrintDialog>
#include <QStandardPaths>

#include <cstdlib>
#include <limits>

namespace
{
QWidget* DialogParent(QWidget* Owner)
{
    return Owner ? Owner : QApplication::activeWindow();
}

QString DefaultPdfFileName()
{
    QString Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (Folder.isEmpty() || !QDir(Folder).exists())
        Folder = QDir::homePath();
    return QDir(Folder).filePath(QCoreApplication::applicationName() + QStringLiteral(".pdf"));
}
} // namespace

bool TFontDialog::Execute()
{
    // The dialog lists real faces only: it shows the face that stands in for a name it lacks ("Arial").
    QFont Shown = FontInPoints(FFont);
    const QString ShownFamily = QFontInfo(Shown).family();
    Shown.setFamily(ShownFamily);
    QFontDialog Dialog(Shown, DialogParent(FOwner));
    Dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    const QFont Chosen = Dialog.selectedFont();
    // The face that stood in keeps the name it stood in for.
    if (Chosen.family() != ShownFamily)
        FFont.SetName(FromQString(Chosen.family()));
    if (const int Points = qRound(Chosen.pointSizeF()); Points > 0)
        FFont.SetSize(Points);
    FFont.SetBold(Chosen.bold());
    FFont.SetItalic(Chosen.italic());
    FFont.SetUnderline(Chosen.underline());
    FFont.SetStrikeOut(Chosen.strikeOut());
    return true;
}

bool TColorDialog::Execute()
{
    QColorDialog Dialog(ColorToQColor(Color), DialogParent(FOwner));
    Dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Color = QColorToColor(Dialog.selectedColor());
    return true;
}

bool TPrintDialog::Execute()
{
    QPrinter* Device = Printer()->QtPrinter();
    Device->setCopyCount(Copies);
    Device->setCollateCopies(Collate);
    // Without a file name the dialog would refuse to print to a file.
    if (Device->outputFormat() == QPrinter::PdfFormat && Device->outputFileName().isEmpty())
        Device->setOutputFileName(DefaultPdfFileName());

    QPrintDialog Dialog(Device, DialogParent(FOwner));
    QAbstractPrintDialog::PrintDialogOptions Offered = QAbstractPrintDialog::PrintCollateCopies;
    if (Options & poPrintToFile)
        Offered |= QAbstractPrintDialog::PrintToFile;
    if (Options & poPageNums)
        Offered |= QAbstractPrintDialog::PrintPageRange;
    Dialog.setOptions(Offered);
    Dialog.setMinMax(1, std::numeric_limits<int>::max());
    // The program lays its pages out first to last; the dialog's offer to reverse them is not taken.
    Device->setPageOrder(QPrinter::FirstPageFirst);
    if (auto* Reverse = Dialog.findChild<QWidget*>(QStringLiteral("reverse")))
        Reverse->hide();
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Copies = Device->copyCount();
    Collate = Device->collateCopies();
    FPages = Device->printRange() == QPrinter::PageRange ? Device->pageRanges() : QPageRanges();
    return true;
}
