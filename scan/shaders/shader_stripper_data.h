#pragma once
// One shader-stripping configuration of the build: the white list of shaders with their
// allowed variants, shaders never to strip, words that protect any shader whose name holds
// them, and shaders whose keywords are not filtered.
#include <memory>
#include <string>
#include <vector>

#include "scan/shaders/shader_variant_collection.h"

namespace ca::zepho {

class ShaderStripperData {
 public:
  std::vector<ShaderVariantCollectionEntry> WhiteListedShaders;
  std::vector<std::shared_ptr<const engine::Shader>> NoTouchShaders;
  std::vector<std::string> NoTouchWordsList;
  std::vector<std::shared_ptr<const engine::Shader>> ShadersNotAffectedByKeywordsFilter;

  // A (present) shader of the no-touch list has exactly this name.
  bool HasThisShaderInNoTouchList(const std::string& shaderName) const;
  // The name holds a word of the no-touch words (case-sensitive).
  bool IsPartOfNoTouchWordsList(const std::string& shaderName) const;
  // The first white-listed entry whose (present) shader has exactly this name.
  bool HasCorrespondingShader(const std::string& shaderName, ShaderVariantCollectionEntry& entry) const;
  // The first white-listed entry of the same shader takes the new entry's shader and
  // variants; without one the entry is appended.
  void OverwriteShaderEntry(const ShaderVariantCollectionEntry& entry);
  // The first white-listed entry of the same shader gains each new variant that matches none
  // of its own; without one the entry is appended. Both are logged.
  void MergeShaderEntryAdditively(const ShaderVariantCollectionEntry& entry);
  // A (present) shader of the unfiltered list has exactly this name.
  bool ShaderExcludedFromKeywordsFiltering(const std::string& shaderName) const;

 private:
  ShaderVariantCollectionEntry* FindEntry(const std::shared_ptr<const engine::Shader>& shader);
};

}  // namespace ca::zepho
