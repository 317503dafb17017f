#pragma once
// Building blocks of the window templates built in code: rectangles anchored in their
// parent, images, texts and buttons, and the root every window carries (a rectangle filling
// its layer, a canvas group with its fader, and the window's layer and back behaviour).
#include <functional>
#include <string>

#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/screen_addresses.h"

namespace ca::zepho::ui::templates {

// Anchors and offsets of a rectangle in its parent, in the parent's units.
struct Place {
  engine::Vector2 anchorMin{0, 0};
  engine::Vector2 anchorMax{1, 1};
  engine::Vector2 offsetMin{0, 0};
  engine::Vector2 offsetMax{0, 0};

  static Place Fill() { return {}; }
  // A rectangle of `size` centred on a point given as a fraction of the parent.
  static Place At(engine::Vector2 anchor, engine::Vector2 size) {
    return {anchor, anchor, {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}};
  }
  // A band across the parent between two heights given as fractions.
  static Place Band(float bottom, float top) { return {{0, bottom}, {1, top}, {0, 0}, {0, 0}}; }
};

engine::GameObject* AddRect(engine::GameObject& parent, const std::string& name, const Place& place);
engine::ui::Image* AddImage(engine::GameObject& parent, const std::string& name, const Place& place,
                            engine::Color color = engine::Color::white());
engine::ui::Text* AddText(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& text = "");
// A text that shows a term's translation (the term may be set later on the returned
// component, which keeps the text up to date).
engine::localization::LocalizedText* AddLocalizedText(engine::GameObject& parent, const std::string& name,
                                                      const Place& place, const std::string& term = "");
// A button with its image and a "Label" text.
engine::ui::Button* AddButton(engine::GameObject& parent, const std::string& name, const Place& place,
                              const std::string& label = "");

// The button's "Label" shows a term's translation from now on.
void LocalizeLabel(engine::ui::Button* button, const std::string& term);

struct WindowSettings {
  WindowLayers layer = WindowLayers::Popup;
  Window::BackBehaviour back = Window::BackBehaviour::Close;
  bool attachBlocker = false;
  bool fade = true;
};

// The root of a window template: a rectangle filling the layer, its canvas group and fader,
// then the window component itself.
template <typename TWindow>
TWindow* MakeWindowRoot(engine::GameObject& root, const WindowSettings& settings);

// Registers a template as built-in content under the address's GUID (the key references
// carry) and under the address itself (the key the content catalogue names when the
// template travels in a bundle).
void RegisterTemplate(const ScreenAddress& address, const std::string& name, engine::content::TemplateBuilder build);

void PrepareWindowRoot(engine::GameObject& root);
void ApplyWindowSettings(Window& window, const WindowSettings& settings);

template <typename TWindow>
TWindow* MakeWindowRoot(engine::GameObject& root, const WindowSettings& settings) {
  PrepareWindowRoot(root);
  auto* w = root.AddComponent<TWindow>();
  ApplyWindowSettings(*w, settings);
  return w;
}

// A button that calls `action` on `target` while the target lives.
template <typename T>
void Bind(engine::ui::Button* button, T* target, void (T::*action)()) {
  engine::Ref<T> self(target);
  button->onClick().Add([self, action] {
    if (auto* t = self.get()) (t->*action)();
  });
}

}  // namespace ca::zepho::ui::templates
