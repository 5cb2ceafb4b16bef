// One country's currency: the language of its words, its digit format, symbol, unit and
// subunit names with their genders, and how many subunits make a unit.
#pragma once

#include <string>
#include <string_view>

class TCountryCurrency
{
public:
    // Index 0 to 99 fills the record from the built-in country table; any other index
    // (-1 is what a country list without a selection gives) leaves it empty.
    explicit TCountryCurrency(int countryIndex);

    void Fill(int countryIndex, int languageIndex, char16_t thousandSeparator, char16_t decimalSeparator,
              const std::u16string& symbol, const std::u16string& unitSingular, const std::u16string& unitPlural,
              const std::u16string& conjunction, int unitGender, const std::u16string& subunitSingular,
              const std::u16string& subunitPlural, int subunitsPerUnit, int subunitGender);

    int CountryIndex = -1;
    int LanguageIndex = -1;
    char16_t ThousandSeparator = 0;
    char16_t DecimalSeparator = 0;
    std::u16string Symbol;
    std::u16string UnitSingular;
    std::u16string UnitPlural;
    std::u16string Conjunction;
    int UnitGender = 0;
    std::u16string SubunitSingular;
    std::u16string SubunitPlural;
    int SubunitsPerUnit = 0;
    int SubunitGender = 0;
};

constexpr int CountryCount = 100;

// The country names in country-index order ("Andorra" to "Zimbabwe"): the items of the country list.
std::u16string_view CountryName(int Index);
