// Dutch (language 4).
// Blanks: the words for 1 to 99 compound and carry none; the hundreds words begin with one blank; the
// thousand and larger words end with one, so a count runs into its scale word ("twee" + "duizend ").
// Gender: column 0 throughout; column 1 holds only the lone one ("een" against "eene"), which the
// neuter falls back to.
#include "WordData.h"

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
// Only row 1 differs from Hundreds: a bare " honderd" when nothing follows.
constexpr THundredsTable HundredsFollowed = {{
    /* 0 */ {u""},              {u" eenhonderd"},  {u" tweehonderd"},  {u" driehonderd"},   {u" vierhonderd"},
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
constexpr TUnitsTable UnitBeforeTensUnits()
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        TCell& Cell = Table.Cells[N][0];
        if (N < 10)
            Cell = Ones[N];
        else if (N < 20)
            Cell = Teens[N - 10];
        else if (N % 10 == 0)
            Cell = Tens[N / 10];
        else
            Cell = (N % 10 == 1 ? TCell(u"een") : Ones[N % 10]) + TCell(u"en") + Tens[N / 10];
    }
    Table.Cells[1][1] = u"een";
    return Table;
}

constexpr TUnitsTable Units = UnitBeforeTensUnits();
} // namespace

extern const TLanguageData DutchWords = {
    4, u'.', u',', u"null", u"", u"minus ", u" en ", true, &Units, &Hundreds, &HundredsFollowed, &OneScale, &Scales};
