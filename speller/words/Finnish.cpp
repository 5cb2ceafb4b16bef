// Finnish (language 8).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData FinnishWords = {
    8, u' ', u',', u"nolla", u",", u"miinus ", u", ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
