// Swedish (language 22).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 only; every gender reads it.
#include "WordData.h"
#include "WordRules.h"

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
constexpr TOneScaleTable OneScale = {{
    {u" ett"}, {u" ett tusen"}, {u" en milljon"}, {u" en milljard"}, {u" en billjon"},
}};
constexpr TScalesTable Scales = {{u"", u" tusen", u" milljoner", u" milljarder", u" billjoner"}};
// clang-format on

// Rows 21 to 99 off the tens: the tens word run into the unit (" tjugo" + "ett"). From 31 up the
// tens word drops its final "o" first (" tretti" + "ett"); twenty keeps it.
constexpr TCell TensThenUnit(int T, int U)
{
    return (T == 2 ? Tens[2] : Tens[T].WithoutLast()) + Ones[U].WithoutFirst();
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, TensThenUnit);
// Followed by more, a hundreds word takes " och": " ett hundra och".
constexpr THundredsTable HundredsFollowed = HundredsFollowedBy(Hundreds, u" och");
} // namespace

extern const TLanguageData SwedishWords = {
    .LanguageIndex = Language::Swedish,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"noll",
    .GroupWord = u",",
    .MinusWord = u"minos",
    .AndWord = u" och ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
