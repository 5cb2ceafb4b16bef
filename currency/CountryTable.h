// The built-in currency rows of the 100 countries, as the record's constructor receives them.
#pragma once

#include <string_view>

struct TCountryRow
{
    std::u16string_view Name; // the item of the country list
    int LanguageIndex;
    char16_t ThousandSeparator;
    char16_t DecimalSeparator;
    std::u16string_view Symbol;
    std::u16string_view UnitSingular;
    std::u16string_view UnitPlural;
    std::u16string_view Conjunction;
    int UnitGender;
    std::u16string_view SubunitSingular;
    std::u16string_view SubunitPlural;
    int SubunitsPerUnit;
    int SubunitGender;
};

// The row of country Index (0 to 99), nullptr for any other index.
const TCountryRow* CountryRow(int Index);
