// Text-to-number conversions the program relies on.
#pragma once

#include "UnicodeString.h"

#include <cstdint>
#include <optional>

// Reads a decimal number (optional sign, digits, '.', exponent) from the start of Text.
// Stop receives the 0-based index at which reading ended; an empty text reads as 0 with
// Stop = 0, which is its end. No blanks are skipped and no "inf", "nan" or hexadecimal forms
// are taken, so the reading never depends on the C library's locale.
long double ParseExtended(std::u16string_view Text, size_t& Stop);

struct TNumberReading
{
    long double Value = 0;
    size_t Stop = 0;    // where reading ended, 0-based
    bool Plain = false; // an integer of at most 18 digits: Value is exact and equals the whole-number reading
};
TNumberReading ReadNumber(std::u16string_view Text);

// Truncates toward zero; a value outside the signed 64-bit range gives INT64_MIN.
std::int64_t TruncToInt64(long double Value);

// The one reading of an integer's text: optional blanks, an optional sign, then decimal digits or
// hexadecimal ones written "$FF" or "0xFF", to the end of the text. Nothing for any other text or
// a magnitude beyond 64 bits; each caller applies its own range to the magnitude.
struct TWholeReading
{
    bool LeadingBlanks = false;
    bool Negative = false;
    bool Hexadecimal = false;
    std::uint64_t Magnitude = 0;
};
std::optional<TWholeReading> ReadWhole(std::u16string_view Text);

// Whole text as a signed integer (ReadWhole); anything else, or a value outside the range, gives
// Default.
std::int64_t StrToInt64Def(std::u16string_view Text, std::int64_t Default);
int StrToIntDef(std::u16string_view Text, int Default);

UnicodeString IntToStr(std::int64_t Value);
