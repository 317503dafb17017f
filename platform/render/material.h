#pragma once
// Materials as state: a material names its shader and holds float, colour and vector
// properties by name. Properties can also be addressed by a stable integer id
// (Shader::PropertyToID), the same for a name during the whole run.
//
// Materials are assets: shared, owned through shared_ptr, and copied only on purpose
// (the copy constructor copies every property, as a material instance).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace engine::render {

class Shader {
 public:
  // A stable id for a property name.
  static int PropertyToID(const std::string& name);
  static const std::string& IdToProperty(int id);
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  bool HasProperty(const std::string& property) const;
  bool HasProperty(int id) const { return HasProperty(Shader::IdToProperty(id)); }

  // Reading a property that was never set gives the type's default (0, transparent black,
  // the zero vector).
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { _floats[property] = value; }
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color value) { _colors[property] = value; }
  Vector4 GetVector(const std::string& property) const;
  void SetVector(const std::string& property, Vector4 value) { _vectors[property] = value; }

  float GetFloat(int id) const { return GetFloat(Shader::IdToProperty(id)); }
  void SetFloat(int id, float value) { SetFloat(Shader::IdToProperty(id), value); }
  Color GetColor(int id) const { return GetColor(Shader::IdToProperty(id)); }
  void SetColor(int id, Color value) { SetColor(Shader::IdToProperty(id), value); }
  Vector4 GetVector(int id) const { return GetVector(Shader::IdToProperty(id)); }
  void SetVector(int id, Vector4 value) { SetVector(Shader::IdToProperty(id), value); }

  // The shader keywords switched on for this material.
  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;

  std::string name;
  std::string shader;

 private:
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
  std::map<std::string, Vector4> _vectors;
  std::vector<std::string> _keywords;
};

}  // namespace engine::render
