/*
 * Looks the object up by name on each call and gives null as soon as a link is missing.
 */
#include "scan/video_background.h"

#include "platform/render/renderer.h"

namespace ca::zepho {

std::shared_ptr<engine::render::Material> VideoBackground::MaterialInstance() {
  engine::GameObject* o = engine::GameObject::Find(VIDEOBACKGROUND_NAME);
  if (!o) return nullptr;
  auto* renderer = o->GetComponent<engine::render::MeshRenderer>();
  // material() has to come first: it makes the own copy that sharedMaterial() then hands out.
  if (!renderer || !renderer->material()) return nullptr;
  return renderer->sharedMaterial();
}

}  // namespace ca::zepho
