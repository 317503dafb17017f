#pragma once
// The option windows of the missions (on Middleground): tools, foods, habitats. The user
// presses an option; its icon follows the finger and the running mission judges what is done
// on the body with it. A wrong option is locked grey. The window's back cancels the mission.
// Also the option buttons, the follow-the-finger icon with its trail, and the idle hint.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/filters.h"
#include "framework/ui/window.h"
#include "games/nurturing/mission_basic.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "screens/utilities/call_to_action.h"

namespace ca::zepho::nurturing {

class CallToActionNurturing;
class GameButton;
class MissionBase;
class MissionObject;

// A particle trail 0.3 units in front of the main camera under the follow-the-finger icon.
class DragInWorldSpace : public engine::Behaviour {
 public:
  static constexpr float DEPTH = 0.3f;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void EnableEmission();
  void DisableEmission();

  engine::Ref<engine::GameObject> _objectToDragInWorldSpace;
  float _emissionOverDistance = 10.f;

 private:
  engine::Routine SetEmission(float rate);
  void Place();
  engine::Ref<engine::render::ParticleSystem> _particleSystem;
};

// The icon of the selected option, under the finger while it is down.
class FollowMouse : public engine::Behaviour {
 public:
  void Init();
  void Set(bool active);
  void Update() override;
  bool _isFollowing() const { return gameObject()->activeSelf(); }

 private:
  void MoveUnderPointer();
  engine::Ref<engine::Transform> _canvasTransform;
  engine::Ref<DragInWorldSpace> _dragInWorldSpace;
};

class GameButton : public engine::Behaviour, public engine::ui::IPointerDownHandler {
 public:
  static constexpr engine::Color LOCKED_TINT{0.5f, 0.5f, 0.5f, 1.f};

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  virtual void Init(std::function<void(GameButton*)> onClick);
  virtual void SetSprite(const std::string& s);
  void DeSelect();
  void Lock();
  engine::ui::Image* ToggleCallToActionShader(bool active);

  bool _clicked() const { return _isClicked; }
  bool _isLocked() const { return _locked; }

  engine::Ref<engine::ui::Image> _background;
  std::string _selected = "OptionSelected";
  std::string _unselected = "OptionUnselected";
  engine::Ref<engine::ui::Image> _callToActionShader;

 protected:
  bool _isClicked = false;
  bool _locked = false;
  engine::Ref<FollowMouse> _followMouse;
  std::function<void(GameButton*)> _onClick;
};

class BasicButton : public GameButton {
 public:
  MissionBasic::Type _type = MissionBasic::Type::Clean;
  MissionBasic::Type _Type() const { return _type; }
};

class FoodButton : public GameButton {
 public:
  // Shows a picture the other options do not show (none left: the first of its own) and
  // gives it.
  std::string Init(std::function<void(GameButton*)> onClick, const std::vector<std::string>& unavailableSprites);

  AssetLink<Diet> _diet;
  std::vector<std::string> _sprites;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Image> _followIcon;
};

class HabitatButton : public GameButton {
 public:
  void SetSprite(const std::string&) override {}
  std::vector<AssetLink<Paddock>> _paddocks;
};

class NurturingGameWindowBase : public ui::Window {
 public:
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void OnDestroy() override;
  void OnOptionClicked(GameButton* selected);
  void RemoveOption();
  virtual CallToActionNurturing* InitCTA() { return nullptr; }
  virtual GameButton* GetGoodButton(MissionBase* current) = 0;

  bool _selectedAnOption() const { return _selected.get() != nullptr; }
  GameButton* SelectedButton() const { return _selected.get(); }
  const std::vector<engine::Ref<GameButton>>& _Options() const { return _options; }
  engine::Event<>& _OnToolSelected() { return _toolSelected; }

 protected:
  void Shuffle();
  // Initialises every option in order, each moved last among its siblings.
  void InitOptions();
  CallToActionNurturing* AddCTA(GameButton* good);

  std::vector<engine::Ref<GameButton>> _options;
  engine::Ref<GameButton> _selected;
  engine::Event<> _toolSelected;
};

class BasicWindow : public NurturingGameWindowBase {
 public:
  void Init(const std::any& parameter) override;
  CallToActionNurturing* InitCTA() override;
  GameButton* GetGoodButton(MissionBase* current) override;
  void ToggleShardFollowMouse(bool active);
  // The tool of the selected option (Clean when none is selected).
  MissionBasic::Type _tool() const;

  engine::Ref<FollowMouse> _shardFollowMouse;
  engine::Ref<GameButton> _shardGameButton;

 private:
  engine::Ref<engine::ui::Image> _shardSprite;
};

// A food option's template: its diet and the builder of a button copy.
struct FoodTemplate {
  std::string name;
  AssetLink<Diet> _diet;
  std::function<void(engine::GameObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class FoodWindow : public NurturingGameWindowBase {
 public:
  void Init(const std::any& parameter) override;
  GameButton* GetGoodButton(MissionBase* current) override;
  // The diet of the selected food (none when nothing is selected).
  Diet* _diet() const;

  AssetLink<Habitat> _underwater;
  engine::Ref<engine::Transform> _parent;
  FoodTemplate _trash;
  FoodTemplate _piscivore;
  FoodTemplate _carnivore;
  FoodTemplate _herbivore;

 private:
  FoodButton* Copy(const FoodTemplate& food);
  engine::Ref<GameButton> _right;
};

class HabitatWindow : public NurturingGameWindowBase {
 public:
  GameButton* GetGoodButton(MissionBase* current) override;
  HabitatButton* _paddock() const { return dynamic_cast<HabitatButton*>(SelectedButton()); }
};

// The idle hint of an option window: after 5 s in which the user does not act on the body
// with the right option the right button glows and, for tool missions, one of the scattered
// objects shows its hint sprite.
class CallToActionNurturing : public CallToAction {
 public:
  using ObjCallback = std::function<MissionObject*()>;
  static inline const std::string FADE = "_Fade";
  static inline const std::string CALL_TO_ACTION = "CallToAction";
  static constexpr float HINT_DELAY = 5.f;

  void Init() override;
  void Update() override;
  void StartAction() override;
  void EndAction() override;
  void SetMissionObjects(ObjCallback callback) { _objCallback = std::move(callback); }
  void SetGoodButton(GameButton* goodButton) { _goodButton = goodButton; }
  bool _hinting() const { return _isHinting; }

  engine::Ref<NurturingGameWindowBase> _buttonWindow;

 private:
  engine::Routine FadeRoutine(engine::Ref<engine::ui::Image> image, float from, float to, bool hideAtEnd);
  engine::Routine ObjectRoutine();
  engine::Routine ObjectFade(engine::Ref<engine::sprites::SpriteRenderer> sprite, float from, float to, bool hideAtEnd);

  ObjCallback _objCallback;
  engine::Ref<MissionObject> _missionObjRef;
  engine::Ref<GameButton> _goodButton;
  engine::Ref<engine::ui::Image> _buttonShader;
  engine::Ref<engine::sprites::SpriteRenderer> _objSprite;
  engine::Coroutine _timerRoutine;
  engine::Coroutine _buttonFadeRoutine;
  engine::Coroutine _objFadeRoutine;
  bool _isHinting = false;
};

}  // namespace ca::zepho::nurturing
