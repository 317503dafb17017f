#pragma once
// Which shader variants a build keeps: stripping configurations authored as data assets and
// merged by the build tooling. The running app never consults them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/shader_pass.h"

namespace ca::zepho {

// A shader, by its name; none: a missing reference.
using ShaderRef = std::optional<std::string>;

struct ShaderVariant {
  engine::rendering::PassType PassType = engine::rendering::PassType::Normal;
  std::vector<std::string> keywords;

  // Some variant of the list has the same pass type and the same keywords in any order.
  bool MatchingPassAndKeywords(const std::vector<ShaderVariant>& shaderVariants) const;
};

struct ShaderVariantCollectionEntry {
  ShaderRef Shader;
  std::vector<ShaderVariant> ShaderVariants;

  // The keyword sets of every variant of that pass, in order; false when there is none.
  bool HasCorrespondingPass(engine::rendering::PassType snippetPassType,
                            std::vector<std::vector<std::string>>& shaderKeywords) const;
};

class CustomShaderVariantCollection : public engine::ScriptableObject {
 public:
  std::vector<ShaderVariantCollectionEntry> _shaderVariantsCollectionEntries;
  void FromJson(const nlohmann::json& doc) override;
};

class ShaderStripperData : public engine::ScriptableObject {
 public:
  static constexpr const char* TYPE_NAME = "ca.zepho.ShaderStripperData";

  std::vector<ShaderVariantCollectionEntry> WhiteListedShaders;
  std::vector<ShaderRef> NoTouchShaders;
  std::vector<std::string> NoTouchWordsList;
  std::vector<ShaderRef> ShadersNotAffectedByKeywordsFilter;

  void FromJson(const nlohmann::json& doc) override;

  bool HasThisShaderInNoTouchList(const std::string& shaderName) const;
  bool IsPartOfNoTouchWordsList(const std::string& shaderName) const;
  // The first white-listed entry for a shader of exactly that name.
  bool HasCorrespondingShader(const std::string& shaderName, std::optional<ShaderVariantCollectionEntry>& entry) const;
  void OverwriteShaderEntry(const ShaderVariantCollectionEntry& entry);
  void MergeShaderEntryAdditively(const ShaderVariantCollectionEntry& entry);
  bool ShaderExcludedFromKeywordsFiltering(const std::string& shaderName) const;

 private:
  ShaderVariantCollectionEntry* FindEntry(const ShaderRef& shader);
};

struct ShaderStripperSystemEntry {
  bool ActiveStripperData = false;
  ::ca::zepho::ShaderStripperData* ShaderStripperData = nullptr;
};

class ShaderStripperSystem : public engine::ScriptableObject {
 public:
  static constexpr const char* TYPE_NAME = "ca.zepho.ShaderStripperSystem";
  static constexpr const char* MULTIPLE_ACTIVE_ERROR =
      "You builded with more than one active Shader Stripper Data, make sure you choose only one in the Shader "
      "Stripper System.";

  bool DebugMessage = false;
  std::vector<ShaderStripperSystemEntry> _shaderStripperSystemEntries;

  // Reads the entries; each names its configuration by its data asset path.
  void FromJson(const nlohmann::json& doc) override;

  bool MoreOrLessThanOneActiveStripperData() const;
  // The first active configuration (none without one); logs an error unless exactly one is active.
  ShaderStripperData* GetActiveShaderStripperData() const;
};

}  // namespace ca::zepho
