/*
 * Reads a named style sheet from the program's resources and applies it to the whole application,
 * reporting one that is missing.
 */
#include "Styles.h"

#include "QtText.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

bool TStyleManager::TrySetStyle(const UnicodeString& Name, bool ShowErrorDialog)
{
    QFile Sheet(QStringLiteral(":/styles/") + ToQString(Name) + QStringLiteral(".qss"));
    if (!Sheet.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        if (ShowErrorDialog)
            QMessageBox::critical(QApplication::activeWindow(), QString(),
                                  QStringLiteral("Style '%1' not found.").arg(ToQString(Name)));
        return false;
    }
    // Replaces any sheet set before; the resource's bytes are read as UTF-8.
    qApp->setStyleSheet(QString::fromUtf8(Sheet.readAll()));
    return true;
}
