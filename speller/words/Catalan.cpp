// Catalan (language 0).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData CatalanWords = {
    0, u'.', u',', u"zero", u"", u"menos", u" i ", true, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
