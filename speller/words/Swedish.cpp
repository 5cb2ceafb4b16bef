// Swedish (language 22).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 only; every gender reads it.
#include "WordData.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u" ett", u" två", u" tre", u" fyra", u" fem", u" sex", u" sju", u" åtta", u" nio"};
constexpr TCell Teens[10] = {
    u" tio", u" elva", u" tolv", u" tretton", u" fjorton", u" femton", u" sexton", u" sjutton", u" arton",
    u" nitton"};
constexpr TCell Tens[10] = {
    u"", u"", u" tjugo", u" trettio", u" fyrtio", u" femtio", u" sextio", u" sjuttio", u" åttio", u" nittio"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},             {u" ett hundra"},  {u" två hundra"}, {u" tre hundra"},  {u" fyra hundra"},
    /* 5 */ {u" fem hundra"},  {u" sex hundra"},  {u" sju hundra"}, {u" åtta hundra"}, {u" nio hundra"},
}};
constexpr THundredsTable HundredsFollowed = {{
    /* 0 */ {u""},                 {u" ett hundra och"},  {u" två hundra och"}, {u" tre hundra och"},
    /* 4 */ {u" fyra hundra och"}, {u" fem hundra och"},  {u" sex hundra och"}, {u" sju hundra och"},
    /* 8 */ {u" åtta hundra och"}, {u" nio hundra och"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" ett"}, {u" ett tusen"}, {u" en milljon"}, {u" en milljard"}, {u" en billjon"},
}};
constexpr TScalesTable Scales = {{u"", u" tusen", u" milljoner", u" milljarder", u" billjoner"}};
// clang-format on

// Rows 21 to 99 off the tens: the tens word run into the unit (" tjugo" + "ett"). From 31 up the
// tens word drops its final "o" first (" tretti" + "ett"); twenty keeps it.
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
            Cell = (N < 30 ? Tens[2] : Tens[N / 10].WithoutLast()) + Ones[N % 10].WithoutFirst();
    }
    return Table;
}

constexpr TUnitsTable Units = TensThenUnitUnits();
} // namespace

extern const TLanguageData SwedishWords = {
    22, u'.', u',', u"noll", u",", u"minos", u" och ", false, &Units, &Hundreds, &HundredsFollowed, &OneScale, &Scales};
