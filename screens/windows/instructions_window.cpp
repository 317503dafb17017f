/*
 * Turns an Instructions asset into pages and keeps the dialog in step with the page in view. Init
 * rebuilds the pages from the opener's options and registers them with the snapping list, whose
 * selection callback updates _currentIndex, the texts, the arrows and the buttons. InitButtons
 * binds the buttons for that index, and the general actions end in RunCallback, which picks the
 * opener's callback by position. Awake has to come before Init, because it attaches the listeners
 * that the first registration triggers.
 */
#include "screens/windows/instructions_window.h"

#include <algorithm>
#include <cctype>

#include "core/analytics/analytics.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"
#include "screens/widgets/image_loop_forward.h"

namespace ca::zepho::ui {
namespace {

// An empty string counts as blank, since all_of over an empty range is true. The unsigned char
// parameter keeps bytes above 127, as in UTF-8 text, from reaching isspace as negative values,
// which would be undefined behaviour.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
  if (auto* g = o.get()) g->SetActive(active);
}

}  // namespace

void InstructionsWindow::SetButtons(const std::vector<engine::ui::Button*>& buttons) {
  _buttons.clear();
  for (auto* b : buttons) _buttons.emplace_back(b);
}

void InstructionsWindow::Awake() {
  Window::Awake();
  if (auto* scroller = _scroller.get())
    scroller->onSelectionChange().AddScoped(this, [this](engine::GameObject* e) { OnSelectionChange(e); });
  // The body is driven by a term; its translation goes into the text beside it.
  if (auto* body = _textTmPro.get()) {
    // The listener keeps a Ref and checks it at each call, so a missing text component is skipped.
    engine::Ref<engine::ui::Text> text(body->GetComponent<engine::ui::Text>());
    body->onTextChanged.AddScoped(this, [text](const std::string& s) {
      if (auto* t = text.get()) t->SetText(s);
    });
  }
  // The first layer that has a window wins. With none open, _oldWindow stays empty and OnDestroy
  // reports nothing.
  Window* below = UI::GetWindow(WindowLayers::Foreground);
  if (!below) below = UI::GetWindow(WindowLayers::Middleground);
  if (!below) below = UI::GetWindow(WindowLayers::HUD);
  _oldWindow = below;
}

void InstructionsWindow::Init(const std::any& parameter) {
  for (auto& b : _buttons) SetActive(engine::Ref<engine::GameObject>(b ? b->gameObject() : nullptr), false);
  SetActive(_next, false);
  SetActive(_previous, false);
  SetActive(_closeButton, false);

  _options.reset();
  // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
  // holds another type; such a call ends in the error branch below.
  if (const auto* o = std::any_cast<Instructions::Options>(&parameter)) _options = *o;
  const Instructions* data = _options ? _options->_data : nullptr;
  // A window shown again gets a new dialog: the pages of the previous one go first.
  for (auto& e : _elements)
    if (auto* g = e.get()) engine::Object::DestroyImmediate(g);
  _elements.clear();
  _qtyOfInstructions = 0;
  _currentIndex = 0;
  if (!data) {
    engine::Debug::LogError("The instructions window '" + name() + "' was opened without instructions");
    // Set on the failure path too, otherwise ArrangeWhenReady would go on waiting frame after
    // frame.
    _isInit = true;
    return;
  }

  SetActive(_closeButton, !data->_noCloseButton);
  SetBlockerBackOnClick(!data->_noCloseButton);
  if (auto* title = _titleTmPro.get()) title->SetText(data->_title.ToString());

  SnapScrollList* scroller = _scroller.get();
  if (scroller) {
    engine::Transform* parent = scroller->transform()->parent();
    if (auto* area = dynamic_cast<engine::ui::RectTransform*>(parent)) {
      engine::Rect r = area->rect();
      scroller->SetElementSize({r.width, r.height});
    }
  }

  _qtyOfInstructions = static_cast<int>(data->_instructions.size());
  std::vector<engine::GameObject*> elements;
  engine::Transform* viewport = scroller ? scroller->viewport() : transform();
  for (const auto& page : data->_instructions) {
    engine::GameObject* element =
        engine::GameObject::Instantiate(_instructionPrefab.name, _instructionPrefab.build, viewport);
    element->SetActive(true);
    _elements.emplace_back(element);
    elements.push_back(element);
    // Only the first sprite is set here; a page with several gets its ImageLoopForward when it is
    // selected.
    if (!page._sprites.empty()) {
      if (auto* image = element->GetComponentInChildren<engine::ui::Image>(true)) {
        image->SetSprite(page._sprites.front());
        image->SetPreserveAspect(true);
      }
    }
  }
  // Registering reports page 0 at once, which sets the page's texts and buttons.
  if (scroller) scroller->Register(elements);

  // Covers the case without a list, where no selection is reported. It must stay ahead of the
  // change to -1 below, because page-specific callbacks are looked up by _currentIndex and a set
  // for page 0 would no longer match.
  InitButtons();

  if (PageIndicator* indicator = scroller ? scroller->pageIndicator() : nullptr) {
    indicator->gameObject()->SetActive(_qtyOfInstructions > 1);
    if (_qtyOfInstructions > 1) indicator->Init(_qtyOfInstructions);
  }
  // One page: the second button then runs the second action.
  if (_qtyOfInstructions == 1) _currentIndex = -1;
  _isInit = true;
}

void InstructionsWindow::Start() { StartCoroutine(ArrangeWhenReady()); }

// Start may run before Init has made the pages, so this polls _isInit once a frame, lets one
// further frame pass and only then arranges the list.
engine::Routine InstructionsWindow::ArrangeWhenReady() {
  while (!_isInit) co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (auto* scroller = _scroller.get()) scroller->Arrange();
}

void InstructionsWindow::OnDestroy() {
  if (Window* old = _oldWindow.get()) Analytics::Navigation(old);
}

void InstructionsWindow::SetLabel(engine::ui::Button* button, const std::string& label) {
  if (auto* text = button->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(label);
}

// Works in two passes: general labels and actions first, then those of the current page over them
// if the options hold a callback set for it. As it runs on each selection change, the first pass
// also undoes what the previous page had put on the buttons.
void InstructionsWindow::InitButtons() {
  const Instructions* data = _options ? _options->_data : nullptr;
  if (!data) return;
  for (size_t i = 0; i < _buttons.size(); ++i) {
    engine::ui::Button* button = _buttons[i].get();
    if (!button) continue;
    button->onClick().Clear();
    // With two general labels and three buttons, buttons 0 and 1 are shown and bound while button
    // 2 is hidden.
    if (i < data->_buttons.size()) {
      button->gameObject()->SetActive(true);
      SetLabel(button, data->_buttons[i].ToString());
      if (i == 0) button->onClick().AddScoped(this, [this] { FirstAction(); });
      else button->onClick().AddScoped(this, [this] { NextAction(); });
    } else {
      button->gameObject()->SetActive(false);
    }
  }

  const Instructions::PageSpecificCallbacks* callbacks = nullptr;
  for (const auto& set : _options->_pageSpecificCallbacks)
    if (set._pageIndex == _currentIndex) {
      callbacks = &set;
      break;
    }
  if (!callbacks) return;
  const Instructions::PageSpecificButtons* labels = data->ButtonsForPage(_currentIndex);
  if (!labels) {
    engine::Debug::LogWarning("The instructions '" + data->name() + "' have actions but no labels for page " +
                              std::to_string(_currentIndex) + "; its buttons keep their general labels");
    return;
  }
  for (size_t i = 0; i < labels->_localizations.size() && i < _buttons.size(); ++i) {
    engine::ui::Button* button = _buttons[i].get();
    if (!button) continue;
    SetLabel(button, labels->_localizations[i].ToString());
    // The first pass may have hidden this button for want of a general label; a page label brings
    // it back.
    button->gameObject()->SetActive(true);
    button->onClick().Clear();
    // Fewer callbacks than labels is accepted: the remaining buttons get an empty action and do
    // nothing when pressed.
    Instructions::Action action = i < callbacks->_callbacks.size() ? callbacks->_callbacks[i] : Instructions::Action{};
    button->onClick().AddScoped(this, [action] {
      if (action) action();
    });
  }
}

void InstructionsWindow::RunCallback(size_t index) const {
  if (!_options || index >= _options->_callbacks.size()) return;
  // A copy: the action may close and destroy this window.
  Instructions::Action action = _options->_callbacks[index];
  if (action) action();
}

void InstructionsWindow::FirstAction() { RunCallback(0); }

// On the last of three pages, 2 + 1 equals 3 and the first callback runs; on the earlier ones the
// list moves on. A one-page dialog has index -1 after Init, so 0 differs from 1, there is nothing
// to scroll to, and the second callback runs.
void InstructionsWindow::NextAction() {
  if (_currentIndex + 1 == _qtyOfInstructions) RunCallback(0);
  else if (_qtyOfInstructions > 1) {
    if (auto* scroller = _scroller.get()) scroller->Next();
  } else RunCallback(1);
}

void InstructionsWindow::OnSelectionChange(engine::GameObject* element) {
  const Instructions* data = _options ? _options->_data : nullptr;
  if (!element || !data) return;
  // The page number is the element's place among its siblings. This is why Init destroys the old
  // pages immediately: three leftovers would push the new first page to index 3.
  _currentIndex = element->transform()->GetSiblingIndex();
  InitButtons();
  SetActive(_next, _currentIndex < _qtyOfInstructions - 1);
  SetActive(_previous, _currentIndex != 0);
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(data->_instructions.size())) return;
  const Instructions::Instruction& page = data->_instructions[static_cast<size_t>(_currentIndex)];
  std::string pageTitle = page._title.ToString();
  if (!IsBlank(pageTitle))
    if (auto* title = _titleTmPro.get()) title->SetText(pageTitle);
  if (auto* body = _textTmPro.get()) body->SetTerm(page._text.mTerm);
  // The component is added on the first visit only; coming back to the page finds it and adds no
  // second one.
  if (page._sprites.size() > 1 && !element->GetComponent<ImageLoopForward>()) {
    auto* loop = element->AddComponent<ImageLoopForward>();
    loop->_spriteList = page._sprites;
  }
}

}  // namespace ca::zepho::ui
