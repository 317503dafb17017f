#pragma once
// Build tooling data: the shader variants a build keeps, listed per shader. The running app
// never reads it; the build step that strips shaders consults it.
#include <memory>
#include <string>
#include <vector>

#include "platform/world/shader.h"

namespace ca::zepho {

struct ShaderVariant {
  engine::PassType PassType = engine::PassType::Normal;
  std::vector<std::string> keywords;

  // True when a variant of the list has the same pass type and as many keywords, each of
  // them among this variant's (in any order).
  bool MatchingPassAndKeywords(const std::vector<ShaderVariant>& shaderVariants) const;
};

struct ShaderVariantCollectionEntry {
  std::shared_ptr<const engine::Shader> Shader;
  std::vector<ShaderVariant> ShaderVariants;

  // The keyword lists of every variant of that pass type, in order; false when there is none.
  bool HasCorrespondingPass(engine::PassType snippetPassType, std::vector<std::vector<std::string>>& shaderKeywords) const;
};

struct CustomShaderVariantCollection {
  std::vector<ShaderVariantCollectionEntry> _shaderVariantsCollectionEntries;
};

}  // namespace ca::zepho
