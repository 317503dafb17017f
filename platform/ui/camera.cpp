/*
 * Finds the main camera, edits camera stacks and keeps the process-wide pipeline name and 32 layer
 * names. The settings and layer functions reach their shared state through G(), which fills in the
 * defaults on first use. An engine reset brings those defaults back.
 */
#include "platform/ui/camera.h"

#include <algorithm>
#include <array>

#include "platform/engine/engine.h"

namespace engine {
namespace {

struct GraphicsState {
  std::string pipeline;
  std::array<std::string, 32> layers;
  bool hooked = false;
};

void DefaultLayers(std::array<std::string, 32>& l) {
  l.fill("");
  l[0] = "Default";
  l[1] = "TransparentFX";
  l[2] = "Ignore Raycast";
  l[4] = "Water";
  l[5] = "UI";
}

GraphicsState& G() {
  static GraphicsState g;
  if (!g.hooked) {
    // Stays set across resets, so the handler is added only once. The handler calls G() itself and
    // must find the flag already set.
    g.hooked = true;
    DefaultLayers(g.layers);
    Engine::onReset().Add([] {
      G().pipeline.clear();
      DefaultLayers(G().layers);
    });
  }
  return g;
}

}  // namespace

Camera* Camera::main() {
  for (auto* c : GameObject::FindObjectsOfType<Camera>())
    if (c->gameObject()->tag() == "MainCamera") return c;
  return nullptr;
}

std::vector<Camera*> PipelineCameraData::cameraStack() const {
  std::vector<Camera*> out;
  for (auto& c : _cameraStack)
    if (c) out.push_back(c.get());
  return out;
}

void PipelineCameraData::AddToCameraStack(Camera* camera) {
  if (camera) _cameraStack.emplace_back(camera);
}

void PipelineCameraData::InsertIntoCameraStack(int index, Camera* camera) {
  if (!camera) return;
  // Dropping dead entries first makes the index count the same cameras that cameraStack() returns.
  // An index past the end appends: 5 in a stack of two inserts at 2.
  std::erase_if(_cameraStack, [](const Ref<Camera>& c) { return !c; });
  size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _cameraStack.size());
  _cameraStack.insert(_cameraStack.begin() + static_cast<std::ptrdiff_t>(at), Ref<Camera>(camera));
}

void PipelineCameraData::RemoveFromCameraStack(Camera* camera) {
  // Removes every entry of the camera, as the same one can be added more than once.
  std::erase_if(_cameraStack, [camera](const Ref<Camera>& c) { return !c || c.get() == camera; });
}

const std::string& GraphicsSettings::renderPipeline() { return G().pipeline; }
void GraphicsSettings::SetRenderPipeline(std::string name) { G().pipeline = std::move(name); }

int LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  const auto& l = G().layers;
  // If two layers share a name, the lower number is returned.
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return "";
  return G().layers[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  unsigned mask = 0;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    // Unknown names add nothing. "Water" and "UI" give 16 + 32 = 48; layer 31 sets the top bit, so
    // the returned int is negative.
    if (l >= 0) mask |= 1u << l;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 8 || layer >= 32) return;  // the built-in layers keep their names
  G().layers[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
