// The spellers over a whole list text: every number or amount found in it, each with its echo and
// its words, in the layout of the text area.
#pragma once

#include "CurrencySpeller.h"

#include <string_view>

// A list output gives each number three lines: its echo (or the text as found), its words (or a
// note), and an empty line. An output without numbers is empty.
class TListSpeller : public TCurrencySpeller
{
public:
    /**
     * Cleans Text in place and puts it into the language's digit grouping; returns a copy. Notes
     * the differences whenever the language's thousand separator is not the user's, and clears the
     * note when it is.
     *
     * **Example** German, the user writing ',': "1,234" becomes "1.234".
     */
    UnicodeString RegroupDigits(UnicodeString& Text);

    // Every whole number of Text read in the user's format, as the Integers page finds them: the
    // decimal separator ends a number. A misplaced thousand separator is noted under the number
    // as found.
    UnicodeString SpellNumberList(std::u16string_view Text);

    // The numbers of an earlier output, written in the format of the language before (OldThousand,
    // OldDecimal), spelled again in the current language. The user's separators are left at the
    // current language's, or at the old pair when Text holds no number.
    UnicodeString RespellNumberList(std::u16string_view Text, char16_t OldThousand, char16_t OldDecimal,
                                    bool DecimalInNumbers);

    // Every amount of Text through SpellAmount, read in the user's format.
    UnicodeString SpellAmountList(std::u16string_view Text, bool DecimalInNumbers);
};
