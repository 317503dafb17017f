/*
 * Plays the finish of a run, from reaching the trail's end to the end screen. GameEndHandler
 * switches to an end camera, ends the run and opens the tap window after the camera blend. There
 * SetupQTE draws a random target zone, hands it to ClickHandler and only then starts the marker
 * moving. A tap inside the zone starts EndCage, which closes the window, drops the cage and opens
 * the end screen; a tap outside it brings a flash, a shake and a roar. The builders at the bottom
 * assemble the objects that these components look up among their parents and children.
 */
#include "games/orvinet/end_sequence.h"

#include <cmath>

#include "core/audio/audio.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/ui.h"
#include "games/orvinet/dinosaur_generator.h"
#include "games/orvinet/orvinet_addresses.h"
#include "games/orvinet/orvinet_truck_content.h"
#include "platform/cameras/camera_body.h"
#include "platform/cameras/camera_brain.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/media/legacy_animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_prefab_lab.h"
#include "screens/templates/template_kit.h"
#include "screens/utilities/call_to_action.h"

namespace ca::zepho::orvinet {

using engine::Color;
using engine::GameObject;
using engine::Mathf;
using engine::Vector3;
using engine::cameras::VirtualCamera;

namespace {

// The primary pointer went down this frame: the first finger, or the left mouse button.
bool PrimaryPointerDown() {
  // While there are touches the mouse is not asked, and only the first touch counts: a second
  // finger landing while the first is held is no tap.
  const auto& touches = engine::Input::touches();
  if (!touches.empty()) return touches.front().phase == engine::TouchPhase::Began;
  return engine::Input::GetMouseButtonDown(0);
}

// Inactive holders are found as well.
EndTrailDinosaur* SceneHolder() { return GameObject::FindObjectOfType<EndTrailDinosaur>(true); }

// The spawned dinosaur: the game manager's, else whatever the holder carries.
GameObject* SpawnedDinosaur(EndTrailDinosaur* holder) {
  if (auto* manager = GameManager::Instance())
    if (auto* dino = manager->_InstantiatedDinosaur()) return dino;
  return holder ? holder->gameObject() : nullptr;
}

// The cage of a tap handler, under the dinosaur's holder.
EndCage* MakeCage(const engine::content::TemplateBuilder& build) {
  if (!build) return nullptr;
  // The cage goes under the holder and not into the tap window, because its own routine closes
  // that window and has to carry on afterwards.
  auto* holder = SceneHolder();
  auto* cage = GameObject::Create("EndCage", holder ? holder->transform() : nullptr);
  build(*cage);
  return cage->GetComponent<EndCage>();
}

}  // namespace

// ---- shake ----

void ShakeHelper::Start() {
  // The noise stages are gathered once, here, so a stage added to the camera later is not shaken.
  _noises.clear();
  for (auto* n : gameObject()->GetComponentsInChildren<engine::cameras::NoiseStage>(true)) _noises.emplace_back(n);
}

ShakeHelper* ShakeHelper::OfFirstVirtualCamera() {
  // The live camera is preferred, since shaking one that is not shown would go unseen; the
  // fallback may still find none, so callers check for null.
  if (auto* live = engine::cameras::CameraBrain::FindLiveCamera())
    if (auto* shake = live->GetComponent<ShakeHelper>()) return shake;
  return GameObject::FindObjectOfType<ShakeHelper>();
}

void ShakeHelper::Apply(const std::shared_ptr<engine::cameras::NoiseProfile>& profile, float amplitude,
                        float frequency) {
  // Stopping the earlier countdown gives a new shake its full time instead of letting the old one
  // cut it short.
  StopAllCoroutines();
  for (auto& ref : _noises) {
    if (auto* n = ref.get()) {
      n->profile = profile;
      n->amplitudeGain = amplitude;
      n->frequencyGain = frequency;
    }
  }
  StartCoroutine(RemoveShake());
}

void ShakeHelper::Shake(bool play) {
  if (play) Apply(_shake, _amplitude, _frequency);
  else Apply(_handheld, 1, 1);
}

void ShakeHelper::Shake(float ampAndFreq) { Apply(_shake, ampAndFreq, ampAndFreq); }

engine::Routine ShakeHelper::RemoveShake() {
  // Real time is used so that the shake also ends while game time is slowed or stopped.
  co_await engine::WaitForSecondsRealtime(_shakeTime);
  Shake(false);
}

// ---- flash ----

void FlashHUD::ActiveFlash() {
  _isActive = true;
  _currentTime = _delayBeforeRoar;
}

void FlashHUD::ResetColorToWhite() {
  StopAllCoroutines();
  StartCoroutine(ResetToWhite());
}

void FlashHUD::Update() {
  if (!_isActive) return;
  // A fade to white still running from an earlier flash would fight over the colours with the
  // pulse below.
  StopAllCoroutines();
  if (_currentTime <= 0) {
    ResetColorToWhite();
    // With the flag cleared the next Update returns before StopAllCoroutines, which would
    // otherwise end the fade just started.
    _isActive = false;
    return;
  }
  // The colour swings from white to _wrongClick and back in 2 / _speed seconds; a speed of 4 gives
  // two pulses a second.
  const float k = Mathf::PingPong(engine::Time::time() * _speed, 1);
  for (auto& ref : _imgs)
    if (auto* i = ref.get()) i->SetColor(Color::Lerp(Color::white(), _wrongClick, k));
  _currentTime -= engine::Time::deltaTime();
}

engine::Routine FlashHUD::ResetToWhite() {
  while (true) {
    // The last image stands for all of them: once it is white, every image is set to exact white
    // and the fade ends. An empty list ends at once.
    auto* last = _imgs.empty() ? nullptr : _imgs.back().get();
    if (!last || last->color() == Color::white()) {
      for (auto& ref : _imgs)
        if (auto* i = ref.get()) i->SetColor(Color::white());
      co_return;
    }
    // Each frame closes a share of the remaining gap equal to the frame's time, 2 percent for a
    // 0.02 s frame, so the fade slows as it nears white.
    const float share = Mathf::Clamp01(engine::Time::deltaTime());
    for (auto& ref : _imgs)
      if (auto* i = ref.get()) i->SetColor(Color::Lerp(i->color(), Color::white(), share));
    co_await engine::NextFrame();
  }
}

// ---- cage ----

void EndCage::Init() {
  // Repeated good taps start the drop only once. Closing clears the flag again when it finds no
  // tap window, so a later call can try anew.
  if (_started) return;
  _started = true;
  StartCoroutine(Closing());
}

void EndCage::Close() {
  if (auto* window = GameObject::FindObjectOfType<SetupQTE>()) ui::UI::Close(window);
}

engine::Routine EndCage::Closing() {
  auto* window = GameObject::FindObjectOfType<SetupQTE>();
  if (!window) {
    _started = false;
    co_return;
  }
  _shake = ShakeHelper::OfFirstVirtualCamera();
  // The drop waits until the tap window has finished closing.
  co_await ui::UI::Close(window);
  if (auto* main = engine::Camera::main())
    if (auto* cageCamera = gameObject()->GetComponentInChildren<engine::Camera>(true); cageCamera && cageCamera != main) {
      auto* data = main->GetComponent<engine::PipelineCameraData>();
      if (!data) data = main->gameObject()->AddComponent<engine::PipelineCameraData>();
      // The cage's camera goes in at index 0, ahead of the overlay cameras already on the main
      // camera's stack.
      data->InsertIntoCameraStack(0, cageCamera);
    }
  if (auto* animation = GetComponent<engine::media::Animation>()) animation->Play();
  co_await PlayDropEvents();
}

// The drop's events at their authored times, as the clip reaches them.
engine::Routine EndCage::PlayDropEvents() {
  float at = 0;
  for (const auto& e : _dropEvents) {
    // Only the time since the previous event is waited for: 1.1, 1.6 and 2 become waits of 1.1,
    // 0.5 and 0.4 seconds. The events must be listed in ascending time, since an earlier one
    // placed after a later one runs immediately.
    if (e.time > at) co_await engine::WaitForSeconds(e.time - at);
    at = std::max(at, e.time);
    if (e.functionName == "Shake") Shake();
    else if (e.functionName == "StopAllNoise") StopAllNoise();
    else if (e.functionName == "OnCageDropped") OnCageDropped();
  }
}

void EndCage::Shake() {
  if (auto* shake = _shake.get()) shake->Shake(0.5f);
}

void EndCage::StopAllNoise() {
  if (auto* brain = GameObject::FindObjectOfType<engine::cameras::CameraBrain>()) brain->SetEnabled(false);
}

void EndCage::OnCageDropped() {
  // The win sound and the end screen come once, however often the event arrives.
  if (_dropped) return;
  _dropped = true;
  Audio::PlaySound(_win);
  // The cage's own window reference takes precedence over the game manager's prefab, and both get
  // the same argument.
  if (_end.RuntimeKeyIsValid()) ui::UI::Open(_end, std::any(true));
  else if (auto* manager = GameManager::Instance()) ui::UI::OpenFromPrefab(&manager->_end, std::any(true));
}

// ---- marker ----

void MovingOrvinet::Init() {
  _rectTransform = GetComponent<engine::ui::RectTransform>();
  _isForward = false;
  _endReached = false;
  // The marker moves only if both it and the bar were there at this point; its first run is to the
  // right.
  _isInit = _rectTransform && _rectBg;
}

void MovingOrvinet::FixedUpdate() {
  if (!_isInit) return;
  auto* marker = _rectTransform.get();
  auto* bar = _rectBg.get();
  if (!marker || !bar) return;
  const auto rect = bar->rect();
  // Both offsets are subtracted, so a negative Min and a positive Max pull the turning points
  // inward. On a centred bar 1000 wide, offsets of -20 and 20 give -480 and 480.
  const float left = rect.xMin() - _offset.Min;
  const float right = rect.xMax() - _offset.Max;
  Vector3 at = marker->localPosition();
  const Vector3 target(_isForward ? left : right, at.y, 0);
  // _speed is the distance per fixed step, not per second.
  at = Vector3::MoveTowards(at, target, _speed);
  marker->SetLocalPosition(at);
  // The marker turns within 1 unit of an end. _speed must be at least 1: at 0.5 a marker standing
  // on the end would still be inside that band after one step and turn back again.
  if (at.x < left + 1 || at.x > right - 1) {
    _isForward = !_isForward;
    _endReached = true;
  }
}

// ---- taps ----

void ClickHandler::Init(MinMax valideArea) {
  _flashHUD = GetComponentInParent<FlashHUD>(true);
  _shake = ShakeHelper::OfFirstVirtualCamera();
  _valideArea = valideArea;
  _rectTransform = GetComponent<engine::ui::RectTransform>();
  auto* holder = SceneHolder();
  // The cage is built ahead of the tap and waits over the dinosaur; a cage already set is kept.
  if (!_endCage) _endCage = MakeCage(_endCagePrefab);
  auto* dino = SpawnedDinosaur(holder);
  _dinoAnimator = dino ? dino->GetComponentInChildren<engine::ui::Animator>(true) : nullptr;
  if (auto* animator = _dinoAnimator.get()) animator->SetBool(Unlocked, true);
  // Set last, so that Update ignores taps until the zone and the references are in place.
  _isInit = true;
}

void ClickHandler::Update() {
  if (!_isInit || !PrimaryPointerDown()) return;
  auto* marker = _rectTransform.get();
  if (!marker) return;
  const float x = marker->localPosition().x;
  auto* animator = _dinoAnimator.get();
  // Both ends of the zone count as hits. This test comes before the flash check below, so a good
  // tap is accepted even while a wrong one is still flashing.
  if (_valideArea.Min <= x && x <= _valideArea.Max) {
    // The capture is decided: later taps change nothing.
    _isInit = false;
    if (auto* moving = GetComponent<MovingOrvinet>()) moving->Stop();
    if (auto* animation = GetComponentInParent<engine::media::Animation>(true)) animation->Play();
    if (animator) animator->SetBool(Unlocked, false);
    if (auto* cage = _endCage.get()) cage->Init();
    Audio::PlaySound(_goodAnswer);
    return;
  }
  auto* flash = _flashHUD.get();
  // Wrong taps during a flash are dropped, which keeps sound, shake and roar from piling up.
  if (flash && flash->_IsFlashing()) return;
  Audio::PlaySound(_wrongAnswer);
  if (flash) flash->ActiveFlash();
  if (auto* shake = _shake.get()) shake->Shake(true);
  if (animator) animator->SetTrigger(Roar);
}

// ---- the other tap handler ----

void OnWrongClickReceived::Init(MinMax valideArea) {
  _valideArea = valideArea;
  if (!_endCage) _endCage = MakeCage(_endCagePrefab);
  auto* model = GameObject::FindObjectOfType<DinosaurPrefabOrvinet>();
  _dinoAnimator = model ? model->gameObject()->GetComponentInChildren<engine::ui::Animator>(true) : nullptr;
  _canvasGroup = GetComponentInParent<engine::ui::CanvasGroup>(true);
  _rectTransform = GetComponent<engine::ui::RectTransform>();
  _isInit = true;
}

void OnWrongClickReceived::Update() {
  // The flash runs ahead of the tap checks, so it finishes even when taps are not being accepted.
  // Unlike FlashHUD it returns to white in one step.
  if (_isActive) {
    _currentTime -= engine::Time::deltaTime();
    const bool over = _currentTime <= 0;
    const float k = Mathf::PingPong(engine::Time::time() * _speed, 1);
    for (auto& ref : _imgs)
      if (auto* i = ref.get()) i->SetColor(over ? Color::white() : Color::Lerp(Color::white(), _wrongClick, k));
    if (over) _isActive = false;
  }
  auto* group = _canvasGroup.get();
  // Taps count only at full opacity, so not while the group is fading; without a canvas group none
  // count.
  if (!_isInit || !group || group->alpha() != 1.f || !PrimaryPointerDown()) return;
  auto* marker = _rectTransform.get();
  if (!marker) return;
  const float x = marker->localPosition().x;
  if (_valideArea.Min <= x && x <= _valideArea.Max) {
    // This handler stays active after a hit; further good taps reach EndCage::Init, which ignores
    // them once started.
    if (auto* cage = _endCage.get()) cage->Init();
  } else if (!_isActive) {
    _isActive = true;
    _currentTime = FLASH_TIME;
    if (auto* animator = _dinoAnimator.get()) animator->SetTrigger(Roar);
  }
}

// ---- tap-timing window ----

void SetupQTE::Start() {
  StartCoroutine(Setup());
}

engine::Routine SetupQTE::Setup() {
  co_await engine::NextFrame();
  auto* bar = _rectBg.get();
  auto* zone = _rectValideArea.get();
  // Without a bar or a zone nothing is initialised, so the marker stands still and taps are
  // ignored.
  if (!bar || !zone) co_return;
  const float w = bar->rect().width;
  // The drawn width is halved: on a bar 1000 wide with sizes 0.2 to 0.4, a draw of 300 makes a
  // zone of 150.
  const float zoneWidth = engine::Random::Range(w * _sizeValideArea.Min, w * _sizeValideArea.Max) / 2;
  zone->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, zoneWidth);
  // The dead zone is shared between the two ends of the bar. With a width of 1000, a zone of 150
  // and a _deadZone of 0.1, free is 750 and x lies within -375 to 375; a centred zone then stops
  // 50 short of either end.
  const float free = w - zoneWidth - w * _deadZone;
  const float x = engine::Random::Range(-free / 2, free / 2);
  zone->SetLocalPosition({x, zone->localPosition().y, 0});
  if (auto* hint = GetComponentInChildren<CallToAction>(true)) hint->Init();
  const auto zoneRect = zone->rect();
  // The limits are in the bar's local space, the same space as the marker's localPosition, since
  // BuildQTE makes zone and marker children of the bar.
  if (auto* click = _clickHandler.get()) click->Init({x + zoneRect.xMin(), x + zoneRect.xMax()});
  if (auto* moving = _movingOrvinet.get()) moving->Init();
}

// ---- end of the trail ----

void GameEndHandler::Awake() {
  EndTrailDinosaur::OnTrailEndReached().AddScoped(this, [this] { HandleEndTrailReached(); });
}

void GameEndHandler::HandleEndTrailReached() {
  EndTrailDinosaur* holder = nullptr;
  // The generator's holder is preferred to a search of the scene, which could meet another one.
  if (auto* generator = _dinosaurGenerator.get())
    if (auto* o = generator->_EndTrailDinosaurHolder()) holder = o->GetComponent<EndTrailDinosaur>();
  if (!holder) holder = SceneHolder();
  // A holder that brings its own underwater camera keeps it.
  if (holder && !holder->_underWaterEndCamera) holder->_underWaterEndCamera = _underWaterEndCamera;
  auto* dino = SpawnedDinosaur(holder);
  auto* model = dino ? dino->GetComponentInChildren<DinosaurPrefabOrvinet>(true) : nullptr;
  auto* manager = GameManager::Instance();
  VirtualCamera* camera = _cinemachineVirtualCamera.get();
  // The underwater camera is used as it was set up; the zoom and height adjustments below are for
  // the ordinary one only.
  if (manager && manager->_isUnderwater && holder && holder->_underWaterEndCamera) {
    camera = holder->_underWaterEndCamera.get();
  } else if (camera && model) {
    if (auto* zoom = camera->GetComponent<engine::cameras::FollowZoom>()) zoom->width = model->_RangeHead();
    auto* head = model->_lookAtHead.get();
    auto* truck = _vehicle.get();
    // The camera rises by the height difference between truck and head, whichever is higher: truck
    // at 2 and head at 5 turn an offset of 1.5 into 4.5. The amount is added to the current
    // offset, so it accumulates if this runs again.
    if (auto* body = camera->GetComponent<engine::cameras::Transposer>(); body && head && truck)
      body->followOffset.y += std::fabs(truck->position().y - head->position().y);
  }
  _endCamera = camera;
  // The model may still be loading when the truck arrives; the camera and the tap window then come
  // without a look target or sounds.
  if (model) {
    if (camera) camera->SetLookAt(model->_lookAtHead.get());
    for (auto* sounds : model->gameObject()->GetComponentsInChildren<DinosaurAudioEvents>(true)) sounds->SetMute(false);
  }
  if (camera) {
    camera->SetEnabled(true);
    camera->gameObject()->SetActive(true);
  }
  if (manager) manager->End(true);
  StartCoroutine(DelayBeforeQTE());
}

engine::Routine GameEndHandler::DelayBeforeQTE() {
  auto* brain = GameObject::FindObjectOfType<engine::cameras::CameraBrain>();
  // The window waits for the camera's blend in real time; without a brain there is no blend to
  // wait for.
  const float blend = brain ? brain->defaultBlend.BlendTime() : 0.f;
  co_await engine::WaitForSecondsRealtime(blend);
  if (_qTE.RuntimeKeyIsValid()) ui::UI::Open(_qTE);
}

// ---- content ----

namespace {

using ui::templates::AddImage;
using ui::templates::AddRect;
using ui::templates::Place;

std::shared_ptr<engine::cameras::NoiseProfile> Profile(const char* name, float amplitude, float frequency) {
  auto p = std::make_shared<engine::cameras::NoiseProfile>();
  p->name = name;
  p->position = {{amplitude, frequency}};
  p->orientation = {{amplitude, frequency}};
  return p;
}

void AddShake(GameObject& camera) {
  // ShakeHelper finds its noise stages by searching its own object and children, so the stage has
  // to sit on the camera with it.
  camera.AddComponent<engine::cameras::NoiseStage>();
  auto* shake = camera.AddComponent<ShakeHelper>();
  shake->_shake = Profile("6D Shake", 1.f, 2.f);
  shake->_handheld = Profile("Handheld_normal_mild", 0.1f, 0.3f);
}

// A cage hanging over the dinosaur; its drop lasts 2 s, shakes the camera as it lands,
// freezes the view and then reports the drop.
void BuildEndCage(GameObject& root) {
  root.transform()->SetLocalPosition({0, 6, 0});
  auto* cage = root.AddComponent<EndCage>();
  auto* animation = root.AddComponent<engine::media::Animation>();
  auto clip = std::make_shared<engine::media::AnimationClip>();
  clip->name = "CageDrop";
  clip->length = 2.f;
  animation->SetClip(clip);
  // These times run on EndCage's own timer and not on the clip, so a change to the clip's length
  // needs a matching change here.
  cage->_dropEvents = {{"Shake", 1.1f}, {"StopAllNoise", 1.6f}, {"OnCageDropped", 2.f}};
  auto* cameraObject = GameObject::Create("CageCamera", root.transform());
  cameraObject->AddComponent<engine::Camera>();
  // The camera is an overlay because EndCage stacks it on the main camera.
  cameraObject->AddComponent<engine::PipelineCameraData>()->SetRenderType(engine::PipelineCameraData::RenderType::Overlay);
}

void BuildQTE(GameObject& root) {
  auto* window =
      ui::templates::MakeWindowRoot<SetupQTE>(root, {ui::WindowLayers::Popup, ui::Window::BackBehaviour::Ignore, false, true});
  // The flash and the animation sit on the root because ClickHandler looks for both among the
  // marker's parents.
  auto* flash = root.AddComponent<FlashHUD>();
  auto* animation = root.AddComponent<engine::media::Animation>();
  auto clip = std::make_shared<engine::media::AnimationClip>();
  clip->name = "QTEGood";
  clip->length = 0.5f;
  animation->SetClip(clip);
  auto* barImage = AddImage(root, "Bar", Place::At({0.5f, 0.25f}, {1000, 80}));
  barImage->SetRaycastTarget(false);
  auto* bar = barImage->GetComponent<engine::ui::RectTransform>();
  // The width and the centred position are only starting values; SetupQTE::Setup replaces both.
  auto* zoneImage = AddImage(*bar->gameObject(), "ValideArea", Place::At({0.5f, 0.5f}, {200, 80}), Color(0.3f, 1, 0.4f, 1));
  zoneImage->SetRaycastTarget(false);
  auto* markerImage = AddImage(*bar->gameObject(), "Marker", Place::At({0.5f, 0.5f}, {40, 120}));
  markerImage->SetRaycastTarget(false);
  auto* marker = markerImage->gameObject();
  auto* moving = marker->AddComponent<MovingOrvinet>();
  moving->_rectBg = bar;
  auto* click = marker->AddComponent<ClickHandler>();
  // Only the builder is stored; ClickHandler::Init runs it once the dinosaur's holder can be
  // looked up.
  click->_endCagePrefab = BuildEndCage;
  // The zone is left out, since the flash ends by turning its images white and would wipe out the
  // green. The marker, being last, is the image whose colour decides when the fade ends.
  flash->_imgs = {barImage, markerImage};
  window->_rectBg = bar;
  window->_rectValideArea = zoneImage->GetComponent<engine::ui::RectTransform>();
  window->_movingOrvinet = moving;
  window->_clickHandler = click;
  // The hint: a tapping hand over the bar after a while without a tap.
  GameObject* hintRoot = AddRect(root, "TapHint", Place::At({0.5f, 0.4f}, {200, 200}));
  hintRoot->AddComponent<CallToAction>();
  GameObject* hint = AddRect(*hintRoot, "Hint", Place::Fill());
  // The hint starts out invisible.
  hint->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  hint->AddComponent<ui::CanvasGroupAnimations>();
  AddImage(*hint, "Hand", Place::Fill())->SetRaycastTarget(false);
}

VirtualCamera* AddEndCamera(GameObject& parent, const char* name) {
  auto* object = GameObject::Create(name, parent.transform());
  auto* camera = object->AddComponent<VirtualCamera>();
  camera->priority = 20;
  object->AddComponent<engine::cameras::Transposer>()->followOffset = {0, 1.5f, 6};
  object->AddComponent<engine::cameras::FollowZoom>();
  AddShake(*object);
  // The camera stays inactive until the trail's end is reached, so its priority does not take the
  // view during the drive.
  object->SetActive(false);
  return camera;
}

}  // namespace

// The address must be the one AddGameEndHandler refers to, and the template has to be registered
// before that window is opened.
void RegisterQTETemplate() { ui::templates::RegisterTemplate(addresses::QTE, "OrvinetQTE", BuildQTE); }

GameEndHandler* AddGameEndHandler(GameObject& sceneRoot, DinosaurGenerator* dinosaurs, engine::Transform& truck) {
  // Both follow the truck, which stops at the dinosaur.
  auto* endCamera = AddEndCamera(sceneRoot, "EndCamera");
  endCamera->GetComponent<engine::cameras::Transposer>()->SetFollow(&truck);
  auto* underwater = AddEndCamera(sceneRoot, "UnderWaterEndCamera");
  underwater->GetComponent<engine::cameras::Transposer>()->SetFollow(&truck);
  auto* handler = sceneRoot.AddComponent<GameEndHandler>();
  handler->_cinemachineVirtualCamera = endCamera;
  // The handler passes this camera on to the holder at the trail's end, where the underwater
  // choice is made.
  handler->_underWaterEndCamera = underwater;
  handler->_dinosaurGenerator = dinosaurs;
  handler->_vehicle = &truck;
  handler->_qTE = ui::WindowReference(addresses::QTE.guid);
  return handler;
}

}  // namespace ca::zepho::orvinet
