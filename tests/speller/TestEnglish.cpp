#include "TestSpeller.h"

#include <gtest/gtest.h>
