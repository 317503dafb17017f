/*
 * Runs the option windows of the missions, from building and shuffling the buttons to hinting at
 * the right one. A press on a GameButton shows its icon under the finger and calls back into the
 * window, which stores the selection, tells listeners and deselects the other buttons. Missions
 * then read the selection through SelectedButton and its typed variants, and RemoveOption locks a
 * rejected choice. CallToActionNurturing watches the same selection to decide when and what to
 * highlight. Most of the input handling stops while the game is paused or a second finger is down.
 */
#include "games/nurturing/option_windows.h"

#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho::nurturing {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

namespace {
// Filters are compared by object name in the windows below; null gives an empty name, so callers
// need no check of their own.
std::string NameOf(const engine::Object* o) { return o ? o->name() : std::string(); }
}  // namespace

// ---- the trail and the icon under the finger ----

void DragInWorldSpace::Awake() {
  if (auto* dragged = _objectToDragInWorldSpace.get()) {
    // Detached from the interface with its world position kept, so that canvas movement and scale
    // do not affect it. It then no longer dies with its former parent, which is why OnDestroy
    // removes it explicitly.
    dragged->transform()->SetParent(nullptr, true);
    _particleSystem = dragged->GetComponentInChildren<engine::render::ParticleSystem>(true);
  }
  // The trail starts switched off; EnableEmission sets the real rate once an option is pressed.
  if (auto* particles = _particleSystem.get()) particles->emission().rateOverDistance = 0;
  Place();
}

void DragInWorldSpace::Place() {
  auto* dragged = _objectToDragInWorldSpace.get();
  auto* camera = engine::Camera::main();
  if (!dragged || !camera) return;
  // The x and y of this element's position are used as screen pixels, and DEPTH as the distance in
  // front of the camera.
  engine::Vector3 p = transform()->position();
  dragged->transform()->SetPosition(engine::render::ScreenToWorldPoint(*camera, {p.x, p.y, DEPTH}));
}

void DragInWorldSpace::Update() { Place(); }

void DragInWorldSpace::OnDestroy() {
  if (auto* dragged = _objectToDragInWorldSpace.get()) engine::Object::Destroy(dragged);
}

engine::Routine DragInWorldSpace::SetEmission(float rate) {
  // The new rate takes effect at the end of the frame and not inside the call. As particles are
  // emitted per distance travelled, the timing of a rate change against a jump of the icon
  // matters.
  co_await engine::WaitForEndOfFrame();
  if (auto* particles = _particleSystem.get()) {
    particles->emission().rateOverDistance = rate;
    particles->Play();
  }
}

void DragInWorldSpace::EnableEmission() { StartCoroutine(SetEmission(_emissionOverDistance)); }
void DragInWorldSpace::DisableEmission() { StartCoroutine(SetEmission(0)); }

void FollowMouse::Init() {
  auto* canvas = GetComponentInParent<engine::ui::Canvas>(true);
  _canvasTransform = canvas ? canvas->transform() : nullptr;
  _dragInWorldSpace = GetComponent<DragInWorldSpace>();
  // Starts hidden. The canvas and trail references are fetched first because Set already uses
  // them.
  Set(false);
}

void FollowMouse::MoveUnderPointer() {
  engine::Vector2 pointer = PrimaryPointer::Position();
  auto* canvas = dynamic_cast<engine::ui::RectTransform*>(_canvasTransform.get());
  engine::Vector2 local;
  // The pointer is projected onto the canvas rectangle and back to world space, so the icon lands
  // under the finger even when canvas units differ from pixels. Without a canvas, or when the
  // projection fails, raw pixels serve as the position.
  if (canvas && engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, pointer, local))
    transform()->SetPosition(canvas->TransformPoint({local.x, local.y, 0}));
  else
    transform()->SetPosition({pointer.x, pointer.y, 0});
}

void FollowMouse::Set(bool active) {
  gameObject()->SetActive(active);
  // White also undoes the transparent colour that ToggleShardFollowMouse may have left on this
  // image.
  if (auto* image = GetComponentInChildren<engine::ui::Image>(true)) image->SetColor(engine::Color::white());
  MoveUnderPointer();
  auto* drag = _dragInWorldSpace.get();
  // Checked after SetActive above, because the emission routine is started on the trail component
  // and needs an active object.
  if (drag && drag->gameObject()->activeInHierarchy()) {
    if (active)
      drag->EnableEmission();
    else
      drag->DisableEmission();
  }
}

void FollowMouse::Update() {
  // With two fingers down the icon stays where it was instead of jumping between them.
  if (GameManager::IsPaused() || engine::Input::touchCount() > 1) return;
  MoveUnderPointer();
}

// ---- buttons ----

void GameButton::Init(std::function<void(GameButton*)> onClick) {
  // Since the window initialises its options in shuffled order, moving each one last makes the
  // order on screen match the shuffled list. Without this, shuffling would change nothing visible.
  transform()->SetAsLastSibling();
  _followMouse = GetComponentInChildren<FollowMouse>(true);
  if (auto* follow = _followMouse.get()) follow->Init();
  _onClick = std::move(onClick);
}

void GameButton::OnPointerDown(engine::ui::PointerEventData&) {
  // A button that is already selected ignores further presses until DeSelect clears _isClicked.
  if (_locked || _isClicked || GameManager::IsPaused() || engine::Input::touchCount() > 1) return;
  if (auto* follow = _followMouse.get()) follow->Set(true);
  _isClicked = true;
  if (_onClick) _onClick(this);
  SetSprite(_selected);
}

void GameButton::SetSprite(const std::string& s) {
  if (auto* background = _background.get()) background->SetSprite(s);
}

void GameButton::DeSelect() {
  if (auto* follow = _followMouse.get()) follow->Set(false);
  _isClicked = false;
  SetSprite(_unselected);
}

void GameButton::Lock() {
  // Deselecting first hides the finger icon and restores the plain background before the grey tint
  // goes on. There is no unlock: a later DeSelect clears neither the lock nor the tint.
  DeSelect();
  _locked = true;
  if (auto* background = _background.get()) background->SetColor(LOCKED_TINT);
}

engine::ui::Image* GameButton::ToggleCallToActionShader(bool active) {
  auto* image = _callToActionShader.get();
  if (image) image->gameObject()->SetActive(active);
  return image;
}

// Hides the base Init instead of overriding it, as the parameters differ, so it has to be called
// on a FoodButton. The returned sprite name lets the caller keep later buttons from showing the
// same picture.
std::string FoodButton::Init(std::function<void(GameButton*)> onClick,
                             const std::vector<std::string>& unavailableSprites) {
  gameObject()->SetActive(true);
  std::vector<std::string> left;
  for (const auto& s : _sprites)
    if (std::find(unavailableSprites.begin(), unavailableSprites.end(), s) == unavailableSprites.end())
      left.push_back(s);
  // With own sprites A and B and A already taken, only B remains. When all are taken the full list
  // is kept, so a repeated picture is preferred to none.
  _sprites = left.empty() ? _sprites : left;
  GameButton::Init(std::move(onClick));
  if (_sprites.empty()) return {};
  // The upper bound of Range is exclusive for integers, so the index stays inside the list; the
  // empty list has already returned.
  std::string chosen = _sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_sprites.size())))];
  if (auto* icon = _icon.get()) icon->SetSprite(chosen);
  if (auto* follow = _followIcon.get()) follow->SetSprite(chosen);
  return chosen;
}

// ---- the window base ----

void NurturingGameWindowBase::Shuffle() {
  // A Fisher-Yates shuffle: with three options, slot 0 swaps with one of 0 to 2, then slot 1 with
  // 1 or 2, and the last keeps what is left. Writing i + 1 avoids the unsigned wrap that size() -
  // 1 would give on an empty list.
  for (size_t i = 0; i + 1 < _options.size(); ++i) {
    int j = engine::Random::Range(static_cast<int>(i), static_cast<int>(_options.size()));
    std::swap(_options[i], _options[static_cast<size_t>(j)]);
  }
}

void NurturingGameWindowBase::InitOptions() {
  // The callbacks hold a reference that is resolved at the press, so a button that outlives the
  // window calls nothing.
  engine::Ref<NurturingGameWindowBase> self(this);
  for (auto& option : _options)
    if (auto* button = option.get())
      button->Init([self](GameButton* b) {
        if (auto* s = self.get()) s->OnOptionClicked(b);
      });
}

void NurturingGameWindowBase::Init(const std::any& parameter) {
  ui::Window::Init(parameter);
  _options.clear();
  // The order from here on matters: InitCTA searches the filled list for the right button, and the
  // shuffle must come before InitOptions, which turns list order into screen order.
  for (auto* button : GetComponentsInChildren<GameButton>(true)) _options.emplace_back(button);
  InitCTA();
  Shuffle();
  InitOptions();
}

CallToActionNurturing* NurturingGameWindowBase::AddCTA(GameButton* good) {
  auto* cta = gameObject()->AddComponent<CallToActionNurturing>();
  cta->_buttonWindow = this;
  // A null button is accepted; the hint then leaves out the button glow.
  cta->SetGoodButton(good);
  cta->Init();
  return cta;
}

void NurturingGameWindowBase::OnOptionClicked(GameButton* selected) {
  // Stored before the event fires, so listeners that ask for the selected tool, food or habitat
  // get the new one.
  _selected = selected;
  _toolSelected.Invoke();
  for (auto& option : _options)
    if (auto* button = option.get(); button && button != selected) button->DeSelect();
}

void NurturingGameWindowBase::RemoveOption() {
  // After locking, the selection is empty until another option is pressed.
  if (auto* selected = _selected.get()) selected->Lock();
  _selected = nullptr;
}

ui::WindowHandlePtr NurturingGameWindowBase::BackButton() {
  if (GameManager::IsPaused()) return nullptr;
  // The mission is cancelled before its window closes. The search includes inactive objects.
  if (auto* missions = engine::GameObject::FindObjectOfType<MissionsController>(true)) missions->Cancel();
  return UI::Close(this);
}

void NurturingGameWindowBase::OnDestroy() { Analytics::Navigation(UI::GetWindow(WindowLayers::HUD)); }

// ---- the tool window ----

void BasicWindow::Init(const std::any& parameter) {
  // The base class runs first and hides the finger icons. The image is still found because the
  // child search includes inactive objects.
  NurturingGameWindowBase::Init(parameter);
  if (auto* follow = _shardFollowMouse.get()) _shardSprite = follow->GetComponentInChildren<engine::ui::Image>(true);
}

GameButton* BasicWindow::GetGoodButton(MissionBase* current) {
  auto* mission = dynamic_cast<MissionBasic*>(current);
  if (!mission) return nullptr;
  // Null when the mission is not a tool mission or no button carries its type; the hint copes with
  // that.
  for (auto& option : _options)
    if (auto* button = dynamic_cast<BasicButton*>(option.get()); button && button->_type == mission->_type)
      return button;
  return nullptr;
}

CallToActionNurturing* BasicWindow::InitCTA() {
  // The current mission is read while the window initialises, so the controller must have set it
  // before opening the window.
  auto* missions = engine::GameObject::FindObjectOfType<MissionsController>(true);
  return AddCTA(GetGoodButton(missions ? missions->_currentMission() : nullptr));
}

MissionBasic::Type BasicWindow::_tool() const {
  auto* button = dynamic_cast<BasicButton*>(SelectedButton());
  // Clean is also a real tool, so callers have to check _selectedAnOption before relying on this
  // value.
  return button ? button->_type : MissionBasic::Type::Clean;
}

void BasicWindow::ToggleShardFollowMouse(bool active) {
  auto* sprite = _shardSprite.get();
  if (!sprite) return;
  // The middle test keeps an unset _shardGameButton from matching an empty selection, as both
  // would be null.
  bool show = active && SelectedButton() && SelectedButton() == _shardGameButton.get();
  float v = show ? 1.f : 0.f;
  // Zero in all four channels makes the icon invisible while its object stays active and goes on
  // following the finger.
  sprite->SetColor({v, v, v, v});
}

// ---- the food window ----

FoodButton* FoodWindow::Copy(const FoodTemplate& food) {
  if (!food) return nullptr;
  engine::GameObject* o = engine::GameObject::Instantiate(food.name, food.build, _parent.get());
  auto* button = o ? o->GetComponent<FoodButton>() : nullptr;
  if (button) button->_diet = food._diet;
  return button;
}

void FoodWindow::Init(const std::any& parameter) {
  // Calls the plain window Init and skips the option base, because the buttons are created here
  // from templates and not collected from the children.
  ui::Window::Init(parameter);
  _options.clear();
  auto* game = GameManager::Instance();
  auto* dino = game ? game->_dino : nullptr;
  std::string diet = dino ? NameOf(dino->_diet2.get()) : "";
  std::string habitat = dino ? NameOf(dino->_habitat2.get()) : "";
  auto dietOf = [](const FoodTemplate& f) { return NameOf(f._diet.get()); };

  const FoodTemplate* right = nullptr;
  std::vector<const FoodTemplate*> wrong;
  // Living under water outweighs the diet, so such a dinosaur gets the fish whatever its diet
  // filter says.
  bool piscivore = (!habitat.empty() && habitat == NameOf(_underwater.get())) || diet == dietOf(_piscivore);
  if (piscivore && _piscivore) {
    right = &_piscivore;
    wrong = {&_trash, &_herbivore};
  } else if (_carnivore && diet == dietOf(_carnivore)) {
    right = &_carnivore;
    wrong = {&_trash, &_herbivore};
  } else if (_herbivore && diet == dietOf(_herbivore)) {
    right = &_herbivore;
    wrong = {&_trash, &_carnivore, &_piscivore};
  } else {
    // A diet no food fits: three wrong options, the trash among them.
    wrong = {&_trash};
  }
  // Templates without a builder cannot be copied and are dropped before the draw.
  std::erase_if(wrong, [](const FoodTemplate* f) { return !*f; });

  if (right) {
    FoodButton* button = Copy(*right);
    // The right copy carries the dinosaur's own diet (an under-water herbivore eats fish);
    // the template itself keeps its diet for the next window.
    if (button && dino) button->_diet = AssetLink<Diet>(dino->_diet2.get());
    _right = button;
    if (button) _options.emplace_back(button);
  }
  // Fills up to three options, drawing with replacement: next to a right food, both wrong ones may
  // come from the trash template. With nothing left to draw from, the window shows fewer.
  while (_options.size() < 3 && !wrong.empty()) {
    const FoodTemplate* pick = wrong[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wrong.size())))];
    FoodButton* button = Copy(*pick);
    // A failed copy ends the filling; trying again could loop forever, since the list would not
    // grow.
    if (!button) break;
    _options.emplace_back(button);
  }
  // The right button is known from its creation, so no search is needed. It is null when no food
  // fits.
  AddCTA(_right.get());
  Shuffle();
  std::vector<std::string> used;
  engine::Ref<NurturingGameWindowBase> self(this);
  for (auto& option : _options)
    if (auto* button = dynamic_cast<FoodButton*>(option.get()))
      used.push_back(button->Init(
          [self](GameButton* b) {
            if (auto* s = self.get()) s->OnOptionClicked(b);
          },
          used));
}

GameButton* FoodWindow::GetGoodButton(MissionBase*) {
  auto* game = GameManager::Instance();
  std::string diet = game && game->_dino ? NameOf(game->_dino->_diet2.get()) : "";
  for (auto& option : _options)
    if (auto* button = dynamic_cast<FoodButton*>(option.get()); button && NameOf(button->_diet.get()) == diet)
      return button;
  return nullptr;
}

Diet* FoodWindow::_diet() const {
  auto* button = dynamic_cast<FoodButton*>(SelectedButton());
  return button ? button->_diet.get() : nullptr;
}

// ---- the habitat window ----

GameButton* HabitatWindow::GetGoodButton(MissionBase*) {
  auto* game = GameManager::Instance();
  std::string paddock = game && game->_dino ? NameOf(game->_dino->_paddock()) : "";
  for (auto& option : _options)
    if (auto* button = dynamic_cast<HabitatButton*>(option.get()))
      for (const auto& p : button->_paddocks)
        if (NameOf(p.get()) == paddock) return button;
  return nullptr;
}

// ---- the hint ----

void CallToActionNurturing::Init() {
  CallToAction::Init();
  // Set after the base Init, so these delays replace whatever it has put there.
  _delayBeforeFirstCTA = _delayBeforeCTA = HINT_DELAY;
  _inactionTimer = HINT_DELAY;
  engine::Ref<CallToActionNurturing> self(this);
  _resetCallback = [self] {
    auto* s = self.get();
    if (!s) return false;
    auto* good = s->_goodButton.get();
    auto* window = s->_buttonWindow.get();
    // True only while the right option is selected and the pointer is held. Selecting it without
    // pressing, or pressing with another option, does not count as acting.
    return good && window && window->SelectedButton() == good && PrimaryPointer::IsHeld();
  };
}

void CallToActionNurturing::Update() {
  // The base update is skipped during a pause, so the hint neither starts nor ends then.
  if (GameManager::IsPaused()) return;
  bool was = _callingToAction;
  CallToAction::Update();
  _isHinting = _callingToAction;
  (void)was;
}

engine::Routine CallToActionNurturing::FadeRoutine(engine::Ref<engine::ui::Image> image, float from, float to,
                                                   bool hideAtEnd) {
  float value = from, elapsed = 0;
  while (true) {
    // Resolved again after every wait, since the image can be destroyed during a fade.
    auto* target = image.get();
    if (!target) co_return;
    // Each step covers a growing share of what is left, so the fade speeds up and then settles.
    // From 0 to 1 with frames of 0.1 s the values run 0, 0.1, 0.28. Once a second has passed the
    // share is 1 and the target is reached, which ends the loop.
    value = value + (to - value) * engine::Mathf::Clamp01(elapsed);
    engine::Color c = target->color();
    c.a = value;
    target->SetColor(c);
    if (value == to) break;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  if (hideAtEnd)
    if (auto* target = image.get()) target->gameObject()->SetActive(false);
}

engine::Routine CallToActionNurturing::ObjectFade(engine::Ref<engine::sprites::SpriteRenderer> sprite, float from,
                                                  float to, bool hideAtEnd) {
  float value = from, elapsed = 0;
  while (true) {
    auto* target = sprite.get();
    if (!target) co_return;
    // The same easing as FadeRoutine, written to a sprite renderer's colour.
    value = value + (to - value) * engine::Mathf::Clamp01(elapsed);
    target->color.a = value;
    if (value == to) break;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  if (hideAtEnd)
    if (auto* target = sprite.get()) target->gameObject()->SetActive(false);
}

engine::Routine CallToActionNurturing::ObjectRoutine() {
  co_await engine::WaitForSeconds(0.3f);
  // Read after the delay, because the mission may have removed the object in the meantime.
  auto* object = _missionObjRef.get();
  if (!object) co_return;
  _objSprite = object->ActivateCallToActionSprite();
  // The sprite fades in to a quarter of full opacity, and EndAction starts its fade-out from that
  // same value.
  if (_objSprite) _objFadeRoutine = StartCoroutine(ObjectFade(_objSprite, 0.f, 0.25f, false));
}

void CallToActionNurturing::StartAction() {
  auto* good = _goodButton.get();
  auto* window = _buttonWindow.get();
  // Once the right option is selected the button needs no glow, and only the scattered object is
  // hinted at. Without an object callback that part is left out too.
  if (good && window && window->SelectedButton() != good) {
    if (auto* animator = good->GetComponent<engine::ui::Animator>()) animator->SetBool(CALL_TO_ACTION, true);
    _buttonShader = good->ToggleCallToActionShader(true);
    if (_buttonShader) _buttonFadeRoutine = StartCoroutine(FadeRoutine(_buttonShader, 0.f, 1.f, false));
  }
  _missionObjRef = _objCallback ? _objCallback() : nullptr;
  _timerRoutine = StartCoroutine(ObjectRoutine());
}

void CallToActionNurturing::EndAction() {
  auto* good = _goodButton.get();
  if (good && _buttonShader) {
    if (auto* animator = good->GetComponent<engine::ui::Animator>()) animator->SetBool(CALL_TO_ACTION, false);
    // Both fades write the same alpha, so the one still running has to stop before the other
    // begins.
    if (_buttonFadeRoutine.IsRunning()) StopCoroutine(_buttonFadeRoutine);
    _buttonFadeRoutine = StartCoroutine(FadeRoutine(_buttonShader, 1.f, 0.f, true));
  }
  // Ending the hint within the first 0.3 s must also cancel the waiting routine, or the object's
  // sprite would light up after the hint is over.
  if (_timerRoutine.IsRunning()) StopCoroutine(_timerRoutine);
  if (_missionObjRef && _objSprite) {
    if (_objFadeRoutine.IsRunning()) StopCoroutine(_objFadeRoutine);
    _objFadeRoutine = StartCoroutine(ObjectFade(_objSprite, 0.25f, 0.f, true));
  }
}

}  // namespace ca::zepho::nurturing
