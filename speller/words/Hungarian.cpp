// Hungarian (language 12).
// Blanks: units and tens compound without blanks; the hundreds words begin with one blank and
// the thousand, million, 10^9 and 10^12 words end with one instead. Gender: column 0 only;
// every gender reads it. "tiz" is written without its accent.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u"egy", u"kettő", u"három", u"négy", u"öt", u"hat", u"hét", u"nyolc", u"kilenc"};
constexpr TCell Tens[10] = {
    u"", u"tiz", u"húsz", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven"};
// Before a unit digit 10 and 20 take a linking form; 30 to 90 stay as they are.
constexpr TCell TensPrefixes[10] = {
    u"", u"tizen", u"huszon", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven"};

constexpr TOneScaleTable OneScale = {{
    {u"egy"}, {u"ezer "}, {u"egymillió "}, {u"egymilliárd "}, {u"egybillió "},
}};
constexpr TScalesTable Scales = {{u"", u"ezer ", u"millió ", u"milliárd ", u"billió "}};
// clang-format on

// The tens word alone, or its prefix followed directly by the unit: "tizenegy", "huszonegy",
// "harmincegy". Row 39 alone keeps a leading blank: the clean-up trims it at the start of the
// words, but after a hundreds word it stands as a blank ("száz harminckilenc").
constexpr TUnitsTable HungarianUnits()
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        Table.Cells[N][0] = U == 0 ? Tens[T] : TensPrefixes[T] + Ones[U];
    }
    Table.Cells[39][0] = u" harminckilenc";
    return Table;
}

// A blank, the digit and "száz"; one hundred is " száz" alone.
constexpr TCell DigitAndSzaz(int H)
{
    return H == 1 ? TCell(u" száz") : TCell(u" ") + Ones[H] + TCell(u"száz");
}

constexpr TUnitsTable Units = HungarianUnits();
// Exact two hundred is " kétszáz", while two hundred followed by more keeps the digit as it is
// (" kettőszáz").
constexpr THundredsTable HundredsFollowed = HundredsFromRule(DigitAndSzaz);
constexpr THundredsTable Hundreds = WithCell(HundredsFollowed, 2, 0, u" kétszáz");
} // namespace

extern const TLanguageData HungarianWords = {
    .LanguageIndex = Language::Hungarian,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"null",
    .GroupWord = u",",
    .MinusWord = u"mínusz ",
    .AndWord = u", ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
