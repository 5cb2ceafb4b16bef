// Czech (language 2).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData CzechWords = {
    2, u' ', u',', u"nula", u"", u"minus", u" a ", true, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
