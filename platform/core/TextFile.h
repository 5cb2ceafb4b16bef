// Text written to a file as UTF-8 with its signature.
#pragma once

#include "UnicodeString.h"

// Creates the file at Path, or replaces it whole, with the bytes EF BB BF followed by Text in UTF-8,
// exactly as Text stands: no line break is added. Raises Exception naming the file and the system's
// reason when it cannot be created or written; an old file at Path then stays as it was.
void WriteUtf8TextFile(const UnicodeString& Path, const UnicodeString& Text);
