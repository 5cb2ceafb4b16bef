// Italian (language 13).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 in every word; the
// masculine and neuter columns only for one (Units 1, 21, 31 ... 91, OneScale row 0); an empty
// cell reads the column before it. Hundreds serves as HundredsFollowed too.
// "diece", "diciasette", "dicianove", "due cento" and "billón" are spelled so on purpose.
#include "WordData.h"

namespace
{
// clang-format off
constexpr TCell Below20[20] = {
    /*  0 */ u"",          u" una",    u" due",        u" tre",      u" quattro",
    /*  5 */ u" cinque",   u" sei",    u" sette",      u" otto",     u" nove",
    /* 10 */ u" diece",    u" undici", u" dodici",     u" tredici",  u" quattordici",
    /* 15 */ u" quindici", u" sedici", u" diciasette", u" diciotto", u" dicianove",
};
constexpr TCell One[3] = {u" una", u" un", u" uno"};
constexpr TCell Tens[10] = {
    u"", u"", u" venti", u" trenta", u" quaranta", u" cinquanta", u" sessanta", u" settanta", u" ottanta", u" novanta"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},             {u" cento"},    {u" due cento"},  {u" trecento"},  {u" quattrocento"},
    /* 5 */ {u" cinquecento"}, {u" seicento"}, {u" settecento"}, {u" ottocento"}, {u" novecento"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u" una", u" un", u" uno"},
    /* 1 */ {u" mille"},
    /* 2 */ {u" un milione"},
    /* 3 */ {u" un miliardo"},
    /* 4 */ {u" un billón"},
}};
constexpr TScalesTable Scales = {{u"", u" mila", u" milioni", u" miliardi", u" billoni"}};
// clang-format on

constexpr bool BeginsWithVowel(const TCell& Word)
{
    const char16_t First = Word.Text[0];
    return First == u'a' || First == u'e' || First == u'i' || First == u'o' || First == u'u';
}

// 21 to 99 off the tens: the tens word and the unit word as one word ("ventidue"); before a unit
// that begins with a vowel the tens drop their last letter ("ventuno", "trentotto"). The one has a
// word in every gender, the other units in column 0 only.
constexpr TUnitsTable UnitsWrittenTogether()
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        if (N < 20 || U == 0)
        {
            Table.Cells[N][0] = N < 20 ? Below20[N] : Tens[T];
            continue;
        }
        for (int G = 0; G < (U == 1 ? 3 : 1); ++G)
        {
            const TCell Unit = (U == 1 ? One[G] : Below20[U]).WithoutFirst();
            Table.Cells[N][G] = (BeginsWithVowel(Unit) ? Tens[T].WithoutLast() : Tens[T]) + Unit;
        }
    }
    Table.Cells[1][1] = One[1];
    Table.Cells[1][2] = One[2];
    return Table;
}

constexpr TUnitsTable Units = UnitsWrittenTogether();
} // namespace

extern const TLanguageData ItalianWords = {
    13, u'.', u',', u"zero", u"", u"meno ", u" e ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
