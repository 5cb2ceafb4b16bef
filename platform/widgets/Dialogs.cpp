/*
 * MessageDlg turns the button flags into QMessageBox buttons and the type into an icon, runs the
 * box modally, and maps the button pressed back to a TModalResult. TSaveDialog rewrites its
 * '|'-separated filter into Qt name filters, runs Qt's file dialog in save mode, and keeps the
 * chosen path in FileName.
 */
#include "Dialogs.h"

#include "QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

int MessageDlg(QWidget* Owner, const UnicodeString& Text, const UnicodeString& Caption, TMsgDlgType Type,
               unsigned Buttons)
{
    // The array is indexed by TMsgDlgType, so its order must match the enum's: Warning, Error,
    // Information, Confirmation, Custom.
    static constexpr QMessageBox::Icon Icons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                                  QMessageBox::Question, QMessageBox::NoIcon};
    QMessageBox::StandardButtons Standard;
    if (Buttons & mbOK)
        Standard |= QMessageBox::Ok;
    if (Buttons & mbYes)
        Standard |= QMessageBox::Yes;
    if (Buttons & mbNo)
        Standard |= QMessageBox::No;
    if (Buttons & mbCancel)
        Standard |= QMessageBox::Cancel;
    QMessageBox Box(Icons[static_cast<int>(Type)], ToQString(Caption), ToQString(Text), Standard,
                    Owner ? Owner : QApplication::activeWindow());
    switch (Box.exec())
    {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    case QMessageBox::Cancel:
        return mrCancel;
    default:
        // Any other result from exec gives mrNone.
        return mrNone;
    }
}

bool TSaveDialog::Execute()
{
    // Qt reads a filter's patterns from the parentheses at its end; the description is shown alone.
    QStringList Filters;
    // "Text file|*.txt;*.log" becomes "Text file (*.txt *.log)". A description left without a
    // pattern after it is dropped.
    const QStringList Parts = ToQString(Filter).split(u'|');
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
        Filters << Parts[I] + QStringLiteral(" (") + QString(Parts[I + 1]).replace(u';', u' ') + u')';

    // Qt's own dialog rather than the desktop's: the same on every desktop, and it can be driven in tests.
    QFileDialog Dialog(FOwner ? FOwner : QApplication::activeWindow());
    Dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilters(Filters);
    Dialog.setDefaultSuffix(ToQString(DefaultExt));
    if (!FileName.IsEmpty())
        Dialog.selectFile(ToQString(FileName));
    // Execute also returns false when the dialog is accepted but no file comes back.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    FileName = FromQString(Dialog.selectedFiles().first());
    return true;
}
