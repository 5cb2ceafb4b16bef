// Portuguese (Br) (language 17) and Portuguese (Pt) (language 18).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 in every word; the
// masculine column only where the word differs (1, 2, 21, 22 ... 91, 92, hundreds 2 to 9, one); the
// neuter column is empty everywhere and reads the masculine or feminine word.
// The two share Hundreds and HundredsFollowed; they differ in Units 14, 16, 17 and 19 and in
// OneScale and Scales rows 3 and 4. Pt says 10^9 as a thousand millions (row 3 holds the phrase).
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10][3] = {
    /* 0 */ {u""},
    /* 1 */ {u" uma", u" um"},
    /* 2 */ {u" duas", u" dois"},
    /* 3 */ {u" três"},
    /* 4 */ {u" quatro"},
    /* 5 */ {u" cinco"},
    /* 6 */ {u" seis"},
    /* 7 */ {u" sete"},
    /* 8 */ {u" oito"},
    /* 9 */ {u" nove"},
};
constexpr TCell BrTeens[10] = {
    /* 10 */ u" dez",    u" onze",      u" doze",      u" treze",   u" quatorze",
    /* 15 */ u" quinze", u" dezesseis", u" dezessete", u" dezoito", u" dezenove",
};
constexpr TCell PtTeens[10] = {
    /* 10 */ u" dez",    u" onze",      u" doze",      u" treze",   u" catorze",
    /* 15 */ u" quinze", u" dezasseis", u" dezassete", u" dezoito", u" dezanove",
};
constexpr TCell Tens[10] = {
    u"", u"", u" vinte", u" trinta", u" quarenta", u" cinqüenta", u" sessenta", u" setenta", u" oitenta", u" noventa"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},
    /* 1 */ {u" cem"},
    /* 2 */ {u" duzentas",     u" duzentos"},
    /* 3 */ {u" trezentas",    u" trezentos"},
    /* 4 */ {u" quatrocentas", u" quatrocentos"},
    /* 5 */ {u" quinhentas",   u" quinhentos"},
    /* 6 */ {u" seiscentas",   u" seiscentos"},
    /* 7 */ {u" setecentas",   u" setecentos"},
    /* 8 */ {u" oitocentas",   u" oitocentos"},
    /* 9 */ {u" novecentas",   u" novecentos"},
}};
constexpr TOneScaleTable BrOneScale = {{
    /* 0 */ {u" uma", u" um"},
    /* 1 */ {u" mil"},
    /* 2 */ {u" um milhão"},
    /* 3 */ {u" um bilhão"},
    /* 4 */ {u" um trilhão"},
}};
constexpr TOneScaleTable PtOneScale = {{
    /* 0 */ {u" uma", u" um"},
    /* 1 */ {u" mil"},
    /* 2 */ {u" um milhão"},
    /* 3 */ {u" um milhar de milhão"},
    /* 4 */ {u" um bilhão"},
}};
constexpr TScalesTable BrScales = {{u"", u" mil", u" milhões", u" bilhões", u" trilhões"}};
constexpr TScalesTable PtScales = {{u"", u" mil", u" milhões", u" milhares de milhão", u" bilhões"}};
// clang-format on

// 21 to 99 off the tens: the tens word, " e", then the unit word ("vinte e uma"), in each column in
// which the unit has a word of its own (uma and um, duas and dois).
constexpr TCell TensJoinedWithE(int T, int U, int G)
{
    return Tens[T] + TCell(u" e") + Ones[U][G];
}

constexpr TUnitsTable BrUnits = UnitsFromParts(Ones, BrTeens, Tens, TensJoinedWithE);
constexpr TUnitsTable PtUnits = UnitsFromParts(Ones, PtTeens, Tens, TensJoinedWithE);
// Hundreds followed by more: the hundreds word, then " e"; one hundred becomes "cento e", not "cem e".
constexpr THundredsTable HundredsFollowed = WithCell(HundredsFollowedBy(Hundreds, u" e"), 1, 0, u" cento e");
} // namespace

extern const TLanguageData PortugueseBrWords = {
    .LanguageIndex = Language::PortugueseBr,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"zero",
    .GroupWord = u",",
    .MinusWord = u"menos",
    .AndWord = u" e ",
    .ThousandMillionFlag = false,
    .Units = &BrUnits,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &BrOneScale,
    .Scales = &BrScales,
};
extern const TLanguageData PortuguesePtWords = {
    .LanguageIndex = Language::PortuguesePt,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"zero",
    .GroupWord = u",",
    .MinusWord = u"menos",
    .AndWord = u" e ",
    .ThousandMillionFlag = true,
    .Units = &PtUnits,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &PtOneScale,
    .Scales = &PtScales,
};
