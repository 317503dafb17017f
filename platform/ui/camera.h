#pragma once
// Cameras as state: projection, clip planes, depth, clear flags and culling mask, plus the
// render pipeline's per-camera settings (render type, shadows, the stack of overlay cameras
// drawn over a base camera). Nothing is drawn.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

class Camera : public Behaviour {
 public:
  enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

  // The first enabled camera tagged "MainCamera", or none.
  static Camera* main();

  bool orthographic() const { return _orthographic; }
  void SetOrthographic(bool v) { _orthographic = v; }
  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float s) { _orthographicSize = s; }
  float fieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float f) { _fieldOfView = f; }
  float nearClipPlane() const { return _near; }
  void SetNearClipPlane(float v) { _near = v; }
  float farClipPlane() const { return _far; }
  void SetFarClipPlane(float v) { _far = v; }
  float depth() const { return _depth; }
  void SetDepth(float d) { _depth = d; }
  ClearFlags clearFlags() const { return _clearFlags; }
  void SetClearFlags(ClearFlags f) { _clearFlags = f; }
  // A bit per rendering layer the camera draws; all layers by default.
  int cullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }
  bool useOcclusionCulling() const { return _useOcclusionCulling; }
  void SetUseOcclusionCulling(bool v) { _useOcclusionCulling = v; }
  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color c) { _backgroundColor = c; }

 private:
  bool _orthographic = false;
  float _orthographicSize = 5.f;
  float _fieldOfView = 60.f;
  float _near = 0.3f;
  float _far = 1000.f;
  float _depth = 0.f;
  ClearFlags _clearFlags = ClearFlags::Skybox;
  int _cullingMask = -1;
  bool _useOcclusionCulling = true;
  Color _backgroundColor{0.19f, 0.3f, 0.47f, 0};
};

// The render pipeline's settings for one camera (present when a pipeline is configured).
class PipelineCameraData : public Behaviour {
 public:
  enum class RenderType { Base = 0, Overlay = 1 };

  RenderType renderType() const { return _renderType; }
  void SetRenderType(RenderType t) { _renderType = t; }
  bool renderShadows() const { return _renderShadows; }
  void SetRenderShadows(bool v) { _renderShadows = v; }
  // Overlay cameras drawn over this base camera, in order; destroyed ones drop out.
  std::vector<Camera*> cameraStack() const;
  void AddToCameraStack(Camera* camera);
  // Inserts at `index` (clamped to the stack's size; 0 is the first one drawn over the base).
  void InsertIntoCameraStack(int index, Camera* camera);
  void RemoveFromCameraStack(Camera* camera);
  // Which of the render pipeline's renderers draws this camera.
  int rendererIndex() const { return _rendererIndex; }
  void SetRenderer(int index) { _rendererIndex = index; }

 private:
  RenderType _renderType = RenderType::Base;
  bool _renderShadows = true;
  std::vector<Ref<Camera>> _cameraStack;
  int _rendererIndex = 0;
};

// Which render pipeline the project's graphics settings name ("" for the built-in one).
class GraphicsSettings {
 public:
  static const std::string& renderPipeline();
  static void SetRenderPipeline(std::string name);
};

// The engine's rendering layers by name: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; more may be named up to 31.
class LayerMask {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unnamed
  static std::string LayerToName(int layer);        // "" when unnamed
  static int GetMask(const std::vector<std::string>& names);
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
