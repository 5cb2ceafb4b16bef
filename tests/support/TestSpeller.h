// The speller outside any window that the tests, the fuzz targets and the benchmarks use: the
// status note is kept in a string.
#pragma once

#include "LanguageIndex.h"
#include "ListSpeller.h"

#include <memory>
#include <string_view>

class TTestSpeller : public TListSpeller
{
public:
    // A country given by its index, to build the speller as the Currency page has it.
    struct TCountry
    {
        int Index;
    };

    // A language's words in one gender, with the user's separators.
    explicit TTestSpeller(int LanguageIndex = Language::EnglishUS, int Gender = Gender::Masculine,
                          char16_t Thousand = u',', char16_t Decimal = u'.')
    {
        SetLanguage(LanguageIndex);
        GenderIndex = Gender;
        ThousandSeparator = Thousand;
        DecimalSeparator = Decimal;
    }

    // A country's record and the words of its currency's language; the user's separators default
    // to '.' for thousands and ',' for the fraction.
    explicit TTestSpeller(TCountry Country, char16_t Thousand = u'.', char16_t Decimal = u',')
    {
        SetCountry(Country.Index);
        ThousandSeparator = Thousand;
        DecimalSeparator = Decimal;
    }

    void SetLanguage(int LanguageIndex)
    {
        Translator.reset();
        Translator = std::make_unique<TLanguageWords>(LanguageIndex);
    }

    void SetCountry(int CountryIndex)
    {
        Currency.reset();
        Currency = std::make_unique<TCountryCurrency>(CountryIndex);
        SetLanguage(Currency->LanguageIndex);
    }

    // SpellNumber on a copy of Number.
    UnicodeString Spell(std::u16string_view Number)
    {
        UnicodeString Text(Number);
        return SpellNumber(Text);
    }

    UnicodeString Note;

protected:
    void SetStatusNote(const UnicodeString& Text) override { Note = Text; }
};
