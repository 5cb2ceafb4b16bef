#include "Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace
{
bool IsDigit(char16_t Ch)
{
    return Ch >= u'0' && Ch <= u'9';
}

// The value of a reading in a signed type, when the type holds it.
template <typename TInt> std::optional<TInt> SignedValue(std::u16string_view Text)
{
    const auto Reading = ReadWhole(Text);
    if (!Reading)
        return std::nullopt;
    // A negative magnitude may reach one past the largest positive value.
    const auto Largest = static_cast<std::uint64_t>(std::numeric_limits<TInt>::max());
    if (Reading->Magnitude > Largest + (Reading->Negative ? 1u : 0u))
        return std::nullopt;
    const std::uint64_t Bits = Reading->Negative ? 0 - Reading->Magnitude : Reading->Magnitude;
    return static_cast<TInt>(static_cast<std::int64_t>(Bits));
}
} // namespace

TNumberReading ReadNumber(std::u16string_view Text)
{
    TNumberReading Reading;
    size_t I = 0;
    const bool Negative = !Text.empty() && Text[0] == u'-';
    if (I < Text.size() && (Text[I] == u'-' || Text[I] == u'+'))
        ++I;
    const size_t IntStart = I;
    std::int64_t Whole = 0;
    for (; I < Text.size() && IsDigit(Text[I]); ++I)
        if (I - IntStart < 18)
            Whole = Whole * 10 + (Text[I] - u'0');
    const size_t IntDigits = I - IntStart;
    size_t Digits = IntDigits;
    if (I < Text.size() && Text[I] == u'.')
    {
        const size_t FracStart = ++I;
        while (I < Text.size() && IsDigit(Text[I]))
            ++I;
        Digits += I - FracStart;
    }
    if (Digits == 0)
        return Reading; // nothing read: an empty text counts as read to its end
    const size_t MantissaEnd = I;
    if (I < Text.size() && (Text[I] == u'e' || Text[I] == u'E'))
    {
        size_t J = I + 1;
        if (J < Text.size() && (Text[J] == u'-' || Text[J] == u'+'))
            ++J;
        if (J < Text.size() && IsDigit(Text[J]))
        {
            while (J < Text.size() && IsDigit(Text[J]))
                ++J;
            I = J;
        }
    }
    Reading.Stop = I;

    // Plain integers of up to 18 digits are exact in 64 bits: no general parse needed.
    if (Digits == I - IntStart && Digits <= 18)
    {
        Reading.Value = Negative ? -static_cast<long double>(Whole) : static_cast<long double>(Whole);
        Reading.Plain = true;
        return Reading;
    }

    std::string Ascii(I - (Text[0] == u'+' ? 1 : 0), '\0');
    for (size_t K = I - Ascii.size(), To = 0; K < I; ++K, ++To)
        Ascii[To] = static_cast<char>(Text[K]);
    // from_chars reads '.' whatever the C library's locale says.
    if (std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Reading.Value).ec == std::errc::result_out_of_range)
    {
        // Beyond long double: the decimal order of the number says infinity or zero.
        long Order = 0;
        size_t K = IntStart;
        while (K < IntStart + IntDigits && Text[K] == u'0')
            ++K;
        if (K < IntStart + IntDigits)
            Order = static_cast<long>(IntStart + IntDigits - K);
        else
            for (K = IntStart + IntDigits + 1; K < MantissaEnd && Text[K] == u'0'; ++K)
                --Order;
        long Exponent = 0;
        size_t E = MantissaEnd + 1;
        const bool NegativeExponent = E < I && Text[E] == u'-';
        if (E < I && (Text[E] == u'-' || Text[E] == u'+'))
            ++E;
        for (; E < I; ++E)
            Exponent = std::min(Exponent * 10 + (Text[E] - u'0'), 1'000'000'000L);
        Order += NegativeExponent ? -Exponent : Exponent;
        const long double Huge = std::numeric_limits<long double>::infinity();
        Reading.Value = Order <= 0 ? 0.0L : (Negative ? -Huge : Huge);
    }
    return Reading;
}

long double ParseExtended(std::u16string_view Text, size_t& Stop)
{
    const TNumberReading Reading = ReadNumber(Text);
    Stop = Reading.Stop;
    return Reading.Value;
}

std::int64_t TruncToInt64(long double Value)
{
    // 2^63 is exact in long double; anything at or beyond it (or NaN) does not fit.
    constexpr long double Limit = 9223372036854775808.0L;
    if (!(Value > -Limit - 1.0L && Value < Limit))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(Value);
}

std::optional<TWholeReading> ReadWhole(std::u16string_view Text)
{
    TWholeReading Reading;
    size_t I = 0;
    while (I < Text.size() && Text[I] == u' ')
        ++I;
    Reading.LeadingBlanks = I > 0;
    if (I < Text.size() && (Text[I] == u'-' || Text[I] == u'+'))
        Reading.Negative = Text[I++] == u'-';
    if (Text.substr(I, 1) == u"$")
        Reading.Hexadecimal = true, I += 1;
    else if (Text.substr(I, 2) == u"0x" || Text.substr(I, 2) == u"0X")
        Reading.Hexadecimal = true, I += 2;
    const std::u16string_view Digits = Text.substr(I);
    if (Digits.empty())
        return std::nullopt;
    // Leading zeros add nothing; past them, more digits than a 64-bit magnitude has (20 decimal ones)
    // make no value the reading could hold, whatever they are.
    size_t First = 0;
    while (First + 1 < Digits.size() && Digits[First] == u'0')
        ++First;
    const std::u16string_view Significant = Digits.substr(First);
    char Ascii[20];
    if (Significant.size() > std::size(Ascii))
        return std::nullopt;
    // from_chars reads narrow text: the digits are ASCII or the text is not a number.
    for (size_t K = 0; K < Significant.size(); ++K)
    {
        if (Significant[K] > 0x7F)
            return std::nullopt;
        Ascii[K] = static_cast<char>(Significant[K]);
    }
    const char* End = Ascii + Significant.size();
    const auto Result = std::from_chars(Ascii, End, Reading.Magnitude, Reading.Hexadecimal ? 16 : 10);
    if (Result.ec != std::errc() || Result.ptr != End)
        return std::nullopt;
    return Reading;
}

std::int64_t StrToInt64Def(std::u16string_view Text, std::int64_t Default)
{
    return SignedValue<std::int64_t>(Text).value_or(Default);
}

int StrToIntDef(std::u16string_view Text, int Default)
{
    return SignedValue<int>(Text).value_or(Default);
}

UnicodeString IntToStr(std::int64_t Value)
{
    char Buffer[24];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    std::u16string Out(Buffer, End);
    return UnicodeString(std::move(Out));
}
