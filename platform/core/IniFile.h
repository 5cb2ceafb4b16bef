// The settings file: sections of "key=value" lines, read and written one call at a time.
#pragma once

#include "Exception.h"
#include "UnicodeString.h"

#include <string>

// A write that cannot reach the file: "Unable to write to <path>".
class EIniFileException : public Exception
{
public:
    using Exception::Exception;
};

// Each read opens and reads the file, each write replaces it whole (TFileReplacement), so nothing is
// cached between calls and a write that fails leaves the file as it was. The file is UTF-8 (a
// byte-order mark is skipped when present).
//
// Section and key names are compared without regard to ASCII case. On reading, blanks around a
// value are dropped, then one pair of matching quotes (' or ") around the whole value. On
// writing, an existing key keeps its line and its own spelling and takes the new value; a
// missing key goes after the last line of its section, a missing section at the end of the file.
class TIniFile
{
public:
    explicit TIniFile(const UnicodeString& FileName) : FFileName(FileName) {}

    const UnicodeString& FileName() const { return FFileName; }

    UnicodeString ReadString(const UnicodeString& Section, const UnicodeString& Ident,
                             const UnicodeString& Default) const;
    // Decimal, or hexadecimal after "0x" or "$" filling up to 32 bits ("0xFFFFFFFF" is -1); anything
    // else that is not a 32-bit integer gives Default.
    int ReadInteger(const UnicodeString& Section, const UnicodeString& Ident, int Default) const;

    // Both raise EIniFileException when the file cannot be written.
    void WriteString(const UnicodeString& Section, const UnicodeString& Ident, const UnicodeString& Value);
    void WriteInteger(const UnicodeString& Section, const UnicodeString& Ident, int Value);

private:
    UnicodeString FFileName;
};
