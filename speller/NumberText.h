// The rules of number text that every path shares: where a user's thousand separator may stand,
// how an echo groups its digits, and which runs of a list text are numbers.
#pragma once

#include "UnicodeString.h"

#include <string_view>
#include <vector>

// Every Separator in Text has 3, 7, 11, ... characters after it; all of them are tested.
bool ThousandSeparatorsPlaced(std::u16string_view Text, char16_t Separator);

// Number with Separator before its last 3, 6, 9 and 12 characters, each when more characters
// stand before it; never more than four separators. A leading minus sign is left out of the count
// (-123 stays ungrouped); every other character, a plus sign too, counts. A record without data
// has no separator (0) and groups nothing.
UnicodeString GroupDigits(const UnicodeString& Number, char16_t Separator);

// The characters of a number in a list text: the digits 0 to 9, the user's thousand separator, and
// the decimal separator where amounts are read (DecimalInNumbers); on the Integers page the decimal
// separator ends a number.
bool IsNumberCharacter(char16_t Ch, char16_t Thousand, char16_t Decimal, bool DecimalInNumbers);

// The numbers of a list text, in order: runs of number characters within one line (CR, LF and
// CR LF end lines). A number never begins with either separator: with none open, both are skipped.
// The views point into Text.
std::vector<std::u16string_view> NumberTokens(std::u16string_view Text, char16_t Thousand, char16_t Decimal,
                                              bool DecimalInNumbers);
