// The settings file on any bytes. Every key the window reads comes back well-formed and on one
// line; an integer key gives its default exactly when its value is not a 32-bit integer, and the
// decimal value otherwise; a key that is missing gives the default. Then one key is written: it
// reads back as written (by the reading rules), and another key read before keeps its value.
//
// Input: two bytes giving the length of the file's bytes, the file's bytes, then UTF-8 text of the
// section, key and value to write, apart by NUL characters.
#include "FuzzSupport.h"
#include "IniFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace FuzzSupport;

namespace
{
struct TKey
{
    const char16_t* Section;
    const char16_t* Ident;
    bool Integer;
};

// The keys the window reads at start-up.
constexpr TKey WindowKeys[] = {
    {u"Combos", u"lang", true},         {u"Combos", u"country", true},
    {u"Combos", u"gender", true},       {u"font", u"name", false},
    {u"font", u"size", true},           {u"font", u"color", true},
    {u"font", u"charset", true},        {u"separators", u"thousand", false},
    {u"separators", u"decimal", false}, {u"bkgrnd", u"color", true},
};

// One scratch file per process, removed when the fuzzer ends.
struct TScratchFile
{
    std::string Path;
    ~TScratchFile() { std::remove(Path.c_str()); }
};

const std::string& FilePath()
{
    static const TScratchFile File{
        (std::filesystem::temp_directory_path() / ("tellvarion-fuzz-" + std::to_string(getpid()) + ".INI")).string()};
    return File.Path;
}

// The next piece of Text up to a NUL or its end, taken off Text.
std::u16string NextPiece(std::u16string_view& Text)
{
    const std::size_t End = std::min(Text.find(u'\0'), Text.size());
    std::u16string Piece(Text.substr(0, End));
    Text.remove_prefix(std::min(End + 1, Text.size()));
    return Piece;
}

// The value as reading gives it back: blanks around it dropped, then one pair of quotes around it.
std::u16string AsRead(std::u16string Value)
{
    Value = UnicodeString(Value).Trim().Data();
    if (Value.size() >= 2 && (Value.front() == u'\'' || Value.front() == u'"') && Value.back() == Value.front())
        Value = Value.substr(1, Value.size() - 2);
    return Value;
}

// A name that reads back as itself: trimmed, on one line, not taken for a section or a value.
bool IsPlainName(std::u16string_view Name, std::u16string_view Forbidden)
{
    if (Name.empty() || Name.front() <= u' ' || Name.back() <= u' ' || Name.front() == u'[' || !IsWellFormed(Name))
        return false;
    for (const char16_t Ch : Name)
        if (Ch == u'\n' || Ch == u'\r' || Forbidden.find(Ch) != std::u16string_view::npos)
            return false;
    return true;
}

bool SameName(std::u16string_view Left, std::u16string_view Right)
{
    const auto Fold = [](char16_t Ch) { return Ch >= u'A' && Ch <= u'Z' ? static_cast<char16_t>(Ch + 32) : Ch; };
    if (Left.size() != Right.size())
        return false;
    for (std::size_t I = 0; I < Left.size(); ++I)
        if (Fold(Left[I]) != Fold(Right[I]))
            return false;
    return true;
}

// A decimal 32-bit integer (optional sign, digits only), as every reader of integers takes it.
bool DecimalInteger(std::u16string_view Text, long& Value)
{
    std::size_t I = Text.size() > 0 && (Text[0] == u'-' || Text[0] == u'+') ? 1 : 0;
    if (I == Text.size() || Text.size() > 12)
        return false;
    for (std::size_t J = I; J < Text.size(); ++J)
        if (Text[J] < u'0' || Text[J] > u'9')
            return false;
    Value = std::stol(std::string(Text.begin(), Text.end()));
    return Value >= -2147483648L && Value <= 2147483647L;
}

void CheckRead(const TIniFile& File, const UnicodeString& Section, const UnicodeString& Ident, bool Integer)
{
    const UnicodeString First = File.ReadString(Section, Ident, u"\u0001first");
    const UnicodeString Second = File.ReadString(Section, Ident, u"\u0001second");
    const bool Missing = First != Second;
    FUZZ_REQUIRE(!Missing || (First == UnicodeString(u"\u0001first") && Second == UnicodeString(u"\u0001second")));
    FUZZ_REQUIRE(IsWellFormed(First.View()));
    FUZZ_REQUIRE(First.Pos(u'\n') == 0);
    if (!Integer)
        return;
    const int A = File.ReadInteger(Section, Ident, -7), B = File.ReadInteger(Section, Ident, 12345);
    long Value = 0;
    if (Missing)
        FUZZ_REQUIRE(A == -7 && B == 12345);
    else if (DecimalInteger(First.View(), Value))
        FUZZ_REQUIRE(A == Value && B == Value);
    else
        FUZZ_REQUIRE(A == B || (A == -7 && B == 12345));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TFuzzInput Input(Data, Size);
    const int Low = Input.Byte();
    const int High = Input.Byte();
    const std::size_t Body = Size - std::min<std::size_t>(Size, 2);
    const std::size_t FileSize = std::min(static_cast<std::size_t>(Low | High << 8), Body);
    const char* Bytes = reinterpret_cast<const char*>(Data) + (Size - Body);
    {
        std::ofstream Out(FilePath(), std::ios::binary | std::ios::trunc);
        Out.write(Bytes, static_cast<std::streamsize>(FileSize));
    }
    const std::u16string Names = UnicodeString::FromUtf8(std::string_view(Bytes + FileSize, Body - FileSize)).Data();
    std::u16string_view Rest = Names;
    const std::u16string Section = NextPiece(Rest);
    const std::u16string Ident = NextPiece(Rest);
    const std::u16string Value(Rest);

    TIniFile File(UnicodeString::FromUtf8(FilePath()));
    for (const TKey& Key : WindowKeys)
        CheckRead(File, Key.Section, Key.Ident, Key.Integer);
    CheckRead(File, Section, Ident, true);

    const bool OneLine = Value.find_first_of(u"\r\n") == std::u16string::npos;
    if (IsPlainName(Section, u"]") && IsPlainName(Ident, u"=") && OneLine && IsWellFormed(Value))
    {
        // Another key read before the write keeps its value unless it is the very key written.
        const TKey& Other = WindowKeys[static_cast<std::size_t>(Size) % std::size(WindowKeys)];
        const UnicodeString OtherBefore = File.ReadString(Other.Section, Other.Ident, u"\x01");
        File.WriteString(Section, Ident, Value);
        FUZZ_REQUIRE(File.ReadString(Section, Ident, u"\x01").Data() == AsRead(Value));
        if (!SameName(Section, Other.Section) || !SameName(Ident, Other.Ident))
            FUZZ_REQUIRE(File.ReadString(Other.Section, Other.Ident, u"\x01") == OtherBefore);
    }
    return 0;
}
