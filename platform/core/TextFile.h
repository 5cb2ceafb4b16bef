// Text written to a file as UTF-8 with its signature.
#pragma once

#include "UnicodeString.h"

// Creates the file at Path, or replaces it, with the bytes EF BB BF followed by Text in UTF-8, exactly
// as Text stands: no line break is added. Raises Exception naming the file when it cannot be created
// or written.
void WriteUtf8TextFile(const UnicodeString& Path, const UnicodeString& Text);
