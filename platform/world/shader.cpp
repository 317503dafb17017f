/*
 * Maps a pass type to its log text with one switch; the views returned point at string literals,
 * so they stay valid for the whole run and own no memory.
 */
#include "platform/world/shader.h"

namespace engine {

std::string_view PassTypeName(PassType type) {
  switch (type) {
    case PassType::Normal: return "Normal";
    case PassType::Vertex: return "Vertex";
    case PassType::VertexLM: return "VertexLM";
    case PassType::ForwardBase: return "ForwardBase";
    case PassType::ForwardAdd: return "ForwardAdd";
    case PassType::ShadowCaster: return "ShadowCaster";
    case PassType::Deferred: return "Deferred";
    case PassType::Meta: return "Meta";
    case PassType::MotionVectors: return "MotionVectors";
    case PassType::ScriptableRenderPipeline: return "ScriptableRenderPipeline";
    case PassType::ScriptableRenderPipelineDefaultUnlit: return "ScriptableRenderPipelineDefaultUnlit";
  }
  // Reached by a number cast to the enum that matches no enumerator, such as 3.
  return "Unknown";
}

}  // namespace engine
