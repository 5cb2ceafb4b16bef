// UTF-16 text value with the 1-based operations the spellers are written in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What every trim removes: blanks and control characters, code U+0020 and below.
constexpr bool IsTrimmed(char16_t Ch)
{
    return Ch <= u' ';
}
// Text without its leading, its trailing, or both kinds of trimmed characters.
constexpr std::u16string_view TrimmedLeft(std::u16string_view Text)
{
    while (!Text.empty() && IsTrimmed(Text.front()))
        Text.remove_prefix(1);
    return Text;
}
constexpr std::u16string_view TrimmedRight(std::u16string_view Text)
{
    while (!Text.empty() && IsTrimmed(Text.back()))
        Text.remove_suffix(1);
    return Text;
}
constexpr std::u16string_view Trimmed(std::u16string_view Text)
{
    return TrimmedLeft(TrimmedRight(Text));
}

class UnicodeString
{
public:
    UnicodeString() = default;
    UnicodeString(const char16_t* Text) : FData(Text ? Text : u"") {}
    UnicodeString(std::u16string Text) : FData(std::move(Text)) {}
    UnicodeString(std::u16string_view Text) : FData(Text) {}
    UnicodeString(char16_t Ch) : FData(1, Ch) {}

    static UnicodeString FromUtf8(std::string_view Utf8);
    std::string ToUtf8() const;

    int Length() const { return static_cast<int>(FData.size()); }
    bool IsEmpty() const { return FData.empty(); }

    // 1-based access, as every position in this program.
    char16_t operator[](int Index) const { return FData[static_cast<size_t>(Index - 1)]; }
    char16_t& operator[](int Index) { return FData[static_cast<size_t>(Index - 1)]; }

    // Position of the first occurrence (1-based), 0 when absent.
    int Pos(std::u16string_view What) const;
    int Pos(char16_t What) const;

    UnicodeString& Delete(int Index, int Count);
    UnicodeString& Insert(std::u16string_view What, int Index);
    UnicodeString SubString(int Index, int Count) const;

    // Blanks and control characters (code U+0020 and below) are trimmed.
    UnicodeString Trim() const { return UnicodeString(Trimmed(FData)); }
    UnicodeString TrimLeft() const { return UnicodeString(TrimmedLeft(FData)); }
    UnicodeString TrimRight() const { return UnicodeString(TrimmedRight(FData)); }

    UnicodeString& operator+=(const UnicodeString& Other)
    {
        FData += Other.FData;
        return *this;
    }
    UnicodeString& operator+=(std::u16string_view Other)
    {
        FData += Other;
        return *this;
    }
    UnicodeString& operator+=(const char16_t* Other)
    {
        FData += Other;
        return *this;
    }
    UnicodeString& operator+=(char16_t Ch)
    {
        FData += Ch;
        return *this;
    }
    friend UnicodeString operator+(UnicodeString Left, const UnicodeString& Right)
    {
        Left += Right;
        return Left;
    }
    friend bool operator==(const UnicodeString& Left, const UnicodeString& Right) = default;

    const std::u16string& Data() const { return FData; }
    std::u16string& Data() { return FData; }
    std::u16string_view View() const { return FData; }
    const char16_t* c_str() const { return FData.c_str(); }

private:
    std::u16string FData;
};
