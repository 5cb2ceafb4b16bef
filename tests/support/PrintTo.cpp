#include "PrintTo.h"

void PrintTo(const UnicodeString& Text, std::ostream* Out)
{
    // Invisible characters are shown as escapes so that a stray blank or accent is seen.
    *Out << '"';
    for (const char16_t Ch : Text.View())
    {
        if (Ch == u'\r')
            *Out << "\\r";
        else if (Ch == u'\n')
            *Out << "\\n";
        else if (Ch == u'\t')
            *Out << "\\t";
        else if (Ch == 0x0301 || Ch == 0x093C || Ch == 0x00A0 || Ch == 0x202F || Ch < 0x20)
            *Out << "\\u" << std::hex << static_cast<int>(Ch) << std::dec;
        else
            *Out << UnicodeString(Ch).ToUtf8();
    }
    *Out << '"';
}
