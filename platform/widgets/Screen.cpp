#include "Screen.h"

#include <QApplication>
#include <QCursor>

#include <xcb/xcb.h>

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
    }
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    FlushToDisplay();
}

void FlushToDisplay()
{
    // Other platforms (Wayland, offscreen, which may answer for X11 without a connection) hand their
    // pictures over without a queue of this kind.
    if (const auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* Connection = X11->connection())
            xcb_flush(Connection);
}

TScreen* Screen()
{
    static TScreen TheScreen;
    return &TheScreen;
}
