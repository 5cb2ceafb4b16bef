// German (language 10).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData GermanWords = {
    10, u'.', u',', u"null", u"", u"minus ", u" und ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
