#pragma once
// The build's list of candidate shader-stripping configurations, exactly one of which should
// be active.
#include <memory>
#include <vector>

#include "scan/shaders/shader_stripper_data.h"

namespace ca::zepho {

struct ShaderStripperSystemEntry {
  bool ActiveStripperData = false;
  std::shared_ptr<::ca::zepho::ShaderStripperData> ShaderStripperData;
};

class ShaderStripperSystem {
 public:
  static constexpr const char* kNotOneActive =
      "You builded with more than one active Shader Stripper Data, make sure you choose only one in the Shader "
      "Stripper System.";

  bool DebugMessage = false;
  std::vector<ShaderStripperSystemEntry> _shaderStripperSystemEntries;

  // True unless exactly one entry is active.
  bool MoreOrLessThanOneActiveStripperData() const;
  // The first active configuration, or none; an error is logged unless exactly one is active.
  std::shared_ptr<ShaderStripperData> GetActiveShaderStripperData() const;
};

}  // namespace ca::zepho
