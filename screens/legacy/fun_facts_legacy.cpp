/*
 * Runs the pages a legacy card opens over itself: fun facts that unfold one at a time, and the
 * statistics bars. The card's button passes the selected dinosaur, cast to its line's type, as the
 * window parameter, and the page unpacks it to fill its buttons or bars. A click on a fact goes to
 * the page first, which closes the facts it holds; only then does the clicked fact decide whether
 * to open. The card, on the Middleground layer, is hidden on the way in and shown again by the
 * page's BackButton.
 */
#include "screens/legacy/fun_facts_legacy.h"

#include <algorithm>

#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/ui/button.h"
#include "scan/paddock/stats_zandrel.h"
#include "screens/utilities/extensions.h"

namespace ca::zepho::legacy {

using ui::UI;
using ui::Window;
using ui::WindowLayers;

// ---- a fact ----

void FunFactsLegacy::Start() { _animator = GetComponentInChildren<engine::ui::Animator>(true); }

// Callbacks add up instead of replacing each other, so a second Init would make each click notify
// the page twice. Until Init has found the text, OnButtonClick does nothing.
void FunFactsLegacy::Init(const std::string& text, std::function<void()> callback) {
  _textBackup = text;
  if (callback) _onClick.push_back(std::move(callback));
  _funFactText = GetComponentInChildren<engine::ui::Text>(true);
  _mpImage = GetComponent<engine::ui::Image>();
  if (auto* icon = _icon.get()) icon->SetSprite(_unlockIcon);
  if (auto* image = _mpImage.get()) image->SetEnabled(false);
  if (auto* glow = _glow.get()) glow->SetActive(true);
}

// Keeps only the first two parts: "12_3_7" cuts at 2, takes "3" up to the next underscore and ends
// in "12_3". With no underscore the whole name comes first and the second part stays empty, as in
// "12_".
std::string FunFactsLegacy::DinoFunFactsStr(const std::string& dinoName) {
  const size_t cut = dinoName.find('_');
  const std::string first = dinoName.substr(0, cut);
  std::string second;
  if (cut != std::string::npos) second = dinoName.substr(cut + 1, dinoName.find('_', cut + 1) - cut - 1);
  return std::string(TERM_PREFIX) + first + "_" + second;
}

void FunFactsLegacy::OnButtonClick() {
  if (!_funFactText) return;
  // The page closes every fact, this one included.
  for (auto action : std::vector<std::function<void()>>(_onClick))
    if (action) action();
  // Read this only after the callbacks. They leave the flag set on a fact that was open, so its
  // second click closes it, and clear it on one that was closed, so that one opens.
  const bool wasOpen = _sameButtonClick;
  _sameButtonClick = !_sameButtonClick;
  engine::ui::Animator* animator = _animator.get();
  if (wasOpen) {
    if (auto* image = _mpImage.get()) image->SetEnabled(false);
    if (auto* text = _funFactText.get()) text->SetText("");
    if (animator) animator->SetSpeed(1);
    return;
  }
  _buttonClicked = true;
  Extensions::SetTranslatedText(_funFactText.get(), DinoFunFactsStr(_textBackup));
  if (animator) animator->SetSpeed(0);
  if (auto* image = _mpImage.get()) image->SetEnabled(true);
}

// An open fact folds but keeps _sameButtonClick, which OnButtonClick still needs. The next pass
// finds it closed and clears the flag, so a fact folded by a click on another opens again at its
// first click.
void FunFactsLegacy::CloseFunfacts() {
  if (_buttonClicked) {
    if (auto* text = _funFactText.get()) text->SetText("");
    if (auto* animator = _animator.get()) animator->SetSpeed(1);
    _buttonClicked = false;
    if (auto* image = _mpImage.get()) image->SetEnabled(false);
  } else {
    _sameButtonClick = false;
  }
}

// ---- the fun-facts page ----

void FunFactsLegacyWindow::Init(const std::any& parameter) {
  // The cast matches only a DinosaurLegacy* exactly, which is why OpenFunFacts casts before
  // wrapping. Another type, or a null pointer, leaves the facts without Init.
  DinosaurLegacy* const* dino = std::any_cast<DinosaurLegacy*>(&parameter);
  _dino = dino ? *dino : nullptr;
  if (!_dino) return;
  const std::vector<std::string> facts = _dino->GetFunFacts();
  engine::Ref<FunFactsLegacyWindow> self(this);
  // The page holds at most as many buttons as there are facts, and the other way round.
  for (size_t i = 0; i < std::min(facts.size(), _funFacts.size()); ++i)
    if (auto* fact = _funFacts[i].get())
      fact->Init(facts[i], [self] {
        if (auto* w = self.get()) w->OnFunFactClicked();
      });
}

void FunFactsLegacyWindow::OnFunFactClicked() {
  for (auto& f : _funFacts)
    if (auto* fact = f.get()) fact->CloseFunfacts();
}

ui::WindowHandlePtr FunFactsLegacyWindow::BackButton() {
  Close();
  if (Window* card = UI::GetWindow(WindowLayers::Middleground)) card->Show();
  return nullptr;
}

void OpenFunFacts::Start() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddScoped(this, [this] { OnClick(); });
}

void OpenFunFacts::OnClick() {
  if (Window* card = UI::GetWindow(WindowLayers::Middleground)) card->Hide();
  UI::Open(_funFactForeground, std::any(dynamic_cast<DinosaurLegacy*>(DinoSelection::_current())));
}

// ---- the duel statistics ----

void StasZandrelPanel::Init(const std::any& parameter) {
  if (Window* card = UI::GetWindow(WindowLayers::Middleground)) card->Hide();
  DinosaurZandrel* const* dino = std::any_cast<DinosaurZandrel*>(&parameter);
  _legacyDinosaur = dino ? *dino : nullptr;
  _statsList.clear();
  // The order here decides which bar shows which value; without a dinosaur the list stays empty
  // and no bar is set.
  if (DinosaurZandrel* d = _legacyDinosaur.get())
    _statsList = {d->_strength, d->_speed, d->_intelligence, d->_agression};
  for (size_t i = 0; i < std::min(_statsList.size(), _statsDino.size()); ++i)
    if (auto* bar = _statsDino[i].get()) bar->Init(_statsList[i]);
}

ui::WindowHandlePtr StasZandrelPanel::BackButton() {
  if (Window* card = UI::GetWindow(WindowLayers::Middleground)) card->Show();
  return Window::BackButton();
}

void StatsZandrelOpenPanel::Start() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddScoped(this, [this] { OnClick(); });
}

void StatsZandrelOpenPanel::OnClick() {
  UI::Open(_statsZandrel, std::any(dynamic_cast<DinosaurZandrel*>(DinoSelection::_current())));
}

}  // namespace ca::zepho::legacy
