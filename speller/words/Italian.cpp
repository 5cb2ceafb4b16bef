// Italian (language 13).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData ItalianWords = {
    13, u'.', u',', u"zero", u"", u"meno ", u" e ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
