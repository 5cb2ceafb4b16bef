// French (language 9).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 only; every gender reads it.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    /*  0 */ u"",        u" un",       u" deux",     u" trois",    u" quatre",
    /*  5 */ u" cinq",   u" six",      u" sept",     u" huit",     u" neuf",
};
constexpr TCell Teens[10] = {
    /* 10 */ u" dix",    u" onze",     u" douze",    u" treize",   u" quatorze",
    /* 15 */ u" quinze", u" seize",    u" dix-sept", u" dix-huit", u" dix-neuf",
};
constexpr TCell Tens[10] = {
    /* 0 */ u"",           u"",          u" vingt",        u" trente",        u" quarante",
    /* 5 */ u" cinquante", u" soixante", u" soixante-dix", u" quatre-vingts", u" quatre-vingt-dix",
};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},            {u" cent"},      {u" deux cents"}, {u" trois cents"}, {u" quatre cents"},
    /* 5 */ {u" cinq cents"}, {u" six cents"}, {u" sept cents"}, {u" huit cents"},  {u" neuf cents"},
}};
constexpr THundredsTable HundredsFollowed = {{
    /* 0 */ {u""},           {u" cent"},     {u" deux cent"}, {u" trois cent"}, {u" quatre cent"},
    /* 5 */ {u" cinq cent"}, {u" six cent"}, {u" sept cent"}, {u" huit cent"},  {u" neuf cent"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" un"}, {u" mille"}, {u" un million"}, {u" un milliard"}, {u" un billion"},
}};
constexpr TScalesTable Scales = {{u"", u" mille", u" millions", u" milliards", u" billions"}};
// clang-format on

// 21 to 99 off the tens: a base and a rest of 1 to 19. The base is the tens, but 60 for the
// seventies and 80 for the eighties and nineties ("soixante-douze", "quatre-vingt-dix-neuf").
// A rest of 1 or 11 joins a base below 80 with " et ", every other rest with a hyphen; inside
// these words 80 loses its plural s ("quatre-vingt-un").
constexpr TCell BaseAndRest(int T, int U)
{
    const int Base = T < 7 ? T * 10 : (T < 8 ? 60 : 80);
    const int Rest = T * 10 + U - Base;
    const TCell BaseWord = Base == 80 ? Tens[8].WithoutLast() : Tens[Base / 10];
    const TCell RestWord = Rest < 10 ? Ones[Rest] : Teens[Rest - 10];
    const TCell Joint = (Rest == 1 || Rest == 11) && Base < 80 ? TCell(u" et ") : TCell(u"-");
    return BaseWord + Joint + RestWord.WithoutFirst();
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, BaseAndRest);
} // namespace

extern const TLanguageData FrenchWords = {
    .LanguageIndex = Language::French,
    .ThousandSeparator = u' ',
    .DecimalSeparator = u',',
    .ZeroWord = u"zéro",
    .GroupWord = u",",
    .MinusWord = u"moins",
    .AndWord = u" et ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
