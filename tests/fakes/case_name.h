#pragma once
// Tables of cases whose rows carry a `name`: the name labels the test and its failure messages.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kursomat::test {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

// In the unnamed namespace that the test files keep their tables in, so that GoogleTest finds it.
namespace {

template <class Case>
requires requires(const Case& c) {
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace
}  // namespace kursomat::test
