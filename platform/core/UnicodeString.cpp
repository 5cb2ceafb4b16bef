/*
 * Converts between UTF-8 bytes and the UTF-16 text the class holds, and gives its 1-based search,
 * delete, insert and substring operations. Malformed input never fails: FromUtf8 turns each bad
 * lead byte or bad sequence into U+FFFD, and ToUtf8 does the same with each lone surrogate.
 * Positions out of range are clipped or ignored.
 */
#include "UnicodeString.h"

#include <algorithm>

UnicodeString UnicodeString::FromUtf8(std::string_view Utf8)
{
    std::u16string Out;
    // Each byte yields at most one UTF-16 unit (a four-byte sequence yields two), so the byte
    // count is enough room.
    Out.reserve(Utf8.size());
    for (size_t I = 0; I < Utf8.size();)
    {
        const auto Lead = static_cast<unsigned char>(Utf8[I]);
        char32_t Cp = 0xFFFD;
        size_t Extra = 0;
        if (Lead < 0x80)
            Cp = Lead;
        else if ((Lead & 0xE0) == 0xC0)
            Cp = Lead & 0x1Fu, Extra = 1;
        else if ((Lead & 0xF0) == 0xE0)
            Cp = Lead & 0x0Fu, Extra = 2;
        else if ((Lead & 0xF8) == 0xF0)
            Cp = Lead & 0x07u, Extra = 3;
        else
        {
            Out += u'\uFFFD';
            ++I;
            continue;
        }
        size_t Taken = 1;
        // Stops at the first byte that is not a continuation and leaves it unconsumed. For "C3
        // 41", Taken stays 1, so the C3 becomes U+FFFD and 41 is read next as 'A'.
        for (; Taken <= Extra && I + Taken < Utf8.size(); ++Taken)
        {
            const auto Next = static_cast<unsigned char>(Utf8[I + Taken]);
            if ((Next & 0xC0) != 0x80)
                break;
            Cp = (Cp << 6) | (Next & 0x3Fu);
        }
        // Overlong forms (C0 80 decoding to 0), encoded surrogates (ED A0 80) and codes past
        // U+10FFFF (F4 90 80 80) are all rejected.
        const bool Bad = Taken != Extra + 1 || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF) ||
                         (Extra == 1 && Cp < 0x80) || (Extra == 2 && Cp < 0x800) || (Extra == 3 && Cp < 0x10000);
        I += Taken;
        if (Bad)
            Out += u'\uFFFD';
        else if (Cp >= 0x10000)
        {
            // U+1F600 becomes 0xF600, then D800+0x3D and DC00+0x200, the pair D83D DE00.
            Cp -= 0x10000;
            Out += static_cast<char16_t>(0xD800 + (Cp >> 10));
            Out += static_cast<char16_t>(0xDC00 + (Cp & 0x3FF));
        }
        else
            Out += static_cast<char16_t>(Cp);
    }
    return UnicodeString(std::move(Out));
}

std::string UnicodeString::ToUtf8() const
{
    std::string Out;
    Out.reserve(FData.size());
    for (size_t I = 0; I < FData.size(); ++I)
    {
        char32_t Cp = FData[I];
        if (Cp >= 0xD800 && Cp <= 0xDBFF && I + 1 < FData.size() && FData[I + 1] >= 0xDC00 && FData[I + 1] <= 0xDFFF)
            Cp = 0x10000 + ((Cp - 0xD800) << 10) + (FData[++I] - 0xDC00u);
        else if (Cp >= 0xD800 && Cp <= 0xDFFF)
            Cp = 0xFFFD; // a lone surrogate has no UTF-8 form
        if (Cp < 0x80)
            Out += static_cast<char>(Cp);
        else if (Cp < 0x800)
        {
            Out += static_cast<char>(0xC0 | (Cp >> 6));
            Out += static_cast<char>(0x80 | (Cp & 0x3F));
        }
        else if (Cp < 0x10000)
        {
            Out += static_cast<char>(0xE0 | (Cp >> 12));
            Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Cp & 0x3F));
        }
        else
        {
            Out += static_cast<char>(0xF0 | (Cp >> 18));
            Out += static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
            Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Cp & 0x3F));
        }
    }
    return Out;
}

int UnicodeString::Pos(std::u16string_view What) const
{
    const auto At = FData.find(What);
    return At == std::u16string::npos ? 0 : static_cast<int>(At) + 1;
}

int UnicodeString::Pos(char16_t What) const
{
    const auto At = FData.find(What);
    return At == std::u16string::npos ? 0 : static_cast<int>(At) + 1;
}

UnicodeString& UnicodeString::Delete(int Index, int Count)
{
    // An index outside 1..Length changes nothing; a Count reaching past the end erases to the end.
    if (Index >= 1 && Index <= Length() && Count > 0)
        FData.erase(static_cast<size_t>(Index - 1), static_cast<size_t>(Count));
    return *this;
}

UnicodeString& UnicodeString::Insert(std::u16string_view What, int Index)
{
    // Clamped, so Length()+1 or more appends.
    Index = std::clamp(Index, 1, Length() + 1);
    FData.insert(static_cast<size_t>(Index - 1), What);
    return *this;
}

UnicodeString UnicodeString::SubString(int Index, int Count) const
{
    if (Index < 1)
    {
        // A start before 1 shortens the count: SubString(-1, 4) gives the first two characters.
        Count += Index - 1;
        Index = 1;
    }
    if (Count <= 0 || Index > Length())
        return {};
    return UnicodeString(FData.substr(static_cast<size_t>(Index - 1), static_cast<size_t>(Count)));
}
