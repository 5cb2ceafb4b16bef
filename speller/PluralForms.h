// The Czech and Russian scale words after a count, without a copy (k outside 1 to 4 gives "").
#pragma once

#include <string_view>

std::u16string_view CzechScaleText(int K, int Count);
std::u16string_view RussianScaleText(int K, int Count);
