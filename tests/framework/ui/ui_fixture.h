#pragma once
// A window manager with the app's layer content, window templates built in code and
// registered as addressable content, and a log of what the manager does.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {

using ca::zepho::ui::UI;
using ca::zepho::ui::Window;
using ca::zepho::ui::WindowHandle;
using ca::zepho::ui::WindowHandlePtr;
using ca::zepho::ui::WindowLayers;
using ca::zepho::ui::WindowReference;
using engine::GameObject;

// What every test window reports.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// A window that logs its Init and its destruction, and can fail its Init.
class TestWindow : public Window {
 public:
  void Init(const std::any& parameter) override {
    ++inits;
    lastParameter = parameter;
    Journal().push_back(Tag() + " init");
    if (auto* s = std::any_cast<std::string>(&parameter); s && *s == "fail") throw std::runtime_error("bad parameter");
  }
  void OnDestroy() override { Journal().push_back(Tag() + " destroyed"); }
  std::string Tag() const {
    const std::string& n = gameObject()->name();
    return n.substr(0, n.find('('));
  }
  int inits = 0;
  std::any lastParameter;
};

// How a template window is set up.
struct WindowSpec {
  WindowLayers layer = WindowLayers::Popup;
  Window::BackBehaviour back = Window::BackBehaviour::Close;
  bool attachBlocker = false;
  bool fade = false;           // _animateTransition without an animator: a 0.15 s fade
  float fadeOverride = -1;     // with _overrideTransitionDuration
  float animatorLength = -1;   // an animator whose transitions take this long
  bool animatorStuck = false;  // an animator that never reaches its idle states
  int latency = 0;             // frames the instantiation takes
  engine::Color blockerColor{0, 0, 0, -1};
};

inline std::string KeyFor(const std::string& name) {
  // A GUID-like key: 32 hex digits made from the name.
  std::string key;
  for (char c : name) {
    static const char* hex = "0123456789abcdef";
    key += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
    key += hex[static_cast<unsigned char>(c) & 0xF];
  }
  while (key.size() < 32) key += '0';
  return key.substr(0, 32);
}

// Builds a window template: a rectangle with a canvas group and its fader, the window,
// an optional animator, and a child button "Ok" that closes the window.
inline void BuildWindow(GameObject& root, const WindowSpec& spec) {
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::CanvasGroup>();
  root.AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
  if (spec.animatorLength >= 0 || spec.animatorStuck) {
    auto* a = root.AddComponent<engine::ui::Animator>();
    if (spec.animatorStuck) {
      auto c = std::make_shared<engine::ui::RuntimeAnimatorController>();
      c->AddParameter("Open", engine::ui::AnimatorControllerParameterType::Bool);
      c->AddState("Limbo", 1.f, true);
      a->SetRuntimeAnimatorController(c);
    } else {
      a->SetRuntimeAnimatorController(
          engine::ui::RuntimeAnimatorController::MakeToggle("Open", "IdleClose", "IdleOpen", spec.animatorLength));
    }
  }
  auto* w = root.AddComponent<TestWindow>();
  w->SetWindowLayer(spec.layer);
  w->SetBackBehaviour(spec.back);
  w->SetAttachBlocker(spec.attachBlocker);
  if (spec.blockerColor.a >= 0) w->SetBlockerColor(spec.blockerColor);
  w->SetAnimateTransition(spec.fade);
  if (spec.fadeOverride >= 0) {
    w->SetOverrideTransitionDuration(true);
    w->SetTransitionDuration(spec.fadeOverride);
  }
  GameObject* ok = GameObject::Create("Ok", root.transform());
  auto* rt = ok->AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({200, 100});
  ok->AddComponent<engine::ui::Image>();
  auto* button = ok->AddComponent<engine::ui::Button>();
  button->onClick().Add([w] { w->Close(); });
}

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
    ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
    ui = UI::Instance();
    ASSERT_NE(ui, nullptr);
    for (const auto& [value, layer] : ui->_windowLayers()) {
      std::string name = layer->name();
      layer->_onWindowChanged().Add([name](Window* w) {
        Journal().push_back(name + "<-" + (w ? static_cast<TestWindow*>(w)->Tag() : std::string("none")));
      });
    }
  }
  void TearDown() override {
    Journal().clear();
    EngineTest::TearDown();
  }

  // Registers a window template under KeyFor(name).
  WindowReference Template(const std::string& name, WindowSpec spec = {}) {
    engine::content::Addressables::RegisterTemplate(
        KeyFor(name), name, [spec](GameObject& root) { BuildWindow(root, spec); }, spec.latency);
    specs[name] = spec;
    return WindowReference(KeyFor(name));
  }

  // Opens a template, logging "<name> opened" or "<name> failed" when its request ends.
  WindowHandlePtr Open(const std::string& name, std::any parameter = {}, bool show = true, bool override = false) {
    auto cell = std::make_shared<WindowHandlePtr>();
    auto h = UI::Open<Window>(WindowReference(KeyFor(name)), std::move(parameter),
                              [name, cell] { Journal().push_back(name + OpenOutcome(*cell)); },
                              show, override);
    *cell = h;
    tracked.push_back(h);
    handles[name] = h;
    return h;
  }
  static std::string OpenOutcome(const WindowHandlePtr& h) {
    if (!h) return " failed";  // the action ran before Open returned: only a failure does that
    if (h->_status() == WindowHandle::Status::Failed) return " failed";
    return h->_state() == WindowHandle::State::Active ? " opened" : " not shown";
  }

  // The newest live window made from a template.
  static TestWindow* Find(const std::string& name) {
    TestWindow* found = nullptr;
    for (auto* w : GameObject::FindObjectsOfType<TestWindow>(true))
      if (w->Tag() == name) found = w;
    return found;
  }

  // Closes the newest window of a template, logging "<name> closed".
  static WindowHandlePtr Close(const std::string& name, bool instant = false) {
    return UI::Close(Find(name), [name] { Journal().push_back(name + " closed"); }, instant);
  }

  // Steps until no layer has work left and no tap is under way for three frames in a row
  // (an instantiation asked for meanwhile takes one); at most 200 frames. Gives the frames
  // taken until the layers went idle, or -1.
  int Settle() {
    int idleSince = 0;
    for (int i = 1; i <= 200; ++i) {
      Step();
      bool idle = !engine::ui::UiDriver::Busy() && pendingOpens() == 0;
      for (const auto& [value, layer] : ui->_windowLayers())
        if (layer->_isBusy() || !layer->_handles().empty()) idle = false;
      if (!idle) idleSince = 0;
      else if (idleSince == 0) idleSince = i;
      if (idleSince && i - idleSince >= 2) return idleSince;
    }
    return -1;
  }
  int pendingOpens() const {
    int n = 0;
    for (auto& h : tracked)
      if (h && h->_state() == WindowHandle::State::Empty && h->_status() == WindowHandle::Status::None) ++n;
    return n;
  }

  // "Popup=B" for every layer that shows a window.
  std::string Showing() const {
    std::string out;
    for (const auto& [value, layer] : ui->_windowLayers())
      if (Window* w = layer->_window()) out += (out.empty() ? "" : " ") + layer->name() + "=" + static_cast<TestWindow*>(w)->Tag();
    return out;
  }

  static std::string JournalText() {
    std::string out;
    for (const auto& e : Journal()) out += (out.empty() ? "" : ", ") + e;
    return out;
  }

  UI* ui = nullptr;
  std::map<std::string, WindowSpec> specs;
  std::vector<WindowHandlePtr> tracked;
  std::map<std::string, WindowHandlePtr> handles;  // the latest open of each template
};

}  // namespace kuvo::testing
