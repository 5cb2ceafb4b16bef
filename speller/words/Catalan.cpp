// Catalan (language 0).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 in every word; the
// masculine column only where the word differs (1, 2, 21, 22 ... 91, 92, the hundreds, one), the neuter
// only in Hundreds row 1; an empty cell reads the column before it.
// A thousand millions is one phrase in OneScale and Scales row 3 (the language says 10^9 that way).
#include "WordData.h"

namespace
{
// clang-format off
constexpr TCell Feminine[20] = {
    /*  0 */ u"",        u" una",   u" dues",   u" tres",   u" quatre",
    /*  5 */ u" cinc",   u" sis",   u" set",    u" vuit",   u" nou",
    /* 10 */ u" deu",    u" onze",  u" dotze",  u" tretze", u" catorze",
    /* 15 */ u" quinze", u" setze", u" dèsset", u" dèvuit", u" dènou",
};
constexpr TCell Masculine[3] = {u"", u" un", u" dos"};
constexpr TCell Tens[10] = {
    u"", u"", u" vint", u" trenta", u" quaranta", u" cinquanta", u" seixanta", u" setanta", u" vuitanta", u" noranta"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},
    /* 1 */ {u" cent",          u" cent",          u" cent"},
    /* 2 */ {u" dos-centes",    u" dos-cents"},
    /* 3 */ {u" tres-centes",   u" tres-cents"},
    /* 4 */ {u" quatre-centes", u" quatre-cents"},
    /* 5 */ {u" cinc-centes",   u" cinc-cents"},
    /* 6 */ {u" sis-centes",    u" sis-cents"},
    /* 7 */ {u" set-centes",    u" set-cents"},
    /* 8 */ {u" vuit-centes",   u" vuit-cents"},
    /* 9 */ {u" nou-centes",    u" nou-cents"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u" una", u" un"},
    /* 1 */ {u" mil"},
    /* 2 */ {u" un milló"},
    /* 3 */ {u" mil millós"},
    /* 4 */ {u" un billó"},
}};
constexpr TScalesTable Scales = {{u"", u" mil", u" millós", u" mil millós", u" billós"}};
// clang-format on

// 21 to 99 off the tens: the tens word, "-i-", then the unit word without its blank ("vint-i-una").
// The masculine column only for the units that have a masculine word of their own (un, dos).
// 51 to 59 spell their tens "cinqanta", unlike 50.
constexpr TUnitsTable UnitsJoinedWithI()
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        if (N < 20)
            Table.Cells[N][0] = Feminine[N];
        else if (U == 0)
            Table.Cells[N][0] = Tens[T];
        else
            Table.Cells[N][0] = Tens[T] + TCell(u"-i-") + Feminine[U].WithoutFirst();
        if (N < 3)
            Table.Cells[N][1] = Masculine[N];
        else if (N > 20 && (U == 1 || U == 2))
            Table.Cells[N][1] = Tens[T] + TCell(u"-i-") + Masculine[U].WithoutFirst();
    }
    // clang-format off
    Table.Cells[51][0] = u" cinqanta-i-una";   Table.Cells[51][1] = u" cinqanta-i-un";
    Table.Cells[52][0] = u" cinqanta-i-dues";  Table.Cells[52][1] = u" cinqanta-i-dos";
    Table.Cells[53][0] = u" cinqanta-i-tres";
    Table.Cells[54][0] = u" cinqanta-i-quatre";
    Table.Cells[55][0] = u" cinqanta-i-cinc";
    Table.Cells[56][0] = u" cinqanta-i-sis";
    Table.Cells[57][0] = u" cinqanta-i-set";
    Table.Cells[58][0] = u" cinqanta-i-vuit";
    Table.Cells[59][0] = u" cinqanta-i-nou";
    // clang-format on
    return Table;
}

// Followed by more, one hundred has no neuter cell of its own; the other hundreds do not change.
constexpr THundredsTable HundredsFollowedTable()
{
    THundredsTable Table = Hundreds;
    Table.Cells[1][2] = TCell();
    return Table;
}

constexpr TUnitsTable Units = UnitsJoinedWithI();
constexpr THundredsTable HundredsFollowed = HundredsFollowedTable();
} // namespace

extern const TLanguageData CatalanWords = {
    0, u'.', u',', u"zero", u"", u"menos", u" i ", true, &Units, &Hundreds, &HundredsFollowed, &OneScale, &Scales};
