// Swedish (language 22).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData SwedishWords = {
    22, u'.', u',', u"noll", u",", u"minos", u" och ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
