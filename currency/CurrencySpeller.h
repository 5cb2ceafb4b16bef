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
     * Leaves GenderIndex at the subunit's gender (at the unit's when the amount is refused).
     *
     * **Example** United States, the user writing ',' and '.': "1,234.5" gives
     * "1,234.5\r\none thousand two hundred thirty-four dollars and fifty cents".
     */
    UnicodeString SpellAmount(UnicodeString Amount);

    // The cents of a Chinese amount in jiao and fen ("伍角整", "伍分"), "整" for none.
    UnicodeString SpellChineseCents(const UnicodeString& Cents);
};
