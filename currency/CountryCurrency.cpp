#include "CountryCurrency.h"

// Placeholder until the country table lands: every record is empty.
TCountryCurrency::TCountryCurrency(int) {}

void TCountryCurrency::Fill(int, int, char16_t, char16_t, const std::u16string&, const std::u16string&,
                            const std::u16string&, const std::u16string&, int, const std::u16string&,
                            const std::u16string&, int, int)
{
}

std::u16string_view CountryName(int)
{
    return {};
}
