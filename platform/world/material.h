#pragma once
// Materials as state: named texture, float and colour properties. A renderer holds a shared
// material and makes its own copy the first time its material is asked for, so changing one
// renderer's material leaves the others alone.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/texture/texture2d.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Material") : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  // A null texture unbinds nothing: the property is kept with no texture.
  void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
  // Null when the property is unset or holds no texture.
  std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
  bool HasTexture(const std::string& property) const { return _textures.count(property) != 0; }
  void SetFloat(const std::string& property, float value) { _floats[property] = value; }
  // 0 when the property is unset.
  float GetFloat(const std::string& property) const;
  void SetColor(const std::string& property, Color value) { _colors[property] = value; }
  // White when the property is unset.
  Color GetColor(const std::string& property) const;

 private:
  std::string _name;
  std::map<std::string, std::shared_ptr<Texture2D>> _textures;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
};

class Renderer : public Component {
 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool value) { _enabled = value; }
  std::shared_ptr<Material> sharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its material (made on first use; a blank one when there is
  // none).
  Material* material();

 private:
  bool _enabled = true;
  bool _ownsMaterial = false;
  std::shared_ptr<Material> _sharedMaterial;
};

class MeshRenderer : public Renderer {};

}  // namespace engine
