/*
 * Picks the configuration in force from the list of candidates.
 */
#include "scan/shaders/shader_stripper_system.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace ca::zepho {

bool ShaderStripperSystem::MoreOrLessThanOneActiveStripperData() const {
  auto active = std::count_if(_shaderStripperSystemEntries.begin(), _shaderStripperSystemEntries.end(),
                              [](const ShaderStripperSystemEntry& e) { return e.ActiveStripperData; });
  return active != 1;
}

// A wrong number of active entries is logged but not fatal: with two, the earlier one wins; with
// none, the result is null. An active entry without a configuration also gives null.
std::shared_ptr<ShaderStripperData> ShaderStripperSystem::GetActiveShaderStripperData() const {
  if (MoreOrLessThanOneActiveStripperData()) engine::Debug::LogError(kNotOneActive);
  for (const auto& entry : _shaderStripperSystemEntries)
    if (entry.ActiveStripperData) return entry.ShaderStripperData;
  return nullptr;
}

}  // namespace ca::zepho
