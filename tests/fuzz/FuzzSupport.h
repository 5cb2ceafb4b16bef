// What the fuzz targets share: the fuzzer's bytes read as a speller context and a text, the checks
// that abort on a broken promise, and a plain reading of number text written apart from the
// speller, for the targets to compare against.
#pragma once

#include "UnicodeString.h"
#include "WellFormed.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

// Kept apart from the product's names: a helper of the same signature would be merged with it.
namespace FuzzSupport
{
// Prints the broken promise and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void FuzzFailure(const char* What, const char* File, int Line)
{
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", File, Line, What);
    std::abort();
}
#define FUZZ_REQUIRE(Condition) ((Condition) ? void() : FuzzSupport::FuzzFailure(#Condition, __FILE__, __LINE__))

class TFuzzInput
{
public:
    TFuzzInput(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}

    // The next byte; 0 once the input is used up.
    int Byte() { return FPos < FSize ? FData[FPos++] : 0; }

    // A number From to To, picked by one byte.
    int Pick(int From, int To) { return From + Byte() % (To - From + 1); }

    // Mostly a separator users have; after a byte from 240 up, any UTF-16 unit at all (a separator
    // edit holds whatever was typed or pasted into it).
    char16_t Separator()
    {
        static constexpr char16_t Usual[] = {u',', u'.', u' ', u'\'', u'\u00A0', u'\u202F',
                                             u'-', u'+', u'e', u'0',  u'"',      u'\0'};
        const int Selector = Byte();
        if (Selector < 240)
            return Usual[static_cast<std::size_t>(Selector) % std::size(Usual)];
        const int Low = Byte();
        const int High = Byte();
        return static_cast<char16_t>(Low | High << 8);
    }

    // The rest of the input: UTF-8 (well-formed once decoded) after an even byte, raw UTF-16 units
    // (possibly ill-formed) after an odd one.
    UnicodeString Text()
    {
        const bool Raw = (Byte() & 1) != 0;
        const std::uint8_t* Rest = FData + FPos;
        const std::size_t Size = FSize - FPos;
        FPos = FSize;
        if (!Raw)
            return UnicodeString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Rest), Size));
        std::u16string Units(Size / 2, u'\0');
        for (std::size_t I = 0; I < Units.size(); ++I)
            Units[I] = static_cast<char16_t>(Rest[2 * I] | Rest[2 * I + 1] << 8);
        return UnicodeString(std::move(Units));
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

inline bool IsSurrogate(char16_t Ch)
{
    return Ch >= 0xD800 && Ch <= 0xDFFF;
}

// What a number text reads as: how far the decimal syntax (sign, digits, '.', exponent) reaches,
// the value truncated to 64 bits, and the whole-number reading that the thousand-separator check
// compares it with.
struct TReferenceReading
{
    bool Complete = true;        // read to its end (an empty text counts as read)
    std::size_t Stop = 0;        // where reading ended
    std::int64_t Truncated = 0;  // toward zero; INT64_MIN when it does not fit
    std::int64_t WholeValue = 0; // the text as a whole 64-bit integer, 0 when it is not one
};

inline TReferenceReading ReferenceReading(std::u16string_view Text)
{
    const auto IsDigit = [&](std::size_t I) { return I < Text.size() && Text[I] >= u'0' && Text[I] <= u'9'; };
    TReferenceReading Reading;
    std::size_t I = 0;
    if (I < Text.size() && (Text[I] == u'+' || Text[I] == u'-'))
        ++I;
    std::size_t Digits = 0;
    for (; IsDigit(I); ++I)
        ++Digits;
    const bool Plain = Digits > 0;
    const std::size_t IntegerEnd = I;
    if (I < Text.size() && Text[I] == u'.')
        for (++I; IsDigit(I); ++I)
            ++Digits;
    if (Digits == 0)
    {
        Reading.Complete = Text.empty();
        return Reading;
    }
    if (I < Text.size() && (Text[I] == u'e' || Text[I] == u'E'))
    {
        std::size_t J = I + 1;
        if (J < Text.size() && (Text[J] == u'+' || Text[J] == u'-'))
            ++J;
        if (IsDigit(J))
        {
            while (IsDigit(J))
                ++J;
            I = J;
        }
    }
    Reading.Stop = I;
    Reading.Complete = I == Text.size();

    const std::string Ascii(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(I));
    errno = 0;
    const long double Value = std::strtold(Ascii.c_str(), nullptr);
    constexpr long double Limit = 9223372036854775808.0L; // 2^63
    Reading.Truncated = Value >= Limit || Value <= -Limit - 1.0L || Value != Value
                            ? std::numeric_limits<std::int64_t>::min()
                            : static_cast<std::int64_t>(Value);
    if (Plain && IntegerEnd == I)
    {
        errno = 0;
        const long long Whole = std::strtoll(Ascii.c_str(), nullptr, 10);
        if (errno == 0)
            Reading.WholeValue = Whole;
    }
    return Reading;
}

struct TCleaned
{
    std::u16string Text;
    bool Noted = false; // the thousand-separator note
};

// Number text cleaned step by step: trim, one separator off the front (decimal first), one off the
// back (thousand first), every thousand separator out; unread text becomes its unread rest in
// double quotes; a whole-number reading that differs from the truncated one is noted.
inline TCleaned ReferenceClean(std::u16string_view Text, char16_t Thousand, char16_t Decimal)
{
    std::size_t First = 0, Last = Text.size();
    while (First < Last && Text[First] <= u' ')
        ++First;
    while (Last > First && Text[Last - 1] <= u' ')
        --Last;
    std::u16string S(Text.substr(First, Last - First));
    if (S.empty())
        return {};
    if (S.front() == Decimal || S.front() == Thousand)
        S.erase(0, 1);
    if (S.empty())
        return {}; // a lone separator cleans to nothing
    if (S.back() == Thousand || S.back() == Decimal)
        S.pop_back();
    std::u16string Kept;
    for (const char16_t Ch : S)
        if (Ch != Thousand)
            Kept += Ch;
    const TReferenceReading Reading = ReferenceReading(Kept);
    if (!Reading.Complete)
        return {u"\"" + Kept.substr(Reading.Stop) + u"\"", false};
    return {Kept, Reading.Truncated != Reading.WholeValue};
}

inline std::u16string DecimalText(std::int64_t Value)
{
    const std::string Ascii = std::to_string(Value);
    return std::u16string(Ascii.begin(), Ascii.end());
}

inline const UnicodeString CheckSeparatorNote = u"*** Check your \"Thousand separator\"";
// Stands in the note before a call, to tell a note left alone from a cleared one.
inline const UnicodeString UntouchedNote = u"(untouched)";
} // namespace FuzzSupport
