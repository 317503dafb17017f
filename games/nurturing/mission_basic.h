/*
 * Declares the tool missions and the objects they treat, with the settings that shape the scatter
 * and the gestures. MissionBasic owns the common state: the option window, the list of objects
 * left and the count placed at the start. Its subclasses differ in how they answer a hit and in
 * how they learn that an object is finished. Dirt is finished by the hit itself, a wound reports
 * back to its mission, and a shard leaves when its controller recognises a swipe.
 */
#pragma once
// The tool missions: cleaning dirt off the body, disinfecting wounds and pulling out shards.
// When one starts it scatters a few objects on the body in front of its close-up camera; the
// tool of the option window that matches its type treats them.
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "games/nurturing/mission_base.h"
#include "platform/render/decal_projector.h"
#include "platform/render/geometry.h"
#include "platform/physics/collider.h"
#include "screens/games/min_max.h"

namespace engine::ui {
class Animator;
}

namespace ca::zepho::nurturing {

class BasicWindow;

// A copy of a scattered object's template.
struct MissionObjectTemplate {
  std::string name;
  // Handed to Instantiate with the name; the result must carry a MissionObject, or the scatter
  // stops.
  std::function<void(engine::GameObject&)> build;
};

class MissionBasic : public MissionBase {
 public:
  // Compared directly with the tool of the option window, so both must keep the same meaning for
  // each value.
  enum class Type { Clean = 0, Disinfect = 1, Shard = 2 };
  static inline const std::string DESINFECT = "Desinfect";
  static inline const std::string CLEAN = "Clean";
  static inline const std::string NO_SPAWNING_POINT = "No valid spawning point found";
  static constexpr int MAX_TRIES = 100;

  VertexPtr _vertexData() override;
  // The body must hold still, because objects are placed by rays against its pose at the start and
  // do not follow the skin afterwards.
  bool _pauseAnimations() const override { return true; }
  void MissionStarted() override;
  engine::Routine EndMissionRoutine(bool success) override;
  void Update() override;
  void StopAction() override { StopAudio(); }
  bool IsOptionCorrect() override;
  // Virtual so that a subclass can work on the objects once they are placed; an override must wait
  // for this one first.
  virtual engine::Routine ScatterRoutine();
  void StopAudio();

  const std::vector<engine::Ref<MissionObject>>& _Objects() const { return _objects; }
  int _ObjectsCount() const { return _objectsCount; }

  // Both ends are included when the number of objects is drawn.
  MinMax _minMaxObjectsCount{2, 3};
  // Local z at which objects are created. The ray starts from there, so _rayCastDistance must be
  // long enough to reach the body.
  float _zCameraOffset = 0.25f;
  float _rayCastDistance = 1.f;
  int _dinoColliderLayerMask = 1 << VerticesSelector::BODY_LAYER;
  // Measured between the points hit on the body, not between the objects.
  float _minDistance = 0.1f;
  Type _type = Type::Clean;
  MissionObjectTemplate _missionObjectPrefab;

 protected:
  void DestroyObjects();

  // Number placed by the scatter; it does not go down as objects are treated, unlike the size of
  // _objects.
  int _objectsCount = 0;
  engine::Ref<BasicWindow> _windowInstance;
  // Objects still to be treated. Treated ones are taken out, and an empty list is the sign of
  // completion.
  std::vector<engine::Ref<MissionObject>> _objects;
};

// The bubbles a dirt object leaves when it pops.
class BubbleSystem : public engine::Behaviour {
 public:
  void Init(engine::Transform* cameraTransform);
  engine::Ref<engine::Transform> _waterSplashTransform;
};

class ToClean : public MissionObject {
 public:
  void OnClicked();
  void ReceiveHitPointPosition(engine::Vector3 p) override;
  engine::Ref<BubbleSystem> _bubbles;
};

class MissionClean : public MissionBasic {
 public:
  void MissionEnded() override;
  void OnMissionObjectClicked(const engine::RaycastHit& hit) override;
};

class Disinfect;

class WoundToDisinfect : public MissionObject {
 public:
  void Awake() override;
  void ReceiveHit();
  // Called after the scatter; WoundDisinfected is reached only through this reference.
  void ReceiveDisinfectMission(Disinfect* mission) { _disinfectMission = mission; }
  void ReceiveHitPointPosition(engine::Vector3 p) override;
  bool _isCompleted() const { return _completed; }
  float _Progress() const { return _progress; }

  // Seconds of contact for a progress of 1. The wound closes earlier, when its size reaches
  // _sizePercentageForCompletion.
  float _duration = 2.f;
  engine::Ref<engine::render::DecalProjector> _projector;
  // A fraction, not a percentage: 0.1 means a tenth of the starting size.
  float _sizePercentageForCompletion = 0.1f;
  engine::Ref<engine::Transform> _onDisinfectedEffect;
  std::string _woundHeal = "WoundHeal";

 private:
  engine::Ref<Disinfect> _disinfectMission;
  // The y size of the decal, read in Awake; 1 if there is no projector.
  float _startingWidth = 1.f;
  bool _completed = false;
  float _progress = 0.f;
};

// Gives a wound's decal a random material and turn, then fades it in.
class ProjectorTexturePickerAndFader : public engine::Behaviour {
 public:
  void Start() override;
  // Shortest and longest fade in seconds; each decal draws its own value between them.
  engine::Vector2 _duration{0.3f, 0.6f};
  std::vector<std::shared_ptr<engine::render::Material>> _projectorMaterials;

 private:
  engine::Routine FadeIn(float duration);
};

class Disinfect : public MissionBasic {
 public:
  engine::Routine ScatterRoutine() override;
  void MissionEnded() override {}
  void OnMissionObjectClicked(const engine::RaycastHit& hit) override;
  void WoundDisinfected(WoundToDisinfect* wound);
};

class ShardController;

class RemoveShard : public MissionObject {
 public:
  static inline const std::string SHARD = "Shard";
  static inline const std::string DROP_SHARD = "DropShard";
  static inline const std::string SelectTrigger = "Select";
  static inline const std::string DeselectTrigger = "Deselect";
  static inline const std::string RemoveTrigger = "Remove";

  void Awake() override;
  // Shards have no hint sprite to offer; their hint is the _callToActionHolder, shown by Select
  // after a delay.
  engine::sprites::SpriteRenderer* ActivateCallToActionSprite() override { return nullptr; }
  void ReceiveHitPointPosition(engine::Vector3 p) override;
  void Select();
  void Deselect();
  void Remove();
  // Animation events of the removal clip.
  void PlayShard();
  void OnComplete();

  engine::Ref<engine::GameObject> _callToActionHolder;
  // Seconds from selection to the hint. A shard pulled or dropped sooner never shows it.
  float _delayBeforeCallToAction = 1.25f;

 private:
  engine::Ref<engine::ui::Animator> _animator;
};

class ShardController : public MissionBasic {
 public:
  void StartMission() override;
  void MissionStarted() override;
  void MissionEnded() override {}
  void OnMissionObjectClicked(const engine::RaycastHit& hit) override;
  void Update() override;
  void OnDestroy() override;

  void SelectShard(RemoveShard* newlySelectedShard);
  void DeselectShard();
  void RemoveCurrentShard();
  engine::Routine AllShardsRemoved();
  void HandleToolSelected() { DeselectShard(); }
  // Only clears the selection, so it can be called again without harm, by DeselectShard and by the
  // shard's animation event.
  void OnComplete() { _currentlySelectedShard = nullptr; }
  RemoveShard* _selectedShard() const { return _currentlySelectedShard.get(); }
  // Whether the ray through the finger is on `shard`.
  bool RayReaches(const engine::render::Ray& ray, const RemoveShard* shard) const;

  // Seconds between the last removal and the report of completion.
  float _lastShardsDelay = 1.5f;
  // Fraction of the screen width or height that the finger must exceed, counted from _swipeGoal.
  float _validGoalSwipeDistanceOffset = 0.1f;
  float _swipeDistance = 0.18f;
  // Seconds after a removal before the tool follows the pointer again.
  float _removeAnimationLength = 0.5f;

 private:
  engine::Ref<RemoveShard> _currentlySelectedShard;
  // Set by SelectShard and used up by the first Update whose ray is on the shard, which takes the
  // finger's place then as the start of the swipe.
  bool _selectedThisFrame = false;
  // Despite the name, this is where the swipe starts, in screen fractions from 0 to 1; each new
  // touch resets it.
  engine::Vector2 _swipeGoal;
  engine::Ref<BasicWindow> _basicWindow;
  bool _listening = false;
};

// A shard's sprite: a random picture of the list.
class ShardSpritePicker : public engine::Behaviour {
 public:
  void Awake() override;
  std::vector<std::string> _shardSprites;
};

// A scattered object's sprite: a random turn about z.
class RandomZRotation : public engine::Behaviour {
 public:
  void Awake() override;
  // Degrees, drawn once in Awake.
  MinMax _rotationMinMax{-45.f, 45.f};
};

}  // namespace ca::zepho::nurturing
