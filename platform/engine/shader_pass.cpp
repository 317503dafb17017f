#include "platform/engine/shader_pass.h"

#include <array>
#include <utility>

namespace engine::rendering {

namespace {
constexpr std::array<std::pair<PassType, const char*>, 9> kNames{{
    {PassType::Normal, "Normal"},
    {PassType::Vertex, "Vertex"},
    {PassType::VertexLM, "VertexLM"},
    {PassType::ShadowCaster, "ShadowCaster"},
    {PassType::Deferred, "Deferred"},
    {PassType::Meta, "Meta"},
    {PassType::MotionVectors, "MotionVectors"},
    {PassType::ScriptableRenderPipeline, "ScriptableRenderPipeline"},
    {PassType::ScriptableRenderPipelineDefaultUnlit, "ScriptableRenderPipelineDefaultUnlit"},
}};
}  // namespace

std::string PassTypeName(PassType type) {
  for (const auto& [t, name] : kNames)
    if (t == type) return name;
  return std::to_string(static_cast<int>(type));
}

PassType ParsePassType(const std::string& text) {
  for (const auto& [t, name] : kNames)
    if (text == name || text == std::to_string(static_cast<int>(t))) return t;
  return PassType::Normal;
}

}  // namespace engine::rendering
