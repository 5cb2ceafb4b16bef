// Danish (language 3).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData DanishWords = {
    3, u'.', u',', u"null", u",", u"minus", u" og ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
