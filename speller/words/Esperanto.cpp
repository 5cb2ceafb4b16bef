// Esperanto (language 7).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData EsperantoWords = {
    7, u'.', u',', u"nulo", u",", u"minus", u" ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
