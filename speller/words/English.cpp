// English (GB) (language 5) and English (US) (language 6).
// Blanks: every word begins with one blank. Gender: column 0 only; every gender reads it.
// The two differ only in Units rows 21 to 99 off the tens (blank against hyphen) and in
// HundredsFollowed (" one hundred and" against the plain Hundreds words).
#include "WordData.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u" one", u" two", u" three", u" four", u" five", u" six", u" seven", u" eight", u" nine"};
constexpr TCell Teens[10] = {
    u" ten", u" eleven", u" twelve", u" thirteen", u" fourteen", u" fifteen", u" sixteen", u" seventeen",
    u" eighteen", u" nineteen"};
constexpr TCell Tens[10] = {
    u"", u"", u" twenty", u" thirty", u" forty", u" fifty", u" sixty", u" seventy", u" eighty", u" ninety"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},              {u" one hundred"},   {u" two hundred"},   {u" three hundred"}, {u" four hundred"},
    /* 5 */ {u" five hundred"}, {u" six hundred"},   {u" seven hundred"}, {u" eight hundred"}, {u" nine hundred"},
}};
constexpr THundredsTable GBHundredsFollowed = {{
    /* 0 */ {u""},                  {u" one hundred and"},   {u" two hundred and"},   {u" three hundred and"},
    /* 4 */ {u" four hundred and"}, {u" five hundred and"},  {u" six hundred and"},   {u" seven hundred and"},
    /* 8 */ {u" eight hundred and"}, {u" nine hundred and"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" one"}, {u" one thousand"}, {u" one million"}, {u" one billion"}, {u" one trillion"},
}};
constexpr TScalesTable Scales = {{u"", u" thousand", u" million", u" billion", u" trillion"}};
// clang-format on

// Rows 21 to 99 off the tens: the tens word, then the unit word. GB keeps the unit's own
// blank (" twenty one"); US puts a hyphen in its place (" twenty-one").
constexpr TUnitsTable EnglishUnits(bool Hyphen)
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
            Cell = Hyphen ? Tens[N / 10] + TCell(u"-") + Ones[N % 10].WithoutFirst() : Tens[N / 10] + Ones[N % 10];
    }
    return Table;
}

constexpr TUnitsTable GBUnits = EnglishUnits(false);
constexpr TUnitsTable USUnits = EnglishUnits(true);
} // namespace

extern const TLanguageData EnglishGBWords = {
    5, u',', u'.', u"zero", u",", u"minus", u" and ", false, &GBUnits, &Hundreds, &GBHundredsFollowed, &OneScale, &Scales};
extern const TLanguageData EnglishUSWords = {
    6, u',', u'.', u"zero", u",", u"minus", u" and ", false, &USUnits, &Hundreds, &Hundreds, &OneScale, &Scales};
