// Numbers from outside against the range of the type they are read into.
#include "platform/engine/json_numbers.h"

#include <gtest/gtest.h>

namespace {

using engine::json::FitsIn;
using nlohmann::json;

// FitsIn is about range, not precision: a value may lose its fraction or low digits and still fit.
TEST(JsonNumbers, ValuesFitWhereTheConversionKeepsThem) {
  struct Case {
    const char* text;
    bool asInt, asUint8, asFloat, asInt64;
  };
  // The rows sit on both sides of each limit. 255.5 fits uint8 because it is cut to 255, while 256
  // does not. 18446744073709551615 is too large for int64, yet a float can hold it approximately.
  // 3.4e38 is just under the largest float, and 9.3e18 just over the int64 maximum of about
  // 9.22e18.
  const Case cases[] = {
      {"7", true, true, true, true},
      {"-1", true, false, true, true},
      {"2147483647", true, false, true, true},
      {"2147483648", false, false, true, true},
      {"-2147483648", true, false, true, true},
      {"-2147483649", false, false, true, true},
      {"2147483647.9", true, false, true, true},    // the cast drops the fraction
      {"-2147483648.9", true, false, true, true},
      {"2147483648.0", false, false, true, true},
      {"255.5", true, true, true, true},
      {"256", true, false, true, true},
      {"18446744073709551615", false, false, true, false},
      {"9223372036854775807", false, false, true, true},
      {"9.3e18", false, false, true, false},
      {"2.5e85", false, false, false, false},
      {"-1e300", false, false, false, false},
      {"3.4e38", false, false, true, false},
      {"\"text\"", true, true, true, true},  // another kind: for get<T>() to refuse
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const json value = json::parse(c.text);
    EXPECT_EQ(FitsIn<int>(value), c.asInt);
    EXPECT_EQ(FitsIn<std::uint8_t>(value), c.asUint8);
    EXPECT_EQ(FitsIn<float>(value), c.asFloat);
    EXPECT_EQ(FitsIn<std::int64_t>(value), c.asInt64);
  }
}

TEST(JsonNumbers, ContainersFitWhenEveryElementDoes) {
  EXPECT_TRUE(FitsIn<std::vector<int>>(json::parse("[1, 2.5, -3]")));
  EXPECT_FALSE(FitsIn<std::vector<int>>(json::parse("[1, 2.5e85]")));
  // The check goes through the map's values into the nested vectors, where 1e10 exceeds the int
  // maximum. The extra parentheses keep the macro from splitting its argument at the commas of the
  // template list.
  EXPECT_FALSE((FitsIn<std::map<std::string, std::vector<int>>>(json::parse(R"({"a": [1], "b": [1e10]})"))));
  // GetFitting makes the same check before converting, and throws instead of returning a value
  // that was out of range.
  EXPECT_THROW(engine::json::GetFitting<std::vector<int>>(json::parse("[1e10]")), std::out_of_range);
  EXPECT_EQ(engine::json::GetFitting<std::vector<int>>(json::parse("[1, 2]")), (std::vector<int>{1, 2}));
}

}  // namespace
