#pragma once
// Textures and materials as state. A texture is a named image of a given size (nothing is
// decoded); a material names its shader and holds float, colour, vector and texture
// properties by name. Properties can also be addressed by a stable integer id
// (Shader::PropertyToID), the same for a name during the whole run.
//
// Materials and textures are assets: shared, owned through shared_ptr, and copied only
// on purpose (Material's copy constructor copies every property, as a material instance).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/texture/texture.h"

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
  // the zero vector, no texture).
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { _floats[property] = value; }
  // Integer properties are floats underneath, as shaders see them.
  int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
  void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color value) { _colors[property] = value; }
  Vector4 GetVector(const std::string& property) const;
  void SetVector(const std::string& property, Vector4 value) { _vectors[property] = value; }
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    _textures[property] = std::move(value);
  }
  bool HasTexture(const std::string& property) const { return _textures.count(property) > 0; }

  float GetFloat(int id) const { return GetFloat(Shader::IdToProperty(id)); }
  void SetFloat(int id, float value) { SetFloat(Shader::IdToProperty(id), value); }
  Color GetColor(int id) const { return GetColor(Shader::IdToProperty(id)); }
  void SetColor(int id, Color value) { SetColor(Shader::IdToProperty(id), value); }
  Vector4 GetVector(int id) const { return GetVector(Shader::IdToProperty(id)); }
  void SetVector(int id, Vector4 value) { SetVector(Shader::IdToProperty(id), value); }
  std::shared_ptr<Texture> GetTexture(int id) const { return GetTexture(Shader::IdToProperty(id)); }
  void SetTexture(int id, std::shared_ptr<Texture> value) { SetTexture(Shader::IdToProperty(id), std::move(value)); }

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
  std::map<std::string, std::shared_ptr<Texture>> _textures;
  std::vector<std::string> _keywords;
};

}  // namespace engine::render
