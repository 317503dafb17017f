#pragma once
// Building the testers' panels into the screens' templates: a panel's buttons in a column,
// each bound to one operation of the panel, and the hidden cheat switch (two transparent
// hot spots under one ForceCheat).
#include <initializer_list>
#include <string>
#include <utility>

#include "core/debug/cheat.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho {

// Buttons named after their operations, top to bottom over the whole of `parent`.
template <typename T>
void AddCheatButtons(engine::GameObject& parent, T* cheat,
                     std::initializer_list<std::pair<const char*, void (T::*)()>> buttons) {
  using ui::templates::Place;
  const float step = 1.f / static_cast<float>(buttons.size());
  float y = 1.f - step / 2.f;
  for (const auto& [name, action] : buttons) {
    auto* button = ui::templates::AddButton(parent, name, {{0.05f, y - step * 0.45f}, {0.95f, y + step * 0.45f}, {0, 0}, {0, 0}}, name);
    ui::templates::Bind(button, cheat, action);
    y -= step;
  }
}

// The cheat switch over the whole of `parent`: hot spot "Btn1" in the top left corner and
// "Btn2" in the top right one, both transparent.
ForceCheat* AddCheatSwitch(engine::GameObject& parent);

}  // namespace ca::zepho
