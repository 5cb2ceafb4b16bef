#include "Dialogs.h"

#include "QtText.h"

#include <QApplication>
#include <QMessageBox>

int MessageDlg(QWidget* Owner, const UnicodeString& Text, const UnicodeString& Caption, TMsgDlgType Type,
               unsigned Buttons)
{
    static constexpr QMessageBox::Icon Icons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                                  QMessageBox::Question};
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
        return mrNone;
    }
}
