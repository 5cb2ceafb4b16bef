// Serbian (language 20).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData SerbianWords = {
    20, u'.', u',', u"нула", u"", u"Минус", u" и ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
