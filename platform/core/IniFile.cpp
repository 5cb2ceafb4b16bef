#include "IniFile.h"

#include "Conversions.h"
#include "WholeFile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace
{
using TLines = std::vector<UnicodeString>;

char16_t FoldCase(char16_t Ch)
{
    return Ch >= u'A' && Ch <= u'Z' ? static_cast<char16_t>(Ch - u'A' + u'a') : Ch;
}

bool SameName(std::u16string_view Left, std::u16string_view Right)
{
    if (Left.size() != Right.size())
        return false;
    for (size_t I = 0; I < Left.size(); ++I)
        if (FoldCase(Left[I]) != FoldCase(Right[I]))
            return false;
    return true;
}

// A missing or unreadable file (a read error, a folder at its path) reads as no lines, which gives
// every key its default.
TLines ReadLines(const UnicodeString& FileName)
{
    std::optional<std::string> File = ReadWholeFile(FileName.ToUtf8());
    if (!File)
        return {};
    std::string& Bytes = *File;
    if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        Bytes.erase(0, 3);
    TLines Lines;
    size_t Start = 0;
    while (Start < Bytes.size())
    {
        size_t End = Bytes.find('\n', Start);
        if (End == std::string::npos)
            End = Bytes.size();
        size_t Stop = End;
        if (Stop > Start && Bytes[Stop - 1] == '\r')
            --Stop;
        Lines.push_back(UnicodeString::FromUtf8(std::string_view(Bytes).substr(Start, Stop - Start)));
        Start = End + 1;
    }
    return Lines;
}

// The name of a section header line, or nothing for any other line.
std::optional<UnicodeString> SectionName(const UnicodeString& Line)
{
    const UnicodeString Text = Line.Trim();
    if (Text.IsEmpty() || Text[1] != u'[')
        return std::nullopt;
    int Close = Text.Pos(u']');
    if (Close == 0)
        Close = Text.Length() + 1;
    return Text.SubString(2, Close - 2).Trim();
}

// The key of a "key=value" line, or nothing when the line has no equals sign.
std::optional<UnicodeString> KeyName(const UnicodeString& Line)
{
    const int Equals = Line.Pos(u'=');
    if (Equals == 0)
        return std::nullopt;
    return Line.SubString(1, Equals - 1).Trim();
}

// A hexadecimal value after "$" or "0x" (and an optional sign) fills all 32 bits, so that a colour written
// as "0xFF000005" reads back as the system colour clWindow. Nothing when the text is not hexadecimal or
// needs more than 32 bits.
std::optional<int> HexadecimalValue(std::u16string_view Text)
{
    const auto Reading = ReadWhole(Text);
    if (!Reading || !Reading->Hexadecimal || Reading->LeadingBlanks || Reading->Magnitude > 0xFFFFFFFFu)
        return std::nullopt;
    auto Bits = static_cast<std::uint32_t>(Reading->Magnitude);
    if (Reading->Negative)
        Bits = 0u - Bits;
    return static_cast<int>(Bits);
}

// Index of the header line of Section, or -1.
int FindSection(const TLines& Lines, const UnicodeString& Section)
{
    for (size_t I = 0; I < Lines.size(); ++I)
        if (const auto Name = SectionName(Lines[I]); Name && SameName(Name->View(), Section.View()))
            return static_cast<int>(I);
    return -1;
}

// Index of the line of Ident inside the section whose header is at Header, or -1.
int FindKey(const TLines& Lines, int Header, const UnicodeString& Ident)
{
    for (size_t I = static_cast<size_t>(Header) + 1; I < Lines.size() && !SectionName(Lines[I]); ++I)
        if (const auto Key = KeyName(Lines[I]); Key && SameName(Key->View(), Ident.View()))
            return static_cast<int>(I);
    return -1;
}
} // namespace

UnicodeString TIniFile::ReadString(const UnicodeString& Section, const UnicodeString& Ident,
                                   const UnicodeString& Default) const
{
    const TLines Lines = ReadLines(FFileName);
    const int Header = FindSection(Lines, Section);
    if (Header < 0)
        return Default;
    const int At = FindKey(Lines, Header, Ident);
    if (At < 0)
        return Default;
    const UnicodeString& Line = Lines[static_cast<size_t>(At)];
    UnicodeString Value = Line.SubString(Line.Pos(u'=') + 1, Line.Length()).Trim();
    // Quotes let a value keep its blanks: 'x' and "x" read as x.
    const int N = Value.Length();
    if (N >= 2 && (Value[1] == u'\'' || Value[1] == u'"') && Value[N] == Value[1])
        Value = Value.SubString(2, N - 2);
    return Value;
}

int TIniFile::ReadInteger(const UnicodeString& Section, const UnicodeString& Ident, int Default) const
{
    const UnicodeString Value = ReadString(Section, Ident, u"");
    if (const auto Bits = HexadecimalValue(Value.View()))
        return *Bits;
    return StrToIntDef(Value.View(), Default);
}

void TIniFile::WriteString(const UnicodeString& Section, const UnicodeString& Ident, const UnicodeString& Value)
{
    TLines Lines = ReadLines(FFileName);
    const int Header = FindSection(Lines, Section);
    if (Header < 0)
    {
        Lines.push_back(u"[" + Section + u"]");
        Lines.push_back(Ident + u"=" + Value);
    }
    else if (const int At = FindKey(Lines, Header, Ident); At >= 0)
    {
        UnicodeString& Line = Lines[static_cast<size_t>(At)];
        Line = *KeyName(Line) + u"=" + Value;
    }
    else
    {
        // After the section's last non-blank line, so that a blank line before the next section stays.
        size_t Last = static_cast<size_t>(Header);
        for (size_t I = Last + 1; I < Lines.size() && !SectionName(Lines[I]); ++I)
            if (!Lines[I].Trim().IsEmpty())
                Last = I;
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(Last) + 1, Ident + u"=" + Value);
    }

    std::string Bytes;
    for (const UnicodeString& Line : Lines)
        Bytes += Line.ToUtf8() + '\n';
    // Replaced whole, so that a write that fails leaves the settings as they were.
    TFileReplacement File(FFileName.ToUtf8());
    File.Write(Bytes);
    if (!File.Commit())
        throw EIniFileException(u"Unable to write to " + FFileName);
}

void TIniFile::WriteInteger(const UnicodeString& Section, const UnicodeString& Ident, int Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}
