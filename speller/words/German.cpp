// German (language 10).
// Blanks: everything below a million compounds without a blank ("zweihundert" + "tausend"); the one
// million word and up begins with one blank, the scale names from millionen up begin and end with one.
// Gender: column 0 throughout; only the lone one has all three: "eine", "ein", "eins".
// Hundreds serves as HundredsFollowed too.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u"eine", u"zwei", u"drei", u"vier", u"fünf", u"sechs", u"sieben", u"acht", u"neun"};
constexpr TCell Teens[10] = {
    u"zehn", u"elf", u"zwölf", u"dreizehn", u"vierzehn", u"fünfzehn", u"sechzehn", u"siebzehn", u"achtzehn",
    u"neunzehn"};
// Thirty alone is spelled with "ss"; in 31 to 39 it takes the "ß" of CompoundTens.
constexpr TCell Tens[10] = {
    u"", u"", u"zwanzig", u"dreissig", u"vierzig", u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig"};
constexpr TCell CompoundTens[10] = {
    u"", u"", u"zwanzig", u"dreißig", u"vierzig", u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},             {u"einhundert"},   {u"zweihundert"},   {u"dreihundert"}, {u"vierhundert"},
    /* 5 */ {u"fünfhundert"},  {u"sechshundert"}, {u"siebenhundert"}, {u"achthundert"}, {u"neunhundert"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u"eine", u"ein", u"eins"},
    /* 1 */ {u"eintausend"},
    /* 2 */ {u" eine million"},
    /* 3 */ {u" eine milliarde"},
    /* 4 */ {u" eine billion"},
}};
constexpr TScalesTable Scales = {{u"", u"tausend", u" millionen ", u" milliarden ", u" billionen "}};
// clang-format on

// Rows 21 to 99 off the tens: the unit, "und", then the tens, in one word ("einundzwanzig"), the unit
// one being "ein" rather than "eine".
constexpr TCell UnitBeforeTens(int T, int U)
{
    return (U == 1 ? TCell(u"ein") : Ones[U]) + TCell(u"und") + CompoundTens[T];
}

// The lone one alone has a word in every gender.
constexpr TUnitsTable GermanUnits()
{
    TUnitsTable Table = UnitsFromParts(Ones, Teens, Tens, UnitBeforeTens);
    Table.Cells[1][1] = u"ein";
    Table.Cells[1][2] = u"eins";
    return Table;
}

constexpr TUnitsTable Units = GermanUnits();
} // namespace

extern const TLanguageData GermanWords = {
    .LanguageIndex = Language::German,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"null",
    .GroupWord = u"",
    .MinusWord = u"minus ",
    .AndWord = u" und ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
