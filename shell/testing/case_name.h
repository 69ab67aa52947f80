// Tables of test cases that carry their own `name`: the name is the test's
// name, and failure messages and the test list show it instead of the
// case's bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace shell::testing {

// A case that names itself.
template <class Case>
concept NamedCase = requires(const Case& c, std::ostream& os) {
  os << c.name;
};

// The name generator of a table of such cases:
// INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ::testing::ValuesIn(kCases), caseName).
struct CaseName {
  template <NamedCase Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};
inline constexpr CaseName caseName{};

// Prints such a case as its name. The test library looks for PrintTo in
// the namespace of the case's type, so that namespace says
// `using shell::testing::PrintTo;`.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace shell::testing
