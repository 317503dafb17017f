#pragma once
// The paddock scenes and dinosaur models of the sample content, as builders registered with
// the content system under the GUIDs the content catalogue gives them.
//
// A paddock scene ("scene:<name>" in the catalogue) holds its initialiser; a dinosaur model
// ("model:<asset>") is a root with its DinosaurPrefab and an animator whose controller has
// the idle, walk, roar and idle states (a repeated clip name, as authored controllers have).
// Until the scanning and paddock scenes are built, these are all there is of them.
#include <nlohmann/json.hpp>
#include <vector>

namespace ca::zepho {

class PaddockSampleContent {
 public:
  // The animation clips of every sample model, in controller order.
  static const std::vector<const char*>& ModelClips();
  // Registers a builder for every paddock scene and model the catalogue document names
  // ({"addresses": [{"key", "guid", "type"}]}); gives how many were registered.
  static int Register(const nlohmann::json& contentCatalog);
};

}  // namespace ca::zepho
