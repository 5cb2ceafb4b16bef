// Spanish (language 21).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData SpanishWords = {
    21, u' ', u',', u"cero", u"", u"menos", u", con ", true, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
