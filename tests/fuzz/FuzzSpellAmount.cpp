// SpellAmount on any text, for every country (and the empty record of a country list without a
// selection), with any pair of user separators. A misplaced thousand separator and an unreadable
// integer part give their notes on the text as cut or cleaned; otherwise the echo shows the cleaned
// integer part in the country's format with the fraction as typed, and the words start with the
// integer part spelled in the unit's gender. The gender is left at the unit's or the subunit's, the
// status note is one of the amount's own, and well-formed text stays well-formed.
#include "FuzzSupport.h"
#include "TestSpeller.h"

#include <memory>
#include <vector>

using namespace FuzzSupport;

namespace
{
std::u16string Without(std::u16string_view Text, char16_t Unwanted)
{
    std::u16string Out;
    for (const char16_t Ch : Text)
        if (Ch != Unwanted)
            Out += Ch;
    return Out;
}

bool SeparatorsPlaced(std::u16string_view Whole, char16_t Separator)
{
    for (std::size_t I = 0; I < Whole.size(); ++I)
        if (Whole[I] == Separator && (Whole.size() - I) % 4 != 0)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TFuzzInput Input(Data, Size);
    TTestSpeller Speller(TTestSpeller::TCountry{Input.Pick(-1, 100)});
    Speller.Note = UntouchedNote;
    const TCountryCurrency& Country = *Speller.Currency;
    Speller.GenderIndex = Input.Pick(-1, 2);
    const char16_t Thousand = Speller.ThousandSeparator = Input.Separator();
    const char16_t Decimal = Speller.DecimalSeparator = Input.Separator();
    const UnicodeString Amount = Input.Text();

    const UnicodeString Output = Speller.SpellAmount(Amount);

    FUZZ_REQUIRE(Speller.GenderIndex == Country.UnitGender || Speller.GenderIndex == Country.SubunitGender);
    if (IsWellFormed(Amount.View()) && !IsSurrogate(Thousand) && !IsSurrogate(Decimal))
        FUZZ_REQUIRE(IsWellFormed(Output.View()));

    const std::u16string_view Text = Amount.View();
    const std::size_t DecimalAt = Text.find(Decimal);
    const bool HasDecimal = DecimalAt != std::u16string_view::npos;
    const std::u16string_view Whole = Text.substr(0, DecimalAt);
    const std::u16string_view Fraction =
        HasDecimal ? Text.substr(DecimalAt + 1, Country.SubunitsPerUnit == 1000 ? 3 : 2) : std::u16string_view();

    if (!SeparatorsPlaced(Whole, Thousand))
    {
        FUZZ_REQUIRE(Output.Data() == std::u16string(Whole) + u"\r\n(Misplaced Thousand separator)");
        FUZZ_REQUIRE(Speller.Note == UntouchedNote);
        return 0;
    }
    const TCleaned Cleaned = ReferenceClean(Whole, Thousand, Decimal);
    if (!ReferenceReading(Cleaned.Text).Complete)
    {
        FUZZ_REQUIRE(Output.Data() == Cleaned.Text + u"\r\n(is not a valid number in this language)");
        FUZZ_REQUIRE(Speller.Note == UntouchedNote);
        return 0;
    }

    // The echo shows the fraction as cut, or, where the cut ends inside a pair, without that half or
    // with the whole character. The fraction may hold a line break of its own: the echo ends at the
    // first break after which the rest fits.
    std::vector<std::u16string> Tails{std::u16string(Fraction)};
    if (!Fraction.empty() && Fraction.back() >= 0xD800 && Fraction.back() <= 0xDBFF)
    {
        Tails.emplace_back(Fraction.substr(0, Fraction.size() - 1));
        Tails.emplace_back(Text.substr(DecimalAt + 1, Fraction.size() + 1));
    }
    for (std::u16string& Tail : Tails)
        if (HasDecimal && Country.DecimalSeparator != 0)
            Tail.insert(Tail.begin(), Country.DecimalSeparator);
    const auto IsEcho = [&](std::u16string_view Echo)
    {
        for (const std::u16string& Tail : Tails)
            if (Echo.size() >= Tail.size() && Echo.substr(Echo.size() - Tail.size()) == Tail)
            {
                const std::u16string_view Digits = Echo.substr(0, Echo.size() - Tail.size());
                if (Digits.size() <= Cleaned.Text.size() + 4 &&
                    Without(Digits, Country.ThousandSeparator) == Without(Cleaned.Text, Country.ThousandSeparator))
                    return true;
            }
        return false;
    };
    std::size_t Break = Output.Data().find(u"\r\n");
    while (Break != std::u16string::npos && !IsEcho(Output.View().substr(0, Break)))
        Break = Output.Data().find(u"\r\n", Break + 1);
    FUZZ_REQUIRE(Break != std::u16string::npos);

    TTestSpeller Integer(Country.LanguageIndex, Country.UnitGender, Thousand, Decimal);
    UnicodeString IntegerText(Cleaned.Text);
    const std::u16string IntegerWords = Integer.SpellNumber(IntegerText).Data();
    FUZZ_REQUIRE(Output.Data().compare(Break + 2, IntegerWords.size(), IntegerWords) == 0);

    const UnicodeString Differences = u" *** Note the differences between your input and the output format.";
    FUZZ_REQUIRE(Speller.Note == UnicodeString() || Speller.Note == Differences || Speller.Note == CheckSeparatorNote);
    return 0;
}
