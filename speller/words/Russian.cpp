// Russian (language 19).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData RussianWords = {
    19, u' ', u',', u"ноль", u"", u"Минус", u" и ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
