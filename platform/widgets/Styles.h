// Visual styles: style sheets that the program carries as resources named ":/styles/<name>.qss".
#pragma once

#include "UnicodeString.h"

class TStyleManager
{
public:
    // Applies the named style to the whole application. A style that is not there, or cannot be read,
    // is reported in an error box when ShowErrorDialog is set, and the look stays as it was.
    static bool TrySetStyle(const UnicodeString& Name, bool ShowErrorDialog = true);
};
