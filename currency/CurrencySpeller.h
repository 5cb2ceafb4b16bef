// The number speller with a currency: spells money amounts in the currency's words.
#pragma once

#include "CountryCurrency.h"
#include "NumberSpeller.h"

#include <memory>

class TCurrencySpeller : public TNumberSpeller
{
public:
    // Replaced whole, like Translator: reset() first, then the new record.
    std::unique_ptr<TCountryCurrency> Currency;

    /**
     * The amount echoed in the country's digit format, a line break, and its words: the
     * integer part with the unit name, the language's conjunction, and the fraction with the
     * subunit name (for a Chinese currency in jiao and fen). A bad amount gives its note.
     */
    UnicodeString SpellAmount(UnicodeString Amount);
};
