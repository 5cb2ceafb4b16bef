// The system clipboard, read and written as Unicode text.
#pragma once

#include "UnicodeString.h"

class TClipboard
{
public:
    // True when the clipboard holds text (an empty text counts); false for pictures and other content.
    bool HasText() const;
    // The text on the clipboard, or the empty text when it holds none.
    UnicodeString AsText() const;
    void SetAsText(const UnicodeString& Text);
};

// The one clipboard of the program.
TClipboard* Clipboard();
