// The Czech and Russian scale words after a count, without a copy (k outside 1 to 4 gives an empty cell).
#pragma once

#include "WordCell.h"

const TCell& CzechScaleCell(int K, int Count);
const TCell& RussianScaleCell(int K, int Count);
