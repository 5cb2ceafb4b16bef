#include "CommonDialogs.h"

#include "Printers.h"
#include "QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QStyle>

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

struct TNamedColor
{
    const char* Name;
    TColor Color;
};

// The text colours the font dialog lists, in their usual order.
constexpr TNamedColor TextColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

QIcon ColorSwatch(TColor Color, int Side)
{
    QPixmap Swatch(Side, Side);
    Swatch.fill(ColorToQColor(Color));
    // An edge, so that white shows on a white list.
    QPainter Painter(&Swatch);
    Painter.setPen(Qt::darkGray);
    Painter.drawRect(0, 0, Side - 1, Side - 1);
    return QIcon(Swatch);
}

// Qt's font dialog has no colour: a list of colours joins its effects, opened on Current. A colour
// not listed (the desktop's text colour, clWindowText, by default) is listed too, so that it is kept
// exactly when the user leaves the list alone. Each item holds its colour.
QComboBox* AddColorList(QFontDialog& Dialog, TColor Current)
{
    QWidget* Effects = &Dialog;
    for (auto* Group : Dialog.findChildren<QGroupBox*>())
        if (Group->findChild<QCheckBox*>())
            Effects = Group;
    auto* List = new QComboBox(Effects);
    List->setObjectName(QStringLiteral("color"));
    auto* Caption = new QLabel(QStringLiteral("&Color:"), Effects);
    Caption->setBuddy(List);
    Effects->layout()->addWidget(Caption);
    Effects->layout()->addWidget(List);

    const int Side = List->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, List);
    for (const TNamedColor& Named : TextColors)
        List->addItem(ColorSwatch(Named.Color, Side), QString::fromLatin1(Named.Name), Named.Color);
    if (List->findData(Current) < 0)
        List->addItem(ColorSwatch(Current, Side),
                      Current == clWindowText ? QStringLiteral("Default") : QStringLiteral("Custom"), Current);

    List->setCurrentIndex(List->findData(Current));

    // The sample shows the text in the colour listed.
    if (auto* Sample = Dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit")))
    {
        const auto ShowInSample = [List, Sample]
        {
            QPalette Palette = Sample->palette();
            Palette.setColor(QPalette::Text, ColorToQColor(List->currentData().toInt()));
            Sample->setPalette(Palette);
        };
        ShowInSample();
        QObject::connect(List, &QComboBox::currentIndexChanged, Sample, ShowInSample);
    }
    return List;
}
} // namespace

bool TFontDialog::Execute()
{
    // The dialog lists real faces only: it shows the face that stands in for a name it lacks ("Arial").
    QFont Shown = FontInPoints(FFont);
    const QFontInfo Face(Shown);
    const QString ShownFamily = Face.family();
    Shown.setFamily(ShownFamily);
    // And the face's own style: the dialog knows no "Book" by weight and would open on its first style.
    Shown.setStyleName(Face.styleName());
    QFontDialog Dialog(Shown, DialogParent(FOwner));
    Dialog.setOption(QFontDialog::DontUseNativeDialog);
    const QComboBox* Colors = AddColorList(Dialog, FFont.Color());
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    FFont.SetColor(Colors->currentData().toInt());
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
