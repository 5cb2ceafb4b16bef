/*
 * Builds one country's currency record, either from the built-in table row at a country index or
 * from values handed in one at a time. The constructor asks CountryRow for the row. CountryRow
 * gives null for any index outside 0 to CountryCount - 1. When a row is found, the constructor
 * passes every field of that row to Fill, copying each text into an owned std::u16string. Fill
 * sets all thirteen members, so the same record can be refilled later without carrying anything
 * over from its last contents.
 */
#include "CountryCurrency.h"

#include "CountryTable.h"

// Before this body runs, every member already holds the default given in the class: both indices
// -1, the separators, genders and subunit count 0, and all texts empty.
TCountryCurrency::TCountryCurrency(int countryIndex)
{
    // An index outside the table keeps the empty texts and the zeroed fields, which every
    // speller reads safely.
    const TCountryRow* Row = CountryRow(countryIndex);
    // When the lookup fails, Fill never runs, so CountryIndex stays -1 even for an index such as
    // 150. The record does not remember which index was asked for.
    if (!Row)
        return;
    // The arguments follow Fill's parameter order. For example, index 4 gives LanguageIndex 5, ','
    // and '.', "$", " dollar" and " dollars", " and ", unit gender 1, " cent" and " cents", 100
    // and 1. The temporary strings built here last until Fill returns.
    Fill(countryIndex, Row->LanguageIndex, Row->ThousandSeparator, Row->DecimalSeparator, std::u16string(Row->Symbol),
         std::u16string(Row->UnitSingular), std::u16string(Row->UnitPlural), std::u16string(Row->Conjunction),
         Row->UnitGender, std::u16string(Row->SubunitSingular), std::u16string(Row->SubunitPlural),
         Row->SubunitsPerUnit, Row->SubunitGender);
}

// The integer and character arguments are copies taken at the call. The texts are const
// references, so a caller may pass a record's own members back in.
void TCountryCurrency::Fill(int countryIndex, int languageIndex, char16_t thousandSeparator, char16_t decimalSeparator,
                            const std::u16string& symbol, const std::u16string& unitSingular,
                            const std::u16string& unitPlural, const std::u16string& conjunction, int unitGender,
                            const std::u16string& subunitSingular, const std::u16string& subunitPlural,
                            int subunitsPerUnit, int subunitGender)
{
    // A text handed in as its own member is left as it is.
    const auto Store = [](std::u16string& Field, const std::u16string& Value)
    {
        // The test compares addresses, not contents. An equal text held in a different string is
        // still copied; only the very member being filled is skipped.
        if (&Field != &Value)
            Field = Value;
    };
    CountryIndex = countryIndex;
    LanguageIndex = languageIndex;
    ThousandSeparator = thousandSeparator;
    DecimalSeparator = decimalSeparator;
    // The texts are stored in this order. If a caller passes a member of the same record as a
    // different argument, a text that has already been stored is read with its new value. For
    // example, passing UnitSingular again as unitPlural makes UnitPlural take the new singular,
    // not the old one.
    Store(Symbol, symbol);
    Store(UnitSingular, unitSingular);
    Store(UnitPlural, unitPlural);
    Store(Conjunction, conjunction);
    // Genders are kept as given. The table holds 0 or 1 for units and 1 for every subunit.
    UnitGender = unitGender;
    Store(SubunitSingular, subunitSingular);
    Store(SubunitPlural, subunitPlural);
    // Stored as given. The table uses 100 for every country except index 11, which uses 1000,
    // while an empty record holds 0.
    SubunitsPerUnit = subunitsPerUnit;
    SubunitGender = subunitGender;
}
