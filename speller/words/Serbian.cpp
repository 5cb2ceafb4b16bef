// Serbian (language 20).
// Blanks: every word begins with one blank. Gender: one and two fill all three columns; every
// other Units row, the compounds included, fills column 0 only. Hundreds has feminine words in
// column 0 and masculine ones in column 1; the neuter falls back to the masculine. Hundreds
// serves as HundredsFollowed too. Scales is read for the million and the 10^12 words only: the
// thousand and 10^9 words after a count are chosen by the count in code, so those cells stay
// empty.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10][3] = {
    /* 0 */ {u""},
    /* 1 */ {u" једна", u" један", u" једно"},
    /* 2 */ {u" две", u" два", u" два"},
    /* 3 */ {u" три"},
    /* 4 */ {u" четири"},
    /* 5 */ {u" пет"},
    /* 6 */ {u" шест"},
    /* 7 */ {u" седам"},
    /* 8 */ {u" осам"},
    /* 9 */ {u" девет"},
};
constexpr TCell Teens[10] = {
    u" десет", u" једанаест", u" дванаест", u" тринаест", u" четрнаест", u" петнаест", u" шеснаест",
    u" седамнаест", u" осамнаест", u" деветнаест"};
constexpr TCell Tens[10] = {
    u"", u"", u" двадесет", u" тридесет", u" четрдесет", u" педесет", u" шездесет", u" седамдесет", u" осамдесет",
    u" деведесет"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},
    /* 1 */ {u" једна стотина", u" сто"},
    /* 2 */ {u" две стотине", u" двеста"},
    /* 3 */ {u" три стотине", u" триста"},
    /* 4 */ {u" четири стотине", u" четиристо"},
    /* 5 */ {u" пет стотина", u" петсто"},
    /* 6 */ {u" шест стотина", u" шестсто"},
    /* 7 */ {u" седам стотина", u" седамсто"},
    /* 8 */ {u" осам стотина", u" осамсто"},
    /* 9 */ {u" девет стотина", u" деветсто"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u" једна", u" један", u" једно"},
    /* 1 */ {u" хиљаду"},
    /* 2 */ {u" милион"},
    /* 3 */ {u" милијарда"},
    /* 4 */ {u" билион"},
}};
constexpr TScalesTable Scales = {{u"", u"", u" милиона", u"", u" билиона"}};
// clang-format on

// 21 to 99 off the tens: the tens word, " и", then the masculine unit word, so a compound ending in
// one or two says " један" or " два" in every gender: the compounds fill column 0 only.
constexpr TCell TensAndUnit(int T, int U, int G)
{
    const int Masculine = Ones[U][1].IsEmpty() ? 0 : 1;
    return G == 0 ? Tens[T] + TCell(u" и") + Ones[U][Masculine] : TCell();
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, TensAndUnit);
} // namespace

extern const TLanguageData SerbianWords = {
    .LanguageIndex = Language::Serbian,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"нула",
    .GroupWord = u"",
    .MinusWord = u"Минус",
    .AndWord = u" и ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
