// Parameterised tests are named by their rows.
#pragma once

#include <gtest/gtest.h>

#include <string>

// A row's test is named by the row ("OneFeminine").
template <class TCase> std::string CaseName(const testing::TestParamInfo<TCase>& Info)
{
    return Info.param.Name;
}
