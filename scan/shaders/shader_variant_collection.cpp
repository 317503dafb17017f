/*
 * Matches shader variants by pass type and keywords through plain searches of the lists, without
 * changing them.
 */
#include "scan/shaders/shader_variant_collection.h"

#include <algorithm>

namespace ca::zepho {

bool ShaderVariant::MatchingPassAndKeywords(const std::vector<ShaderVariant>& shaderVariants) const {
  return std::any_of(shaderVariants.begin(), shaderVariants.end(), [this](const ShaderVariant& other) {
    // The size check turns containment into a match: without it a listed {A} would pass for this
    // variant's {A, B}.
    if (other.PassType != PassType || other.keywords.size() != keywords.size()) return false;
    return std::all_of(other.keywords.begin(), other.keywords.end(), [this](const std::string& keyword) {
      return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
    });
  });
}

bool ShaderVariantCollectionEntry::HasCorrespondingPass(engine::PassType snippetPassType,
                                                        std::vector<std::vector<std::string>>& shaderKeywords) const {
  // Emptied first, so the final test speaks of this call alone; a variant without keywords still
  // adds an empty list and counts.
  shaderKeywords.clear();
  for (const auto& variant : ShaderVariants)
    if (variant.PassType == snippetPassType) shaderKeywords.push_back(variant.keywords);
  return !shaderKeywords.empty();
}

}  // namespace ca::zepho
