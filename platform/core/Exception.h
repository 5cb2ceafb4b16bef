// The base of the program's own errors.
#pragma once

#include "UnicodeString.h"

#include <stdexcept>

// The base of every error the application object shows in its error box: a message in UTF-16.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const UnicodeString& Msg) : std::runtime_error(Msg.ToUtf8()), Message(Msg) {}

    UnicodeString Message;
};
