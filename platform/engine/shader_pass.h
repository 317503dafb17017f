#pragma once
// The kinds of shader pass, as shader variants name them (there is no rendering).
#include <string>

namespace engine {

namespace rendering {

// The kinds of shader pass a variant is compiled for, with the engine's numbering.
enum class PassType {
  Normal = 0,
  Vertex = 1,
  VertexLM = 2,
  ShadowCaster = 8,
  Deferred = 10,
  Meta = 11,
  MotionVectors = 12,
  ScriptableRenderPipeline = 13,
  ScriptableRenderPipelineDefaultUnlit = 14,
};

// "Normal", "ShadowCaster", ...; the number as text for a value without a name.
std::string PassTypeName(PassType type);
// The pass type of a name or of a number; Normal for anything else.
PassType ParsePassType(const std::string& text);

}  // namespace rendering
}  // namespace engine
