// Norwegian (language 16).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 only; every gender reads it.
// One is " en" within a number and before million and up, " ett" alone and before hundre and tusen.
#include "WordData.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u" en", u" to", u" tre", u" fire", u" fem", u" seks", u" syv", u" åtte", u" ni"};
constexpr TCell Teens[10] = {
    u" ti", u" elleve", u" tolv", u" tretten", u" fjorten", u" femten", u" seksten", u" søtten", u" atten",
    u" nitten"};
constexpr TCell Tens[10] = {
    u"", u"", u" tyve", u" tretti", u" førti", u" femti", u" seksti", u" sytti", u" åtti", u" nitti"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},             {u" ett hundre"},  {u" to hundre"},  {u" tre hundre"},  {u" fire hundre"},
    /* 5 */ {u" fem hundre"},  {u" seks hundre"}, {u" syv hundre"}, {u" åtte hundre"}, {u" ni hundre"},
}};
constexpr THundredsTable HundredsFollowed = {{
    /* 0 */ {u""},                {u" ett hundre og"},  {u" to hundre og"},  {u" tre hundre og"},
    /* 4 */ {u" fire hundre og"}, {u" fem hundre og"},  {u" seks hundre og"}, {u" syv hundre og"},
    /* 8 */ {u" åtte hundre og"}, {u" ni hundre og"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" ett"}, {u" ett tusen"}, {u" en million"}, {u" en milliard"}, {u" en billion"},
}};
constexpr TScalesTable Scales = {{u"", u" tusen", u" millioner", u" milliarder", u" billioner"}};
// clang-format on

// Rows 21 to 99 off the tens: a tens prefix run into the unit (" tjue" + "en"). Twenty alone is
// " tyve", but its compounds take " tjue"; from 31 up the prefix is the tens word itself.
constexpr TUnitsTable TensThenUnitUnits()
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
            Cell = (N < 30 ? TCell(u" tjue") : Tens[N / 10]) + Ones[N % 10].WithoutFirst();
    }
    return Table;
}

constexpr TUnitsTable Units = TensThenUnitUnits();
} // namespace

extern const TLanguageData NorwegianWords = {
    16, u' ', u',', u"null", u",", u"minus", u" og ", false, &Units, &Hundreds, &HundredsFollowed, &OneScale, &Scales};
