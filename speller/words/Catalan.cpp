// Catalan (language 0).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 in every word; the
// masculine column only where the word differs (1, 2, 21, 22 ... 91, 92, the hundreds, one), the neuter
// only in Hundreds row 1; an empty cell reads the column before it.
// A thousand millions is one phrase in OneScale and Scales row 3 (the language says 10^9 that way).
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10][3] = {
    /* 0 */ {u""},
    /* 1 */ {u" una", u" un"},
    /* 2 */ {u" dues", u" dos"},
    /* 3 */ {u" tres"},
    /* 4 */ {u" quatre"},
    /* 5 */ {u" cinc"},
    /* 6 */ {u" sis"},
    /* 7 */ {u" set"},
    /* 8 */ {u" vuit"},
    /* 9 */ {u" nou"},
};
constexpr TCell Teens[10] = {
    u" deu", u" onze", u" dotze", u" tretze", u" catorze", u" quinze", u" setze", u" dèsset", u" dèvuit", u" dènou"};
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

// 21 to 99 off the tens: the tens word, "-i-", then the unit word without its blank ("vint-i-una"),
// in each column in which the unit has a word of its own (una and un, dues and dos).
// 51 to 59 spell their tens "cinqanta", unlike 50.
constexpr TCell TensJoinedWithI(int T, int U, int G)
{
    return (T == 5 ? TCell(u" cinqanta") : Tens[T]) + TCell(u"-i-") + Ones[U][G].WithoutFirst();
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, TensJoinedWithI);
// Followed by more, one hundred has no neuter cell of its own; the other hundreds do not change.
constexpr THundredsTable HundredsFollowed = WithCell(Hundreds, 1, 2, TCell());
} // namespace

extern const TLanguageData CatalanWords = {
    .LanguageIndex = Language::Catalan,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"zero",
    .GroupWord = u"",
    .MinusWord = u"menos",
    .AndWord = u" i ",
    .ThousandMillionFlag = true,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
