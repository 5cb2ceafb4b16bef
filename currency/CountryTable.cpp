// The currency rows of the 100 countries, one line each, in country-index order (the order of the
// country list). Names are appended to the spelled number as they stand: each carries its own
// leading blank, except the Chinese and Japanese (kanji) ones, which compound. Odd spellings
// ("Czech Republc", "St. Vicent and Grenadines") are the list's own and stay. The Russian plural
// carries its stress as the combining acute U+0301.
#include "CountryTable.h"
#include "CountryCurrency.h"

namespace
{
// clang-format off
constexpr TCountryRow Countries[CountryCount] = {
    // country, language, thousand, decimal, symbol, unit singular, unit plural, conjunction, unit gender,
    // subunit singular, subunit plural, subunits per unit, subunit gender
    /*  0 */ {u"Andorra", 0, u'.', u',', u"EUR", u" euro", u" euros", u" et ", 1, u" cent", u" cents", 100, 1},
    /*  1 */ {u"Angola", 18, u'.', u',', u"K$", u" kwanza", u" kwanza", u", ", 1, u" lwei", u" lwei", 100, 1},
    /*  2 */ {u"Antigua and Barbuda", 5, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /*  3 */ {u"Argentina", 21, u'.', u',', u"$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /*  4 */ {u"Australia", 5, u',', u'.', u"$", u" dollar", u" dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /*  5 */ {u"Austria", 10, u'.', u',', u"EUR", u" euro", u" euro", u" und ", 1, u" cent", u" cent", 100, 1},
    /*  6 */ {u"Bahamas", 6, u',', u'.', u"B$", u" Bahamian dollar", u" Bahamian dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /*  7 */ {u"Barbados", 6, u',', u'.', u"BD$", u" Barbados dollar", u" Barbados dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /*  8 */ {u"Belgium", 4, u'.', u',', u"EUR", u" euro", u" euro", u" et", 1, u" cent", u" cent", 100, 1},
    /*  9 */ {u"Belize", 6, u',', u'.', u"BZ$", u" Belize dollar", u" Belize dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 10 */ {u"Benin", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 11 */ {u"Bolivia", 21, u'.', u',', u"Bs", u" boliviano", u" bolivianos", u" y ", 1, u" peso", u" pesos", 1000, 1},
    /* 12 */ {u"Brazil", 17, u'.', u',', u"R$", u" real", u" reais", u" e ", 1, u" centavo", u" centavos", 100, 1},
    /* 13 */ {u"Burkina Faso", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 14 */ {u"Burundi", 9, u' ', u',', u"FBu", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 15 */ {u"Canada (En)", 6, u',', u'.', u"C$", u" dollar", u" dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 16 */ {u"Canada (Fr)", 9, u' ', u',', u"C$", u" dollar", u" dollars", u" et ", 1, u" cent", u" cents", 100, 1},
    /* 17 */ {u"Cape Verde", 18, u'.', u',', u"CV E", u" escudo", u" escudos", u" e ", 1, u" centavo", u" centavos", 100, 1},
    /* 18 */ {u"Central African Republic", 9, u' ', u',', u"CFAC", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 19 */ {u"Chile", 21, u'.', u',', u"Ch$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 20 */ {u"China", 1, u',', u'.', u"CN¥", u"元", u"元", u"點", 1, u"分", u"分", 100, 1},
    /* 21 */ {u"Colombia", 21, u'.', u',', u"Col$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 22 */ {u"Comoros", 9, u' ', u',', u"CF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 23 */ {u"Congo", 9, u' ', u',', u"NZ", u" zaire", u" zaires", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 24 */ {u"Costa Rica", 21, u'.', u',', u"C/.", u" colón", u" colones", u" y ", 1, u" céntimo", u" céntimos", 100, 1},
    /* 25 */ {u"Cuba", 21, u'.', u',', u"CUP", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 26 */ {u"Czech Republc", 2, u' ', u',', u"Kč", u" koruna česká", u" koruna česká", u", ", 0, u" haléř", u" haléřů", 100, 1},
    /* 27 */ {u"Denmark", 3, u'.', u',', u"Dkr", u" krone", u" kroner", u" og ", 1, u" øre", u" ører", 100, 1},
    /* 28 */ {u"Djibouti", 9, u' ', u',', u"DF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 29 */ {u"Dominica", 6, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 30 */ {u"Dominican Republic", 21, u'.', u',', u"RD$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 31 */ {u"Ecuador", 21, u'.', u',', u"S/.", u" sucre", u" sucres", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 32 */ {u"El salvador", 21, u'.', u',', u"¢", u" colón", u" colones", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 33 */ {u"Equatorial Guinea", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 34 */ {u"Fiji", 6, u',', u'.', u"F$", u" Fiji dollar", u" Fiji dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 35 */ {u"Finland", 8, u' ', u',', u"EUR", u" euro", u" euroa", u", ", 1, u" cent", u" cent", 100, 1},
    /* 36 */ {u"France", 9, u' ', u',', u"EUR", u" euro", u" euros", u" et", 1, u" centime", u" centimes", 100, 1},
    /* 37 */ {u"Gabon", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 38 */ {u"Germany", 10, u'.', u',', u"EUR", u" euro", u" euro", u" und ", 1, u" cent", u" cent", 100, 1},
    /* 39 */ {u"Grenada", 6, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 40 */ {u"Guatemala", 21, u'.', u',', u"Q", u" quetzal", u" quetzales", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 41 */ {u"Guinea", 9, u' ', u',', u"GF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 42 */ {u"Guinea Bissau", 18, u'.', u',', u"CFAF", u" franc", u" francs", u" e ", 1, u" centime", u" centimes", 100, 1},
    /* 43 */ {u"Guyana", 6, u',', u'.', u"G$", u" Guyana dollar", u" Guyana dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 44 */ {u"Haiti", 9, u' ', u',', u"G", u" gourde", u" gourdes", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 45 */ {u"Honduras", 21, u'.', u',', u"L", u" lempira", u" lempiras", u" y ", 0, u" centavo", u" centavos", 100, 1},
    /* 46 */ {u"Hungary", 12, u'.', u',', u"Ft", u" forint", u" forint", u", ", 1, u" fillér", u" fillér", 100, 1},
    /* 47 */ {u"India", 11, u',', u'.', u"INR", u" रुपया", u" रुपया", u", ", 1, u" पैसा", u" पैसा", 100, 1},
    /* 48 */ {u"Ireland", 6, u',', u'.', u"EUR", u" euro", u" euro", u" and ", 1, u" cent", u" cent", 100, 1},
    /* 49 */ {u"Italy", 13, u'.', u',', u"EUR", u" euro", u" euro", u" e ", 1, u" centesimo", u" centesimi", 100, 1},
    /* 50 */ {u"Ivory Coast", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 51 */ {u"Jamaica", 6, u',', u'.', u"J$", u" Jamaican dollar", u" Jamaican dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 52 */ {u"Japan (romaji)", 14, u',', u'.', u"¥", u" yen", u" yen", u" ", 1, u" sen", u" sen", 100, 1},
    /* 53 */ {u"Japan (kanji)", 15, u',', u'.', u"¥", u"圓", u"圓", u" ", 1, u"銭", u"銭", 100, 1},
    /* 54 */ {u"Kenya", 5, u',', u'.', u"K Sh", u" shilling", u" shillings", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 55 */ {u"Liberia", 6, u',', u'.', u"L$", u" Liberian dollar", u" Liberian dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 56 */ {u"Liechtenstein", 10, u'\'', u'.', u"SwF", u" franc", u" franc", u" et ", 1, u" centime", u" centime", 100, 1},
    /* 57 */ {u"Luxembourg", 9, u' ', u',', u"Lux F", u" euro", u" euros", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 58 */ {u"Madagascar", 9, u' ', u',', u"FMG", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 59 */ {u"Mali", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 60 */ {u"Mexico", 21, u'.', u',', u"Mex$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 61 */ {u"Monaco", 9, u' ', u',', u"F", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 62 */ {u"Mozambique", 18, u'.', u',', u"Mt", u" metical", u" meticales", u" e ", 1, u" centavo", u" centavos", 100, 1},
    /* 63 */ {u"Namibia", 6, u',', u'.', u"N$", u" Namibian dollar", u" Namibian dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 64 */ {u"Netherlands", 4, u'.', u',', u"EUR", u" euro", u" euro", u" en ", 1, u" cent", u" cent", 100, 1},
    /* 65 */ {u"New Zealand", 6, u',', u'.', u"$NZ", u" N.Z. dollar", u" N.Z. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 66 */ {u"Nicaragua", 21, u'.', u',', u"C$", u" córdoba", u" córdobas", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 67 */ {u"Niger", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 68 */ {u"Norway", 16, u' ', u',', u"Nkr", u" krone", u" kroner", u" og ", 1, u" øre", u" ører", 100, 1},
    /* 69 */ {u"Panama", 21, u'.', u',', u"B", u" balboa", u" balboas", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 70 */ {u"Paraguay", 21, u'.', u',', u"G/.", u" guaraní", u" guaraníes", u" y ", 1, u" céntimo", u" céntimos", 100, 1},
    /* 71 */ {u"Peru", 21, u'.', u',', u"S./", u" sol", u" soles", u" y ", 1, u" céntimo", u" céntimos", 100, 1},
    /* 72 */ {u"Philippines", 6, u',', u'.', u"Ph$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 73 */ {u"Portugal", 18, u'.', u',', u"EUR", u" euro", u" euros", u" e ", 1, u" centavo", u" centavos", 100, 1},
    /* 74 */ {u"Puerto Rico", 21, u',', u'.', u"US $", u" dólar", u" dólares", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 75 */ {u"Russia", 19, u' ', u',', u"RUB", u" рубль", u" рубле\u0301й", u" ", 1, u" копейка", u" копеек", 100, 1},
    /* 76 */ {u"Rwanda", 9, u' ', u',', u"RF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 77 */ {u"San Marino", 13, u'.', u',', u"Lit", u" lira", u" lire", u" i ", 0, u" centesime", u" centesimi", 100, 1},
    /* 78 */ {u"Sao Tome and Principe", 18, u'.', u',', u"DB", u" dobra", u" dobras", u" y ", 0, u" cêntimo", u" cêntimos", 100, 1},
    /* 79 */ {u"Senegal", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 80 */ {u"Serbia", 20, u'.', u',', u"RSD", u" динар", u" динара", u" и", 1, u" пара", u" пара", 100, 1},
    /* 81 */ {u"Singapore", 6, u',', u'.', u"S$", u" S. dollar", u" S. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 82 */ {u"Solomon Islands", 6, u',', u'.', u"SI$", u" S.I. dollar", u" S.I. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 83 */ {u"South Africa", 5, u',', u'.', u"R", u" rand", u" rands", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 84 */ {u"Spain", 21, u'.', u',', u"EUR", u" euro", u" euros", u" y ", 1, u" céntimo", u" céntimos", 100, 1},
    /* 85 */ {u"St. Kitts and Nevis", 6, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 86 */ {u"St. Lucia", 6, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 87 */ {u"St. Vicent and Grenadines", 6, u',', u'.', u"EC$", u" Eastern Caribbean dollar", u" Eastern Caribbean dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 88 */ {u"Sweden", 22, u'.', u',', u"kr", u" krona", u" kronor", u" och ", 1, u" öre", u" ören", 100, 1},
    /* 89 */ {u"Switzerland", 9, u'\'', u'.', u"Sw F", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 90 */ {u"Tanzania", 6, u',', u'.', u"T sh", u" shilling", u" shillings", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 91 */ {u"Togo", 9, u' ', u',', u"CFAF", u" franc", u" francs", u" et ", 1, u" centime", u" centimes", 100, 1},
    /* 92 */ {u"Trinidad and Tobago", 6, u',', u'.', u"TT$", u" TT dollar", u" TT dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 93 */ {u"Tuvalu", 6, u',', u'.', u"$T", u" Tuvalu dollar", u" Tuvalu dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 94 */ {u"Uganda", 6, u',', u'.', u"U Sh", u" Uganda shilling", u" Uganda shillings", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 95 */ {u"United Kingdom", 5, u',', u'.', u"£", u" pound sterling", u" pound sterling", u" and ", 1, u" new pence", u" new pence", 100, 1},
    /* 96 */ {u"United States", 6, u',', u'.', u"US $", u" dollar", u" dollars", u" and ", 1, u" cent", u" cents", 100, 1},
    /* 97 */ {u"Uruguay", 21, u'.', u',', u"Uru$", u" peso", u" pesos", u" y ", 1, u" centavo", u" centavos", 100, 1},
    /* 98 */ {u"Venezuela", 21, u'.', u',', u"Bs", u" bolívar", u" bolívares", u" y ", 1, u" céntimo", u" céntimos", 100, 1},
    /* 99 */ {u"Zimbabwe", 6, u',', u'.', u"Z$", u" Zimbabwe dollar", u" Zimbabwe dollars", u" and ", 1, u" cent", u" cents", 100, 1},
};
// clang-format on
} // namespace

// Returns a pointer into the constant table, which lives as long as the program, so callers may
// keep it without copying. A null result is the only way this lookup reports a bad index, and both
// the constructor of TCountryCurrency and CountryName test for it before reading a field.
const TCountryRow* CountryRow(int Index)
{
    // Casting to unsigned makes the negative check and the upper-bound check a single comparison.
    // -1 becomes the largest unsigned value, which is not below 100, so it gives null, as does 100
    // itself. Indices 0 to 99 give &Countries[Index], the row printed with that number in the
    // table.
    return static_cast<unsigned>(Index) < CountryCount ? &Countries[Index] : nullptr;
}

// Gives the display name for one item of the country list. Items are built in index order from 0
// to CountryCount - 1, so each item's position is the country index that the rest of the code
// passes to TCountryCurrency.
std::u16string_view CountryName(int Index)
{
    // The lookup goes through CountryRow rather than indexing the table directly, so the bounds
    // rule lives in one place and stays the same for names and currency records.
    const TCountryRow* Row = CountryRow(Index);
    // An index outside the table gives an empty view instead of null, so a caller holding the -1
    // of an unselected list gets an empty name and no separate check is needed. A found name
    // refers to the table's own text and stays valid for the whole program.
    return Row ? Row->Name : std::u16string_view();
}
