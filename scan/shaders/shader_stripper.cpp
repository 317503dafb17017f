/*
 * Loads shader-stripping configurations from JSON, answers questions about them by shader name and
 * merges new variants into their white list. Each `FromJson` replaces what its lists held before,
 * and the file-local readers skip or blank malformed items instead of rejecting the whole list.
 * The system object holds several configurations, loaded by asset path, and hands out the first
 * one marked active.
 */
#include "scan/shaders/shader_stripper.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace ca::zepho {

namespace {

// Anything but a string, including JSON null, becomes a missing reference.
ShaderRef ReadShader(const nlohmann::json& doc) {
  if (!doc.is_string()) return std::nullopt;
  return doc.get<std::string>();
}

// The text form of a shader reference.
std::string ShaderText(const ShaderRef& shader) { return shader ? *shader + " (Shader)" : "null"; }

// Missing references stay in the list as empty elements, so its length matches the JSON array. The
// lookups skip them through `Named`.
std::vector<ShaderRef> ReadShaders(const nlohmann::json& doc, const char* key) {
  std::vector<ShaderRef> out;
  if (doc.contains(key) && doc[key].is_array())
    for (const auto& s : doc[key]) out.push_back(ReadShader(s));
  return out;
}

ShaderVariant ReadVariant(const nlohmann::json& doc) {
  ShaderVariant v;
  // The pass may be given as a number or a name, and an integer 3 is passed to the parser as the
  // text "3". Without the key the variant keeps `Normal`.
  if (auto it = doc.find("PassType"); it != doc.end())
    v.PassType = engine::rendering::ParsePassType(it->is_number_integer() ? std::to_string(it->get<int>())
                                                                          : it->get<std::string>());
  if (auto it = doc.find("keywords"); it != doc.end() && it->is_array())
    for (const auto& k : *it)
      if (k.is_string()) v.keywords.push_back(k.get<std::string>());
  return v;
}

std::vector<ShaderVariantCollectionEntry> ReadEntries(const nlohmann::json& doc, const char* key) {
  std::vector<ShaderVariantCollectionEntry> out;
  if (!doc.contains(key) || !doc[key].is_array()) return out;
  for (const auto& e : doc[key]) {
    if (!e.is_object()) continue;
    ShaderVariantCollectionEntry entry;
    // The default makes an absent "Shader" key read as null, so the entry is kept with a missing
    // reference instead of being dropped.
    entry.Shader = ReadShader(e.value("Shader", nlohmann::json()));
    if (auto it = e.find("ShaderVariants"); it != e.end() && it->is_array())
      for (const auto& v : *it)
        if (v.is_object()) entry.ShaderVariants.push_back(ReadVariant(v));
    out.push_back(std::move(entry));
  }
  return out;
}

// A missing reference matches no name; the test also guards the dereference.
bool Named(const ShaderRef& shader, const std::string& name) { return shader && *shader == name; }

}  // namespace

// The size check comes first, because the search only proves that the other variant's keywords
// occur here. For [A, B], a variant with [B, A] of the same pass matches, while [A] alone is
// turned away by its size.
bool ShaderVariant::MatchingPassAndKeywords(const std::vector<ShaderVariant>& shaderVariants) const {
  for (const auto& other : shaderVariants) {
    if (other.PassType != PassType || other.keywords.size() != keywords.size()) continue;
    bool all = std::all_of(other.keywords.begin(), other.keywords.end(), [this](const std::string& k) {
      return std::find(keywords.begin(), keywords.end(), k) != keywords.end();
    });
    if (all) return true;
  }
  return false;
}

// `shaderKeywords` is emptied first, so the result reflects this call only. A variant of the pass
// without keywords adds an empty set, which still counts as a match.
bool ShaderVariantCollectionEntry::HasCorrespondingPass(engine::rendering::PassType snippetPassType,
                                                        std::vector<std::vector<std::string>>& shaderKeywords) const {
  shaderKeywords.clear();
  for (const auto& v : ShaderVariants)
    if (v.PassType == snippetPassType) shaderKeywords.push_back(v.keywords);
  return !shaderKeywords.empty();
}

void CustomShaderVariantCollection::FromJson(const nlohmann::json& doc) {
  _shaderVariantsCollectionEntries = ReadEntries(doc, "_shaderVariantsCollectionEntries");
}

void ShaderStripperData::FromJson(const nlohmann::json& doc) {
  WhiteListedShaders = ReadEntries(doc, "WhiteListedShaders");
  NoTouchShaders = ReadShaders(doc, "NoTouchShaders");
  ShadersNotAffectedByKeywordsFilter = ReadShaders(doc, "ShadersNotAffectedByKeywordsFilter");
  // The lists above are assigned whole, but this one is appended to, so a second load would pile
  // up words without the clear.
  NoTouchWordsList.clear();
  if (doc.contains("NoTouchWordsList") && doc["NoTouchWordsList"].is_array())
    for (const auto& w : doc["NoTouchWordsList"])
      if (w.is_string()) NoTouchWordsList.push_back(w.get<std::string>());
}

bool ShaderStripperData::HasThisShaderInNoTouchList(const std::string& shaderName) const {
  return std::any_of(NoTouchShaders.begin(), NoTouchShaders.end(), [&](const ShaderRef& s) { return Named(s, shaderName); });
}

bool ShaderStripperData::ShaderExcludedFromKeywordsFiltering(const std::string& shaderName) const {
  return std::any_of(ShadersNotAffectedByKeywordsFilter.begin(), ShadersNotAffectedByKeywordsFilter.end(),
                     [&](const ShaderRef& s) { return Named(s, shaderName); });
}

// The test is a case-sensitive substring search: the word "Fresnel" covers "Kuvo/Fresnel", but
// "fresnel" does not.
bool ShaderStripperData::IsPartOfNoTouchWordsList(const std::string& shaderName) const {
  return std::any_of(NoTouchWordsList.begin(), NoTouchWordsList.end(),
                     [&](const std::string& w) { return shaderName.find(w) != std::string::npos; });
}

bool ShaderStripperData::HasCorrespondingShader(const std::string& shaderName,
                                                std::optional<ShaderVariantCollectionEntry>& entry) const {
  for (const auto& e : WhiteListedShaders) {
    if (!Named(e.Shader, shaderName)) continue;
    // The caller gets a copy, so editing it leaves the white list unchanged. On a miss `entry` is
    // reset, so no earlier result lingers.
    entry = e;
    return true;
  }
  entry.reset();
  return false;
}

// The pointer leads into `WhiteListedShaders` and is invalid once that vector grows, so use it
// before any `push_back`. Two missing references compare equal, so an entry without a shader finds
// another one without.
ShaderVariantCollectionEntry* ShaderStripperData::FindEntry(const ShaderRef& shader) {
  for (auto& e : WhiteListedShaders)
    if (e.Shader == shader) return &e;
  return nullptr;
}

// The old variants are replaced, not combined; `MergeShaderEntryAdditively` is the one that keeps
// them.
void ShaderStripperData::OverwriteShaderEntry(const ShaderVariantCollectionEntry& entry) {
  if (auto* existing = FindEntry(entry.Shader)) {
    existing->Shader = entry.Shader;
    existing->ShaderVariants = entry.ShaderVariants;
    return;
  }
  WhiteListedShaders.push_back(entry);
}

void ShaderStripperData::MergeShaderEntryAdditively(const ShaderVariantCollectionEntry& entry) {
  auto* existing = FindEntry(entry.Shader);
  if (!existing) {
    WhiteListedShaders.push_back(entry);
    engine::Debug::Log("New entry :" + ShaderText(entry.Shader) +
                       std::to_string(entry.ShaderVariants.size()));
    return;
  }
  std::vector<ShaderVariant> merged = existing->ShaderVariants;
  // Each variant is compared with the list as it grows, so repeats within `entry` are dropped too.
  // If [A] is present and [A], [A, B] and [B, A] arrive for the same pass, only [A, B] is added.
  for (const auto& v : entry.ShaderVariants) {
    if (v.MatchingPassAndKeywords(merged)) continue;
    engine::Debug::Log(" new variant " + std::to_string(v.keywords.size()) + engine::rendering::PassTypeName(v.PassType));
    merged.push_back(v);
  }
  existing->ShaderVariants = std::move(merged);
}

void ShaderStripperSystem::FromJson(const nlohmann::json& doc) {
  DebugMessage = doc.value("DebugMessage", false);
  _shaderStripperSystemEntries.clear();
  if (!doc.contains("_shaderStripperSystemEntries") || !doc["_shaderStripperSystemEntries"].is_array()) return;
  for (const auto& e : doc["_shaderStripperSystemEntries"]) {
    if (!e.is_object()) continue;
    ShaderStripperSystemEntry entry;
    entry.ActiveStripperData = e.value("ActiveStripperData", false);
    // The string is the path of a separate data asset. Without one the entry stays in the list
    // with a null configuration and still counts if it is active.
    if (auto it = e.find("ShaderStripperData"); it != e.end() && it->is_string())
      entry.ShaderStripperData = engine::Resources::Load<ca::zepho::ShaderStripperData>(it->get<std::string>());
    _shaderStripperSystemEntries.push_back(entry);
  }
}

// True for none or for two and more: counts of 0 and 2 give true, 1 gives false.
bool ShaderStripperSystem::MoreOrLessThanOneActiveStripperData() const {
  auto active = std::count_if(_shaderStripperSystemEntries.begin(), _shaderStripperSystemEntries.end(),
                              [](const ShaderStripperSystemEntry& e) { return e.ActiveStripperData; });
  return active != 1;
}

ShaderStripperData* ShaderStripperSystem::GetActiveShaderStripperData() const {
  // The error does not stop the lookup: with several active entries the first in list order is
  // still returned, and its configuration may be null.
  if (MoreOrLessThanOneActiveStripperData()) engine::Debug::LogError(MULTIPLE_ACTIVE_ERROR);
  for (const auto& e : _shaderStripperSystemEntries)
    if (e.ActiveStripperData) return e.ShaderStripperData;
  return nullptr;
}

}  // namespace ca::zepho
