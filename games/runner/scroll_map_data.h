#pragma once
// One price group of the runner's cage map, as the game list file gives it.
#include <cstdint>
#include <string>
#include <vector>

namespace ca::zepho::runner {

struct ScrollMapData {
  std::vector<std::int32_t> _cost;     // prices in tokens
  std::vector<std::string> _vumarkID;  // marker ids of the group's dinosaurs
  std::string _lastDino;               // the marker id placed last; empty for none
};

}  // namespace ca::zepho::runner
