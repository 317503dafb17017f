#pragma once
// Shaders as the build tooling sees them: a shader is known by its name, and each of its
// variants belongs to one pass type.
#include <string>
#include <string_view>

namespace engine {

enum class PassType {
  Normal = 0,
  Vertex = 1,
  VertexLM = 2,
  ForwardBase = 4,
  ForwardAdd = 5,
  ShadowCaster = 8,
  Deferred = 10,
  Meta = 11,
  MotionVectors = 12,
  ScriptableRenderPipeline = 13,
  ScriptableRenderPipelineDefaultUnlit = 14,
};

// The pass type's name, as logs show it.
std::string_view PassTypeName(PassType type);

struct Shader {
  std::string name;
  // The shader's text form.
  const std::string& ToString() const { return name; }
};

}  // namespace engine
