// Dutch (language 4).
// Blanks: the words for 1 to 99 compound and carry none; the hundreds words begin with one blank; the
// thousand and larger words end with one, so a count runs into its scale word ("twee" + "duizend ").
// Gender: column 0 throughout; column 1 holds only the lone one ("een" against "eene"), which the
// neuter falls back to.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u"eene", u"twee", u"drie", u"vier", u"vijf", u"zes", u"zeven", u"acht", u"negen"};
constexpr TCell Teens[10] = {
    u"tien", u"elf", u"twaalf", u"dertien", u"veertien", u"vijftien", u"zestien", u"zeventien", u"achttien",
    u"negentien"};
constexpr TCell Tens[10] = {
    u"", u"", u"twintig", u"dertig", u"veertig", u"vijftig", u"zestig", u"zeventig", u"tachtig", u"negentig"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},              {u" honderd"},     {u" tweehonderd"},  {u" driehonderd"},   {u" vierhonderd"},
    /* 5 */ {u" vijfhonderd"},  {u" zeshonderd"},  {u" zevenhonderd"}, {u" achthonderd"},  {u" negenhonderd"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u"eene", u"een"},
    /* 1 */ {u"eenduizend "},
    /* 2 */ {u"eenmiljoen "},
    /* 3 */ {u"eenduizendmiljoen "},
    /* 4 */ {u"eenbiljoen "},
}};
constexpr TScalesTable Scales = {{u"", u"duizend ", u"miljoen ", u"duizendmiljoen ", u"biljoen "}};
// clang-format on

// Rows 21 to 99 off the tens: the unit, "en", then the tens, in one word ("eenentwintig"). The unit
// is "een" rather than "eene", and no diaeresis marks where vowels meet ("tweeentwintig").
constexpr TCell UnitBeforeTens(int T, int U)
{
    return (U == 1 ? TCell(u"een") : Ones[U]) + TCell(u"en") + Tens[T];
}

// The lone one alone has a masculine word.
constexpr TUnitsTable Units = WithCell(UnitsFromParts(Ones, Teens, Tens, UnitBeforeTens), 1, 1, u"een");
// Only row 1 differs from Hundreds: followed by more it says " eenhonderd", a bare " honderd" when
// nothing follows.
constexpr THundredsTable HundredsFollowed = WithCell(Hundreds, 1, 0, u" eenhonderd");
} // namespace

extern const TLanguageData DutchWords = {
    .LanguageIndex = Language::Dutch,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"null",
    .GroupWord = u"",
    .MinusWord = u"minus ",
    .AndWord = u" en ",
    .ThousandMillionFlag = true,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
