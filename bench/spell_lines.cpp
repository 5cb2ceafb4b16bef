// spell_lines: reads JSON lines on standard input and writes one JSON line per input line, in order.
//
//   {"op":"number","lang":5,"gender":1,"thousand":",","decimal":".","text":"1,234"}
//     -> {"words":"...","cleaned":"...","status":"..."}
//   {"op":"amount","country":96,"thousand":",","decimal":".","text":"1,234.5"}
//     -> {"output":"...","status":"...","gender":N}
//
// Each line gets a fresh translation context. A line that is not valid JSON, or lacks a field,
// gives {"error":"..."}. Output strings are pure ASCII: every character outside printable ASCII is
// written as a \u escape of its UTF-16 units, so control characters are always escaped and a
// character above U+FFFF comes out as its surrogate pair.
#include "TestSpeller.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
using nlohmann::json;

// Escapes UTF-16 units rather than code points, so a lone surrogate (a separator taken from half
// of a pair can leave one behind) is shown as it is instead of being replaced.
std::string JsonString(std::u16string_view Text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Out = "\"";
    for (const char16_t Ch : Text)
    {
        if (Ch == u'"' || Ch == u'\\')
        {
            Out += '\\';
            Out += static_cast<char>(Ch);
        }
        else if (Ch >= 0x20 && Ch < 0x7F)
            Out += static_cast<char>(Ch);
        else if (Ch == u'\r')
            Out += "\\r";
        else if (Ch == u'\n')
            Out += "\\n";
        else if (Ch == u'\t')
            Out += "\\t";
        else
        {
            Out += "\\u";
            for (int Shift = 12; Shift >= 0; Shift -= 4)
                Out += Hex[(Ch >> Shift) & 0xF];
        }
    }
    return Out + "\"";
}

std::string JsonString(std::string_view Ascii)
{
    return JsonString(UnicodeString::FromUtf8(Ascii).View());
}

const json& Field(const json& Line, const char* Key)
{
    const auto At = Line.find(Key);
    if (At == Line.end())
        throw std::invalid_argument(std::string("missing \"") + Key + "\"");
    return *At;
}

int Integer(const json& Line, const char* Key)
{
    const json& Value = Field(Line, Key);
    if (!Value.is_number_integer())
        throw std::invalid_argument(std::string("\"") + Key + "\" is not an integer");
    if (Value.is_number_unsigned() ? Value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                   : (Value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                      Value.get<std::int64_t>() > std::numeric_limits<int>::max()))
        throw std::invalid_argument(std::string("\"") + Key + "\" is outside the 32-bit range");
    return static_cast<int>(Value.get<std::int64_t>());
}

UnicodeString Text(const json& Line, const char* Key)
{
    const json& Value = Field(Line, Key);
    if (!Value.is_string())
        throw std::invalid_argument(std::string("\"") + Key + "\" is not a string");
    // The parser has checked the UTF-8 and joined escaped surrogate pairs.
    return UnicodeString::FromUtf8(Value.get_ref<const std::string&>());
}

// A separator is one UTF-16 unit; a longer text gives its first, as a separator edit does.
char16_t Separator(const json& Line, const char* Key)
{
    const UnicodeString Value = Text(Line, Key);
    if (Value.IsEmpty())
        throw std::invalid_argument(std::string("\"") + Key + "\" is empty");
    return Value[1];
}

std::string SpellNumberLine(const json& Line)
{
    TTestSpeller Speller;
    Speller.SetLanguage(Integer(Line, "lang"));
    Speller.GenderIndex = Integer(Line, "gender");
    Speller.ThousandSeparator = Separator(Line, "thousand");
    Speller.DecimalSeparator = Separator(Line, "decimal");
    UnicodeString Number = Text(Line, "text");

    const UnicodeString Words = Speller.SpellNumber(Number);
    return "{\"words\":" + JsonString(Words.View()) + ",\"cleaned\":" + JsonString(Number.View()) +
           ",\"status\":" + JsonString(Speller.Note.View()) + "}";
}

std::string SpellAmountLine(const json& Line)
{
    TTestSpeller Speller(TTestSpeller::TCountry{Integer(Line, "country")});
    Speller.ThousandSeparator = Separator(Line, "thousand");
    Speller.DecimalSeparator = Separator(Line, "decimal");
    const UnicodeString Amount = Text(Line, "text");

    const UnicodeString Output = Speller.SpellAmount(Amount);
    return "{\"output\":" + JsonString(Output.View()) + ",\"status\":" + JsonString(Speller.Note.View()) +
           ",\"gender\":" + std::to_string(Speller.GenderIndex) + "}";
}

std::string SpellLine(const std::string& Text)
{
    try
    {
        const json Line = json::parse(Text);
        if (!Line.is_object())
            throw std::invalid_argument("a line must be a JSON object");
        const json& Op = Field(Line, "op");
        if (Op == "number")
            return SpellNumberLine(Line);
        if (Op == "amount")
            return SpellAmountLine(Line);
        throw std::invalid_argument("\"op\" must be \"number\" or \"amount\"");
    }
    catch (const std::exception& Error)
    {
        return "{\"error\":" + JsonString(std::string_view(Error.what())) + "}";
    }
}
} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string Line;
    while (std::getline(std::cin, Line))
        std::cout << SpellLine(Line) << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}
