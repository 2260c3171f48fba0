#pragma once
// Names each case of a parameterised test after its `name` field, so that a failure says which.

#include <gtest/gtest.h>

#include <string>

namespace kursomat {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
        return testCase.param.name;
    }
};

}  // namespace kursomat
