#include "CurrencySpeller.h"

#include "Conversions.h"
#include "LanguageIndex.h"
#include "NumberText.h"
#include "PluralForms.h"

#include <cstdint>
#include <string>
#include <utility>

namespace
{
// The countries whose words follow a rule of their own.
constexpr int CzechRepublic = 26, France = 36;

// Most amounts' words fit in this many units.
constexpr size_t AmountWordsRoom = 256;

// Whole millions of some currencies are "of" their unit: "dos millones de euros".
std::u16string_view MillionsLink(const TCountryCurrency& Country)
{
    switch (Country.LanguageIndex)
    {
    case Language::French:
        return Country.CountryIndex == France ? u" d'" : u" de";
    case Language::Italian:
        return u" di";
    case Language::PortugueseBr:
    case Language::PortuguesePt:
    case Language::Spanish:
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
    UnicodeString Fraction;
    if (HasDecimal)
    {
        Fraction = Amount.SubString(DecimalAt + 1, Country.SubunitsPerUnit == 1000 ? 3 : 2);
        // Never half a character: a cut that ends on the first unit of a pair drops it.
        if (!Fraction.IsEmpty() && Fraction[Fraction.Length()] >= 0xD800 && Fraction[Fraction.Length()] <= 0xDBFF)
            Fraction.Delete(Fraction.Length(), 1);
    }
    // The integer part takes over the amount's own text.
    UnicodeString Whole = std::move(Amount);
    if (HasDecimal)
        Whole.Data().resize(static_cast<size_t>(DecimalAt - 1));

    GenderIndex = Country.UnitGender;

    if (!Whole.IsEmpty() && !ThousandSeparatorsPlaced(Whole.View(), ThousandSeparator))
        return Whole + UnicodeString(u"\r\n(Misplaced Thousand separator)");

    // Cleaned as CleanNumber does; a text that does not read to its end is left as its unread rest in quotes.
    std::int64_t Read;
    if (!CleanAndRead(Whole, Read))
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

    // Room for the words of both parts at once; the string grows on its own should they need more.
    Out.reserve(Out.size() + AmountWordsRoom);
    Out += u"\r\n";
    AppendNumberWords(Whole, Out);

    const std::int64_t Value = StrToInt64Def(Whole.View(), 0);
    const bool Millions = Value != 0 && Value % 1'000'000 == 0;
    if (Millions)
        Out += MillionsLink(Country);

    // Exactly one unit is singular; -1 is not.
    if (Value == 1)
        Out += Country.UnitSingular;
    else if (Language == Language::Russian)
        Out += RussianRubleForm(Value);
    else if (Millions && Country.CountryIndex == France)
        Out += u"euros"; // joins " d'" without a blank
    else if (Country.CountryIndex == CzechRepublic)
        Out += CzechKorunaForm(Value);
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

    if (Country.LanguageIndex == Language::Chinese)
    {
        Out += SpellChineseCents(Fraction).View();
        return UnicodeString(std::move(Out));
    }

    AppendNumberWords(Fraction, Out);
    // Below 2 but not 0 is singular: a fraction typed with a minus sign takes the singular too.
    const int Cents = StrToIntDef(Fraction.View(), 0);
    if (Cents != 0 && Cents < 2)
        Out += Country.SubunitSingular;
    else if (Language == Language::Czech)
        Out += CzechHalerForm(Cents);
    else if (Language == Language::Russian)
        Out += RussianKopekForm(Cents);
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
