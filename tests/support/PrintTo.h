// GoogleTest shows UnicodeString values as their text, not as code units.
#pragma once

#include "UnicodeString.h"

#include <ostream>

void PrintTo(const UnicodeString& Text, std::ostream* Out);
