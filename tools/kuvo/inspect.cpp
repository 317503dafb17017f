// inspect: what is on screen, as a person needs it to drive the app from the prompt: each
// shown window's objects that take touches, with the path `tap` takes, whether a touch
// reaches them now and the label they show; every shown text with its value; and the
// world's objects a touch can reach, with their screen points.
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layer.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/text.h"
#include "screens/collection/dino_icon_base.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/screen_input.h"
#include "tools/kuvo/startup_host.h"

namespace kuvo {

namespace {

using engine::GameObject;

// The path of `o` below `root` that FindOnScreen reads back, with "[k]" where siblings
// share a name.
std::string RelativePath(const GameObject* o, const GameObject* root) {
  std::string path;
  for (const GameObject* at = o; at && at != root; at = at->parentObject()) {
    std::string step = at->name();
    if (const GameObject* parent = at->parentObject()) {
      int same = 0, index = 0;
      for (const auto& sibling : parent->children()) {
        if (sibling->IsDestroyed() || sibling->name() != at->name()) continue;
        if (sibling.get() == at) index = same;
        ++same;
      }
      if (same > 1) step += "[" + std::to_string(index) + "]";
    }
    path = path.empty() ? step : step + "/" + path;
  }
  return path;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '"') out += "\\\"";
    else out += c;
  }
  return out + "\"";
}

// What a tappable object shows: the dinosaur of a dinosaur icon, else the first text
// shown below it; "" for none.
std::string LabelOf(const GameObject* o) {
  if (auto* icon = o->GetComponent<ca::zepho::DinoIconBase>()) {
    if (auto* dino = icon->_dino()) return dino->_masterRefName + (icon->unlocked() ? "" : " (locked)");
  }
  for (auto* t : o->GetComponentsInChildren<engine::ui::Text>())
    if (t->isActiveAndEnabled() && !t->text().empty()) return t->text();
  return "";
}

// The objects under `root`; paths are given from `base` (the window that holds them).
void List(GameObject* root, const GameObject* base, const std::string& title, std::ostream& out) {
  out << title << "\n";
  int shown = 0;
  // Depth first, in the order the objects are drawn.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    const auto& children = o->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    std::string path = o == base ? base->name() : RelativePath(o, base);
    if (TakesTouches(o)) {
      out << "  tap  " << path;
      if (auto label = LabelOf(o); !label.empty()) out << "  " << Quoted(label);
      out << "  " << TouchState(o) << "\n";
      ++shown;
    }
    // A blank text shows nothing (an icon's empty label), unless a term should fill it.
    if (auto* text = o->GetComponent<engine::ui::Text>(); text && text->isActiveAndEnabled()) {
      auto* localized = o->GetComponent<engine::localization::LocalizedText>();
      if (!text->text().empty()) {
        out << "  text " << path << " = " << Quoted(text->text()) << "\n";
        ++shown;
      } else if (localized && !localized->term().empty()) {
        out << "  text " << path << " = \"\"  (no text for the term " << localized->term() << ")\n";
        ++shown;
      }
    }
  }
  if (shown == 0) out << "  (nothing to tap or read)\n";
}

void ListWorld(std::ostream& out) {
  auto touchable = TouchableWorldObjects();
  if (touchable.empty()) return;
  out << "world (tap X Y, or tap by name)\n";
  for (const auto& t : touchable)
    out << "  tap  " << PathOf(t.object) << "  at (" << t.screenPoint.x << ", " << t.screenPoint.y << ")\n";
}

}  // namespace

void RegisterInspectCommand(Console& console) {
  console.Register(
      "inspect",
      "inspect [WINDOW|PATH]  - what is on screen: each shown window's objects that take touches (with the path "
      "tap takes, their label, and where a touch reaches them or what covers them), every shown text, and the "
      "world's objects a touch reaches (\"inspect\", \"inspect HomeWindow\", \"inspect Footer\")",
      [](const std::vector<std::string>& args, std::ostream& out) {
        if (args.size() > 1) throw std::invalid_argument("inspect takes at most one window or path");
        auto* ui = ca::zepho::ui::UI::Instance();
        std::vector<std::pair<std::string, GameObject*>> windows;  // layer, window; front first
        if (ui) {
          const auto& layers = ui->_windowLayers();
          for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (auto* window = it->second->_window()) windows.emplace_back(it->second->name(), window->gameObject());
        }
        if (args.empty()) {
          for (const auto& [layer, window] : windows)
            List(window, window, StartupHost::TemplateName(window->name()) + " (on " + layer + ")", out);
          ListWorld(out);
          if (windows.empty()) out << "no window is shown\n";
          return;
        }
        for (const auto& [layer, window] : windows)
          if (StartupHost::TemplateName(window->name()) == args[0]) {
            List(window, window, args[0] + " (on " + layer + ")", out);
            return;
          }
        GameObject* target = FindOnScreen(args[0]);
        if (!target) throw std::runtime_error("no window or object '" + args[0] + "' on screen (try inspect)");
        const GameObject* base = nullptr;
        for (const auto& [layer, window] : windows)
          for (const GameObject* at = target; at && !base; at = at->parentObject())
            if (at == window) base = window;
        List(target, base ? base : target, PathOf(target), out);
      });
}

}  // namespace kuvo
