/*
 * Reads and writes the application clipboard through Qt, converting text via QString; Clipboard()
 * returns one shared static instance.
 */
#include "Clipbrd.h"

#include "QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool TClipboard::HasText() const
{
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    // mimeData can be null, which counts as no text.
    return Data && Data->hasText();
}

UnicodeString TClipboard::AsText() const
{
    return FromQString(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const UnicodeString& Text)
{
    QGuiApplication::clipboard()->setText(ToQString(Text));
}

TClipboard* Clipboard()
{
    static TClipboard TheClipboard;
    return &TheClipboard;
}
