/*
 * Builds a rect over the whole parent that carries the ForceCheat, and under it two clear images
 * with the names that its pointer handler compares against.
 */
#include "core/debug/cheat_panels.h"

namespace ca::zepho {

ForceCheat* AddCheatSwitch(engine::GameObject& parent) {
  using ui::templates::Place;
  engine::GameObject* spots = ui::templates::AddRect(parent, "ForceCheat", Place::Fill());
  auto* force = spots->AddComponent<ForceCheat>();
  const engine::Color clear{0, 0, 0, 0};
  force->_cheat1 = ui::templates::AddImage(*spots, ForceCheat::BTN1, Place::At({0.08f, 0.85f}, {120, 120}), clear);
  force->_cheat2 = ui::templates::AddImage(*spots, ForceCheat::BTN2, Place::At({0.92f, 0.85f}, {120, 120}), clear);
  return force;
}

}  // namespace ca::zepho
