// A currency speller outside any window: the status note is kept in a string.
#pragma once

#include "CurrencySpeller.h"
#include "PrintTo.h"

#include <memory>

class TCurrencyTestSpeller : public TCurrencySpeller
{
public:
    // The user's separators default to '.' for thousands and ',' for the fraction.
    explicit TCurrencyTestSpeller(int Country, char16_t Thousand = u'.', char16_t Decimal = u',')
    {
        SetCountry(Country);
        ThousandSeparator = Thousand;
        DecimalSeparator = Decimal;
    }

    // As the Currency page has it: the country's record and the words of its currency's language.
    void SetCountry(int Country)
    {
        Currency.reset();
        Currency = std::make_unique<TCountryCurrency>(Country);
        Translator.reset();
        Translator = std::make_unique<TLanguageWords>(Currency->LanguageIndex);
    }

    UnicodeString Spell(const UnicodeString& Amount) { return SpellAmount(Amount); }

    UnicodeString Note;

protected:
    void SetStatusNote(const UnicodeString& Text) override { Note = Text; }
};
