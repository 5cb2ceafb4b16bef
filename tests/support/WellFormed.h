// Whether a UTF-16 text is well formed: every high surrogate followed by a low one, and no low
// surrogate on its own.
#pragma once

#include <cstddef>
#include <string_view>

inline bool IsWellFormed(std::u16string_view Text)
{
    for (std::size_t I = 0; I < Text.size(); ++I)
    {
        if (Text[I] >= 0xDC00 && Text[I] <= 0xDFFF)
            return false;
        if (Text[I] >= 0xD800 && Text[I] <= 0xDBFF)
        {
            if (I + 1 == Text.size() || Text[I + 1] < 0xDC00 || Text[I + 1] > 0xDFFF)
                return false;
            ++I;
        }
    }
    return true;
}
