// The localisation package's string scrambler, which the local progress files pass through.
#include "platform/localization/scrambler.h"

#include <gtest/gtest.h>

namespace {

using engine::localization::StringScrambler;

// Fixed pairs pin the stored form. A round trip alone would still pass if both directions changed
// together, and files written earlier would no longer decode.
TEST(StringScrambler, KnownValues) {
  struct Case {
    std::string text;
    std::string scrambled;
  };
  const Case cases[] = {
      {"12/18/2026 09:41:04", "XWEcOpbhnLOsRDAYJ9j5grhQbg=="},
      {"", ""},
      {"a", "DQ=="},
      {"DinoUnlocks", "KDpdZPugwuz9GWM="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringScrambler::Encode(c.text), c.scrambled) << c.text;
    EXPECT_EQ(StringScrambler::Decode(c.scrambled), c.text) << c.text;
  }
}

TEST(StringScrambler, RoundTripsAnyBytes) {
  // Holds each byte value once, zero included. The lengths 0 to 3 go through the different Base64
  // paddings.
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  for (size_t n : {0u, 1u, 2u, 3u, 100u, 256u})
    EXPECT_EQ(StringScrambler::Decode(StringScrambler::Encode(all.substr(0, n))), all.substr(0, n));
  // The line end inside the text survives, while the one added after the encoded form is ignored.
  EXPECT_EQ(StringScrambler::Decode(StringScrambler::Encode("line\n") + "\r\n"), "line\n");  // a line end added later
}

TEST(StringScrambler, RefusesWhatItCouldNotHaveMade) {
  // Wrong lengths, misplaced or excess padding and foreign characters give no value instead of a
  // partial text.
  for (const char* bad : {"abc", "ab=c", "a===", "====", "ab*d", "DQ==DQ=="})
    EXPECT_EQ(StringScrambler::Decode(bad), std::nullopt) << bad;
}

TEST(StringScrambler, TheKeyIsASetting) {
  StringScrambler::SetKey("k");
  EXPECT_EQ(StringScrambler::Encode("abc"), "DS9N");
  EXPECT_NE(StringScrambler::Decode(StringScrambler::Encode("12/18/2026")), std::nullopt);
  // The key is static and outlives this test, so it must be back at kDefaultKey before another
  // test encodes.
  StringScrambler::SetKey("");
  EXPECT_EQ(StringScrambler::key(), StringScrambler::kDefaultKey);
  EXPECT_EQ(StringScrambler::Encode("a"), "DQ==");
}

}  // namespace
