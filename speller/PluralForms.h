// The Czech and Russian scale words after a count, without a copy (k outside 1 to 4 gives an empty cell),
// and the currency nouns.
#pragma once

#include "WordCell.h"

#include <cstdint>
#include <string_view>

const TCell& CzechScaleCell(int K, int Count);
const TCell& RussianScaleCell(int K, int Count);

// The Czech and Russian currency nouns after a count (the count's whole value).
std::u16string_view CzechKorunaForm(std::int64_t Count);
std::u16string_view CzechHalerForm(std::int64_t Count);
std::u16string_view RussianRubleForm(std::int64_t Count);
std::u16string_view RussianKopekForm(std::int64_t Count);
