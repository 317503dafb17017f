/*
 * Answers name queries against one stripping configuration and updates its white list. The queries
 * compare shader names, while the two update methods find their entry by shader object through
 * `FindEntry`.
 */
#include "scan/shaders/shader_stripper_data.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace ca::zepho {

namespace {

// Null elements are allowed in the list and match nothing.
bool ListHasShaderNamed(const std::vector<std::shared_ptr<const engine::Shader>>& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&name](const auto& shader) { return shader && shader->name == name; });
}

}  // namespace

bool ShaderStripperData::HasThisShaderInNoTouchList(const std::string& shaderName) const {
  return ListHasShaderNamed(NoTouchShaders, shaderName);
}

bool ShaderStripperData::ShaderExcludedFromKeywordsFiltering(const std::string& shaderName) const {
  return ListHasShaderNamed(ShadersNotAffectedByKeywordsFilter, shaderName);
}

bool ShaderStripperData::IsPartOfNoTouchWordsList(const std::string& shaderName) const {
  return std::any_of(NoTouchWordsList.begin(), NoTouchWordsList.end(),
                     [&shaderName](const std::string& word) { return shaderName.find(word) != std::string::npos; });
}

// On success `entry` receives a copy. On a miss it is set to a default entry, so the caller must
// go by the return value and cannot expect its old contents to survive.
bool ShaderStripperData::HasCorrespondingShader(const std::string& shaderName, ShaderVariantCollectionEntry& entry) const {
  for (const auto& candidate : WhiteListedShaders) {
    if (candidate.Shader && candidate.Shader->name == shaderName) {
      entry = candidate;
      return true;
    }
  }
  entry = ShaderVariantCollectionEntry();
  return false;
}

// Compares pointers, not names: two shader objects with the same name count as different here, and
// two null shaders count as the same. The result points into the vector and becomes invalid when
// an entry is appended.
ShaderVariantCollectionEntry* ShaderStripperData::FindEntry(const std::shared_ptr<const engine::Shader>& shader) {
  auto it = std::find_if(WhiteListedShaders.begin(), WhiteListedShaders.end(),
                         [&shader](const ShaderVariantCollectionEntry& e) { return e.Shader == shader; });
  return it == WhiteListedShaders.end() ? nullptr : &*it;
}

void ShaderStripperData::OverwriteShaderEntry(const ShaderVariantCollectionEntry& entry) {
  if (auto* existing = FindEntry(entry.Shader)) {
    existing->Shader = entry.Shader;
    existing->ShaderVariants = entry.ShaderVariants;
  } else {
    WhiteListedShaders.push_back(entry);
  }
}

void ShaderStripperData::MergeShaderEntryAdditively(const ShaderVariantCollectionEntry& entry) {
  auto* existing = FindEntry(entry.Shader);
  if (!existing) {
    WhiteListedShaders.push_back(entry);
    engine::Debug::LogFormat("New entry :{}{}", entry.Shader ? entry.Shader->ToString() : std::string("null"),
                             entry.ShaderVariants.size());
    return;
  }
  // Checked against the merged list as it grows, so a variant given twice is kept once.
  std::vector<ShaderVariant> merged = existing->ShaderVariants;
  // Variants already present keep their place and new ones follow in the order given. If two are
  // present and one of three arriving matches, the entry ends with four.
  for (const auto& variant : entry.ShaderVariants) {
    if (variant.MatchingPassAndKeywords(merged)) continue;
    merged.push_back(variant);
    engine::Debug::LogFormat(" new variant {}{}", variant.keywords.size(), engine::PassTypeName(variant.PassType));
  }
  existing->ShaderVariants = std::move(merged);
}

}  // namespace ca::zepho
