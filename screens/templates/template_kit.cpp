/*
 * Creates the objects the window templates are made of, each parented and with its components
 * attached. The image, text and button makers start from AddRect, so one Place sets their position
 * and size, and the localized helpers pass each new translation to the text through a listener. A
 * window root already exists when it gets here: it is prepared first, then given its window
 * component and last its settings.
 */
#include "screens/templates/template_kit.h"

#include "framework/ui/canvas_group_animations.h"
#include "platform/ui/canvas_group.h"

namespace ca::zepho::ui::templates {

// Equal anchors give a fixed size: Place::At({0.5, 0.2}, {800, 40}) pins both to one point, with
// offsets from -400, -20 to 400, 20. Anchors that differ, as in a Band, stretch with the parent.
engine::GameObject* AddRect(engine::GameObject& parent, const std::string& name, const Place& place) {
  engine::GameObject* o = engine::GameObject::Create(name, parent.transform());
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  rt->SetAnchorMin(place.anchorMin);
  rt->SetAnchorMax(place.anchorMax);
  rt->SetOffsetMin(place.offsetMin);
  rt->SetOffsetMax(place.offsetMax);
  return o;
}

engine::ui::Image* AddImage(engine::GameObject& parent, const std::string& name, const Place& place,
                            engine::Color color) {
  auto* image = AddRect(parent, name, place)->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

engine::ui::Text* AddText(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& text) {
  auto* t = AddRect(parent, name, place)->AddComponent<engine::ui::Text>();
  t->SetText(text);
  // Texts often lie over a button, as its label does, and must not take the tap meant for it.
  t->SetRaycastTarget(false);
  return t;
}

engine::localization::LocalizedText* AddLocalizedText(engine::GameObject& parent, const std::string& name,
                                                      const Place& place, const std::string& term) {
  engine::ui::Text* text = AddText(parent, name, place);
  auto* localized = text->gameObject()->AddComponent<engine::localization::LocalizedText>();
  engine::Ref<engine::ui::Text> target(text);
  // The listener is added before the term is set, so the first translation reaches the text too.
  localized->onTextChanged.AddScoped(text, [target](const std::string& s) {
    if (auto* t = target.get()) t->SetText(s);
  });
  if (!term.empty()) localized->SetTerm(term);
  return localized;
}

engine::ui::Button* AddButton(engine::GameObject& parent, const std::string& name, const Place& place,
                              const std::string& label) {
  engine::GameObject* o = AddRect(parent, name, place);
  o->AddComponent<engine::ui::Image>();
  auto* button = o->AddComponent<engine::ui::Button>();
  // The label is created even when its text is empty, so LocalizeLabel can find it later.
  AddText(*o, "Label", Place::Fill(), label);
  return button;
}

// Does nothing for a null button or one without a "Label" text. Call it once per button, as each
// call adds another LocalizedText writing to the same label.
void LocalizeLabel(engine::ui::Button* button, const std::string& term) {
  engine::Transform* t = button ? button->transform()->Find("Label") : nullptr;
  auto* text = t ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
  if (!text) return;
  auto* localized = t->gameObject()->AddComponent<engine::localization::LocalizedText>();
  engine::Ref<engine::ui::Text> target(text);
  localized->onTextChanged.AddScoped(text, [target](const std::string& s) {
    if (auto* label = target.get()) label->SetText(s);
  });
  localized->SetTerm(term);
}

void RegisterTemplate(const ScreenAddress& address, const std::string& name, engine::content::TemplateBuilder build) {
  // The builder is copied here and moved only in the second call; moving it here would leave the
  // second key without one.
  engine::content::Addressables::RegisterTemplate(address.guid, name, build);
  engine::content::Addressables::RegisterTemplate(address.address, name, std::move(build));
}

void PrepareWindowRoot(engine::GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  // The canvas group goes on before its fader, and MakeWindowRoot adds the window after both, so
  // each finds the earlier ones in place.
  root.AddComponent<engine::ui::CanvasGroup>();
  root.AddComponent<CanvasGroupAnimations>();
}

void ApplyWindowSettings(Window& window, const WindowSettings& settings) {
  window.SetWindowLayer(settings.layer);
  window.SetBackBehaviour(settings.back);
  window.SetAttachBlocker(settings.attachBlocker);
  window.SetAnimateTransition(settings.fade);
}

}  // namespace ca::zepho::ui::templates
