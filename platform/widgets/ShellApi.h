// Addresses handed to the desktop: a web page opens in the user's browser, a "mailto:" link starts
// a message in the user's mail program.
#pragma once

#include "UnicodeString.h"

#include <functional>

// The outcome is not reported: when nothing takes the address, nothing happens.
void ShellOpen(const UnicodeString& Address);

// For tests: each address goes to Opener instead of the desktop; an empty function gives the desktop
// back.
void SetShellOpenerForTests(std::function<void(const UnicodeString&)> Opener);
