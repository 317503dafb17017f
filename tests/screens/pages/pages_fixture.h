#pragma once
// The pages reached from the menu shell's header and from the cards, on the app's own
// templates (the same registration the app host runs), over the sample paddocks.
#include <string>

#include "screens/header/header_templates.h"
#include "tests/screens/cards/card_fixture.h"

namespace kuvo::testing {

class PagesTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    // Over the stand-ins the card fixture put under the header pages' addresses.
    ca::zepho::ui::RegisterHeaderTemplates();
  }

  // An object inside a window, by its path under the window's root.
  static engine::GameObject* In(const Window* w, const std::string& path) {
    if (!w) return nullptr;
    engine::Transform* t = w->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // Presses a button inside a window and lets the screens settle.
  bool Press(const Window* w, const std::string& path, bool settle = true) {
    engine::GameObject* o = In(w, path);
    auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
      ADD_FAILURE() << "no button " << path << " in " << NameOf(w);
      return false;
    }
    button->Press();
    return settle ? Settle() : true;
  }
  static std::string TextOf(const Window* w, const std::string& path) {
    engine::GameObject* o = In(w, path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text>";
  }
};

}  // namespace kuvo::testing
