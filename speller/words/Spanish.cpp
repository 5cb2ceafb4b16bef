// Spanish (language 21).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 in every word; the
// masculine column for one (Units 1, 21, 31 ... 91, OneScale row 0) and hundreds 2 to 9, the neuter
// column for one only; an empty cell reads the column before it.
// A thousand millions is one phrase in OneScale and Scales row 3 (the language says 10^9 that way).
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10][3] = {
    /* 0 */ {u""},
    /* 1 */ {u" una", u" un", u" uno"},
    /* 2 */ {u" dos"},
    /* 3 */ {u" tres"},
    /* 4 */ {u" cuatro"},
    /* 5 */ {u" cinco"},
    /* 6 */ {u" seis"},
    /* 7 */ {u" siete"},
    /* 8 */ {u" ocho"},
    /* 9 */ {u" nueve"},
};
constexpr TCell Teens[10] = {
    u" diez", u" once", u" doce", u" trece", u" catorce", u" quince", u" dieciséis", u" diecisiete", u" dieciocho",
    u" diecinueve"};
constexpr TCell Tens[10] = {
    u"", u"", u" veinte", u" treinta", u" cuarenta", u" cincuenta", u" sesenta", u" setenta", u" ochenta", u" noventa"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},
    /* 1 */ {u" cien"},
    /* 2 */ {u" doscientas",    u" doscientos"},
    /* 3 */ {u" trescientas",   u" trescientos"},
    /* 4 */ {u" cuatrocientas", u" cuatrocientos"},
    /* 5 */ {u" quinientas",    u" quinientos"},
    /* 6 */ {u" seiscientas",   u" seiscientos"},
    /* 7 */ {u" setecientas",   u" setecientos"},
    /* 8 */ {u" ochocientas",   u" ochocientos"},
    /* 9 */ {u" novecientas",   u" novecientos"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u" una", u" un", u" uno"},
    /* 1 */ {u" mil"},
    /* 2 */ {u" un millón"},
    /* 3 */ {u" mil millones"},
    /* 4 */ {u" un billón"},
}};
constexpr TScalesTable Scales = {{u"", u" mil", u" millones", u" mil millones", u" billones"}};
// clang-format on

// 21 to 29 are one word, "veinti" and the unit ("veinticuatro"); 31 to 99 off the tens are the
// tens word, " y", then the unit word ("treinta y una"). The one has a word in every gender, the
// other units in column 0 only.
constexpr TCell VeintiOrY(int T, int U, int G)
{
    return T == 2 ? TCell(u" veinti") + Ones[U][G].WithoutFirst() : Tens[T] + TCell(u" y") + Ones[U][G];
}

// Four of the twenties carry a written accent the rule does not give.
constexpr TUnitsTable SpanishUnits()
{
    TUnitsTable Table = UnitsFromParts(Ones, Teens, Tens, VeintiOrY);
    Table.Cells[21][1] = u" veintiún";
    Table.Cells[22][0] = u" veintidós";
    Table.Cells[23][0] = u" veintitrés";
    Table.Cells[26][0] = u" veintiséis";
    return Table;
}

constexpr TUnitsTable Units = SpanishUnits();
// Followed by more, one hundred is "ciento"; the other hundreds do not change.
constexpr THundredsTable HundredsFollowed = WithCell(Hundreds, 1, 0, u" ciento");
} // namespace

extern const TLanguageData SpanishWords = {
    .LanguageIndex = Language::Spanish,
    .ThousandSeparator = u' ',
    .DecimalSeparator = u',',
    .ZeroWord = u"cero",
    .GroupWord = u"",
    .MinusWord = u"menos",
    .AndWord = u", con ",
    .ThousandMillionFlag = true,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
