#pragma once
// The one input-axis provider every virtual camera reads its axes from ("Mouse X",
// "Mouse Y", ...). Without an installed provider the engine's own input axes answer.
//
// A provider may be tied to an owner object: once the owner is destroyed the provider is
// no longer asked (the engine's axes answer again), so a scene that installed one cannot
// leave a dangling callback behind for the cameras of the next scene.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace engine::cameras {

class CameraInput {
 public:
  using AxisProvider = std::function<float(const std::string& axisName)>;

  // Replaces the provider (none: back to the engine's axes).
  static void SetAxisProvider(AxisProvider provider, const Object* owner = nullptr);
  // Removes the provider when `owner` installed it; a null owner removes any provider.
  static void ClearAxisProvider(const Object* owner = nullptr);
  static bool HasAxisProvider();
  static float GetInputAxis(const std::string& axisName);
};

}  // namespace engine::cameras
