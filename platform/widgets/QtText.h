// UnicodeString and QString hold the same UTF-16 units: the conversions copy them as they are.
#pragma once

#include "UnicodeString.h"

#include <QString>

inline QString ToQString(const UnicodeString& Text)
{
    return QString(reinterpret_cast<const QChar*>(Text.c_str()), Text.Length());
}

inline UnicodeString FromQString(const QString& Text)
{
    return UnicodeString(
        std::u16string(reinterpret_cast<const char16_t*>(Text.constData()), static_cast<size_t>(Text.size())));
}
