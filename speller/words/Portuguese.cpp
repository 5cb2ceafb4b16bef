// Portuguese (Br) (language 17) and Portuguese (Pt) (language 18).
// Tables not yet transcribed: every cell is empty, so only the zero word is spelled.
#include "WordData.h"

namespace
{
constexpr TUnitsTable Units{};
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData PortugueseBrWords = {
    17, u'.', u',', u"zero", u",", u"menos", u" e ", false, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
extern const TLanguageData PortuguesePtWords = {
    18, u'.', u',', u"zero", u",", u"menos", u" e ", true, &Units, &Hundreds, &Hundreds, &OneScale, &Scales};
