#pragma once
// Shaders as the app's data refers to them: by name (there is no rendering). A data asset
// that names a shader holds a shared Shader; a reference that is missing holds none.
#include <memory>
#include <string>

namespace engine {

class Shader {
 public:
  explicit Shader(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  // The text form of a shader reference: "<name> (Shader)".
  std::string ToString() const { return _name + " (Shader)"; }

 private:
  std::string _name;
};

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
