// Hungarian (language 12).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData HungarianWords = {
    12, u'.', u',', u"null", u",", u"mínusz ", u", ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
