// French (language 9).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData FrenchWords = {
    9, u' ', u',', u"zéro", u",", u"moins", u" et ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
