#include "Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
bool IsDigit(char16_t Ch)
{
    return Ch >= u'0' && Ch <= u'9';
}

template <typename TInt> bool ParseWhole(std::u16string_view Text, TInt& Out)
{
    size_t I = 0;
    while (I < Text.size() && Text[I] == u' ')
        ++I;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == u'-' || Text[I] == u'+'))
        Negative = Text[I++] == u'-';
    unsigned Base = 10;
    if (I < Text.size() && Text[I] == u'$')
        Base = 16, ++I;
    else if (I + 1 < Text.size() && Text[I] == u'0' && (Text[I + 1] == u'x' || Text[I + 1] == u'X'))
        Base = 16, I += 2;
    if (I == Text.size())
        return false;
    // Accumulate the magnitude as a negative number so that the minimum value fits.
    TInt Value = 0;
    const TInt Min = std::numeric_limits<TInt>::min();
    for (; I < Text.size(); ++I)
    {
        const char16_t Ch = Text[I];
        int Digit;
        if (IsDigit(Ch))
            Digit = Ch - u'0';
        else if (Base == 16 && Ch >= u'a' && Ch <= u'f')
            Digit = Ch - u'a' + 10;
        else if (Base == 16 && Ch >= u'A' && Ch <= u'F')
            Digit = Ch - u'A' + 10;
        else
            return false;
        if (Value < (Min + Digit) / static_cast<TInt>(Base))
            return false;
        Value = static_cast<TInt>(Value * static_cast<TInt>(Base) - Digit);
    }
    if (!Negative)
    {
        if (Value == Min)
            return false;
        Value = -Value;
    }
    Out = Value;
    return true;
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

std::int64_t StrToInt64Def(std::u16string_view Text, std::int64_t Default)
{
    std::int64_t Value;
    return ParseWhole(Text, Value) ? Value : Default;
}

int StrToIntDef(std::u16string_view Text, int Default)
{
    int Value;
    return ParseWhole(Text, Value) ? Value : Default;
}

UnicodeString IntToStr(std::int64_t Value)
{
    char Buffer[24];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    std::u16string Out(Buffer, End);
    return UnicodeString(std::move(Out));
}
