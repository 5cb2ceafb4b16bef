#include "CurrencySpeller.h"

#include "Conversions.h"
#include "NumberText.h"

#include <cstdint>
#include <string>
#include <utility>

namespace
{
constexpr int Chinese = 1, Czech = 2, French = 9, Italian = 13, PortugueseBr = 17, PortuguesePt = 18, Russian = 19,
              Spanish = 21;
constexpr int CzechRepublic = 26, France = 36;

// Whole millions of some currencies are "of" their unit: "dos millones de euros".
std::u16string_view MillionsLink(const TCountryCurrency& Country)
{
    switch (Country.LanguageIndex)
    {
    case French:
        return Country.CountryIndex == France ? u" d'" : u" de";
    case Italian:
        return u" di";
    case PortugueseBr:
    case PortuguesePt:
    case Spanish:
        return u" de";
    default:
        return {};
    }
}
} // namespace

UnicodeString TCurrencySpeller::SpellAmount(UnicodeString Amount)
{
    static const TCountryCurrency NoCountry(-1);
    const TCountryCurrency& Country = Currency ? *Currency : NoCountry;
    const int Language = Translator ? Translator->LanguageIndex : -1;

    // The integer part ends at the first decimal separator; the fraction keeps two characters
    // after it, three for a currency of 1000 subunits, and ignores the rest.
    const int DecimalAt = Amount.Pos(DecimalSeparator);
    const bool HasDecimal = DecimalAt > 0;
    UnicodeString Whole = HasDecimal ? Amount.SubString(1, DecimalAt - 1) : Amount;
    UnicodeString Fraction;
    if (HasDecimal)
    {
        Fraction = Amount.SubString(DecimalAt + 1, Country.SubunitsPerUnit == 1000 ? 3 : 2);
        // Never half a character: a cut that ends on the first unit of a pair drops it.
        if (!Fraction.IsEmpty() && Fraction[Fraction.Length()] >= 0xD800 && Fraction[Fraction.Length()] <= 0xDBFF)
            Fraction.Delete(Fraction.Length(), 1);
    }

    GenderIndex = Country.UnitGender;

    if (!Whole.IsEmpty() && !ThousandSeparatorsPlaced(Whole.View(), ThousandSeparator))
        return Whole + UnicodeString(u"\r\n(Misplaced Thousand separator)");

    CleanNumber(Whole);
    size_t Stop = 0;
    ParseExtended(Whole.View(), Stop);
    if (Stop < Whole.Data().size())
        return Whole + UnicodeString(u"\r\n(is not a valid number in this language)");

    // The echo shows the fraction as typed, never the zeros the words add.
    std::u16string Out = GroupDigits(Whole, Country.ThousandSeparator).Data();
    if (HasDecimal)
    {
        if (Country.DecimalSeparator != 0)
            Out += Country.DecimalSeparator;
        Out += Fraction.View();
    }

    if (Country.ThousandSeparator != ThousandSeparator)
        SetStatusNote(u" *** Note the differences between your input and the output format.");
    else
        SetStatusNote(UnicodeString());

    Out += u"\r\n";
    Out += SpellNumber(Whole).View();

    const std::int64_t Value = StrToInt64Def(Whole.View(), 0);
    const bool Millions = Value != 0 && Value % 1'000'000 == 0;
    if (Millions)
        Out += MillionsLink(Country);

    // Exactly one unit is singular; -1 is not.
    if (Value == 1)
        Out += Country.UnitSingular;
    else if (Language == Russian)
        Out += RussianRubleWord(Whole).View();
    else if (Millions && Country.CountryIndex == France)
        Out += u"euros"; // joins " d'" without a blank
    else if (Country.CountryIndex == CzechRepublic)
        Out += CzechKorunaWord(Whole).View();
    else
        Out += Country.UnitPlural;

    // A missing, empty or unreadable fraction is spelled as no subunits.
    if (StrToIntDef(Fraction.View(), 0) == 0)
        Fraction = u"0";
    if (Translator)
        Out += Translator->AndWord;
    GenderIndex = Country.SubunitGender;
    // One digit counts tenths: 5 is 50 cents.
    if (Country.SubunitsPerUnit == 100 && Fraction.Length() == 1)
        Fraction += u'0';

    if (Country.LanguageIndex == Chinese)
        return UnicodeString(Out + SpellChineseCents(Fraction).Data());

    Out += SpellNumber(Fraction).View();
    // Below 2 but not 0 is singular: a fraction typed with a minus sign takes the singular too.
    const int Cents = StrToIntDef(Fraction.View(), 0);
    if (Cents != 0 && Cents < 2)
        Out += Country.SubunitSingular;
    else if (Language == Czech)
        Out += CzechHalerWord(Fraction).View();
    else if (Language == Russian)
        Out += RussianKopekWord(Fraction).View();
    else
        Out += Country.SubunitPlural;
    return UnicodeString(std::move(Out));
}

UnicodeString TCurrencySpeller::SpellChineseCents(const UnicodeString& Cents)
{
    // A minus sign typed after the decimal point: the cents are said from their magnitude.
    std::int64_t Value = StrToIntDef(Cents.View(), 0);
    if (Value < 0)
        Value = -Value;
    if (Value == 0)
        return UnicodeString(u"整");
    // Hundreds are never said: the currency has 100 fen.
    const int Jiao = static_cast<int>(Value % 100 / 10), Fen = static_cast<int>(Value % 10);
    if (Jiao == 0)
        return SpellGroup(Fen, 0) + UnicodeString(u"分");
    if (Fen == 0)
        return SpellGroup(Jiao, 0) + UnicodeString(u"角整");
    return SpellGroup(Jiao, 0) + UnicodeString(u"角") + SpellGroup(Fen, 0) + UnicodeString(u"分");
}
