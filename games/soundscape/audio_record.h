#pragma once
// One recorded press of the soundscape game: which sound button, how long after the
// previous press (or after the recording started, for the first), and which variation.
#include <cstdint>

namespace ca::zepho {

struct AudioRecord {
  std::int32_t _iD = 0;
  float _time = 0.f;
  std::int32_t _indexVariation = 0;
};

}  // namespace ca::zepho
