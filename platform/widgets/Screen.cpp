#include "Screen.h"

#include <QApplication>
#include <QCursor>

TCursor TScreen::Cursor() const
{
    return QApplication::overrideCursor() ? crHourGlass : crDefault;
}

void TScreen::SetCursor(TCursor Value)
{
    // One override at most: the hourglass is either shown or not, as with a single screen cursor.
    if (Value == crHourGlass)
    {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TScreen* Screen()
{
    static TScreen TheScreen;
    return &TheScreen;
}
