#pragma once
// The global shader state, as values: what every material's shaders would read besides
// their own properties (vectors, floats and colours by property id, and keywords). It lives
// until changed or until the engine is reset.
#include <string>

#include "platform/engine/maths.h"
#include "platform/render/material.h"

namespace engine::render {

class ShaderGlobals {
 public:
  static void SetFloat(int id, float value);
  static void SetVector(int id, Vector4 value);
  static void SetColor(int id, Color value);
  // Values never set read as zero.
  static float GetFloat(int id);
  static Vector4 GetVector(int id);
  static Color GetColor(int id);
  static bool Has(int id);

  static void EnableKeyword(const std::string& keyword);
  static void DisableKeyword(const std::string& keyword);
  static bool IsKeywordEnabled(const std::string& keyword);
};

}  // namespace engine::render
