/*
 * Shows the run's energy through a private material and a row of rank icons. Events from the
 * energy controller enter through three handlers: each value moves the fill and may step the rank,
 * while hits and pickups flash the colours. Rank changes and flashes share one colour tween
 * guarded by `_isBusy`, so at most one of them writes the colours at a time. The material has to
 * exist before values or tweens can show, so several entry points try to prepare it.
 */
#include "games/orvinet/energy_bar.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/tween/tween.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::orvinet {

using engine::Color;
using engine::Mathf;
using engine::Tween;

void EnergyBarHelper::Awake() { PrepareMaterial(); }

void EnergyBarHelper::PrepareMaterial() {
  // Makes repeated calls harmless: Awake can run before a renderer is assigned, so Start and
  // UpdateEnergy try again until the copy exists.
  if (_fuelMaterial) return;
  auto* renderer = _renderer.get();
  if (!renderer) return;
  const auto& shared = renderer->material();
  // Colours and fill are written to a copy, so anything else using the renderer's original
  // material keeps its look.
  _fuelMaterial = shared ? std::make_shared<engine::render::Material>(*shared)
                         : std::make_shared<engine::render::Material>("EnergyBar");
  renderer->SetMaterial(_fuelMaterial);
  _currentFuelRankIndex = _currentFuelRank = 0;
  if (!_fuelRanks.empty()) {
    _fuelMaterial->SetColor(Color1, _fuelRanks[0]._color1);
    _fuelMaterial->SetColor(Color2, _fuelRanks[0]._color2);
  }
  _fuelMaterial->SetFloat(FillValueProperty, static_cast<float>(MAX_VALUE));
}

void EnergyBarHelper::OnEnable() { Subscribe(); }
void EnergyBarHelper::Start() {
  PrepareMaterial();
  Subscribe();
}
void EnergyBarHelper::OnDisable() { Unsubscribe(); }

void EnergyBarHelper::Subscribe() {
  // OnEnable and Start both come here; a held controller means the listeners are already added,
  // and a second set would handle each event twice.
  if (_energyController) return;
  auto* energy = engine::GameObject::FindObjectOfType<EnergyController>(true);
  if (!energy) return;
  _energyController = energy;
  _onEnergy = energy->_onEnergyChanged.AddScoped(this, [this](float ratio) { UpdateEnergy(ratio); });
  _onCollect = energy->_onCollectibleCollected.AddScoped(this, [this] { CollectibleCollected(); });
  _onHit = energy->_onHitTaken.AddScoped(this, [this] { TakeHit(); });
}

void EnergyBarHelper::Unsubscribe() {
  if (auto* energy = _energyController.get()) {
    energy->_onEnergyChanged.Remove(_onEnergy);
    energy->_onCollectibleCollected.Remove(_onCollect);
    energy->_onHitTaken.Remove(_onHit);
  }
  // Clearing the reference lets the next OnEnable subscribe again.
  _energyController = nullptr;
}

void EnergyBarHelper::UpdateEnergy(float value) {
  PrepareMaterial();
  if (!_fuelMaterial || _fuelRanks.empty()) return;
  // `_fill` is the target, while the material holds the value on show. The shown value closes the
  // gap by at most the frame's delta time: at 0.02 s, a jump from 0.50 to 0.80 first shows 0.52.
  _fill = value;
  _fuelMaterial->SetFloat(FillValueProperty, Mathf::MoveTowards(_fuelMaterial->GetFloat(FillValueProperty), _fill,
                                                                engine::Time::deltaTime()));
  // The fill keeps moving during a tween; only the rank check waits.
  if (_isBusy) return;
  const auto& rank = _fuelRanks[static_cast<std::size_t>(_currentFuelRankIndex)];
  const int last = static_cast<int>(_fuelRanks.size()) - 1;
  // Ranks run from highest to lowest, so a lower index means more energy. With neighbours meeting
  // at 0.66, a value of exactly 0.66 leaves the top rank, and only a value above 0.66 brings it
  // back. A drop from 1 to 0.2 passes through the middle rank first and reaches the lowest on an
  // update after that tween ends.
  if (_fill > rank._upperBound && _currentFuelRankIndex > 0) {
    --_currentFuelRankIndex;
    SwitchToNewRank();
  } else if (_fill <= rank._lowerBound && _currentFuelRankIndex < last) {
    ++_currentFuelRankIndex;
    SwitchToNewRank();
  }
}

void EnergyBarHelper::SwitchToNewRank() {
  // The index has moved on; the bar still shows the rank it left.
  const EnergyRank& past = _fuelRanks[static_cast<std::size_t>(_currentFuelRank)];
  const EnergyRank& next = _fuelRanks[static_cast<std::size_t>(_currentFuelRankIndex)];
  TweenToNewGradient(past._color1, past._color2, next._color1, next._color2, false);
  FadeOutPastRank(past);
  // Moves only after `past` has been looked up through it; from here both indices agree again.
  _currentFuelRank = _currentFuelRankIndex;
  FadeInNewRank(next);
}

void EnergyBarHelper::TweenToNewGradient(Color a1, Color a2, Color b1, Color b2, bool pingPongLoop) {
  if (!_fuelMaterial) return;
  _isBusy = true;
  auto material = _fuelMaterial;
  auto apply = [material, a1, a2, b1, b2](float v) {
    material->SetColor(Color1, Color::Lerp(a1, b1, Mathf::Clamp01(v)));
    material->SetColor(Color2, Color::Lerp(a2, b2, Mathf::Clamp01(v)));
  };
  // The tween's end may come when the bar is gone, so the callback checks a reference instead of
  // using `this`.
  engine::Ref<EnergyBarHelper> self(this);
  auto done = [self] {
    if (auto* bar = self.get()) bar->_isBusy = false;
  };
  // Two yoyo loops of half the duration go out and back, 0.15 s each way at the default 0.3 s, so
  // a flash ends on the rank's own colours and takes as long as a rank change.
  if (pingPongLoop)
    Tween::Value(0, 1, _colorTweenDuration / 2, apply)->For(this).Looped(2, Tween::LoopType::Yoyo).WhenDone(done);
  else
    Tween::Value(0, 1, _colorTweenDuration, apply)->For(this).WhenDone(done);
}

namespace {
void SetAlpha(engine::ui::Image* image, float v) {
  // Alpha never falls below 0.5, so inactive icons stay visible. A fade from 1 to 0 therefore
  // reaches its floor halfway and holds there.
  if (image) image->SetColor(Color(1, 1, 1, std::max(v, 0.5f)));
}
}  // namespace

void EnergyBarHelper::FadeOutPastRank(const EnergyRank& rank) {
  engine::Ref<engine::ui::Image> image = rank._rankImage;
  if (!image) return;
  // Runs 0.05 s shorter than the colour tween, 0.25 s by default; the clamp keeps very short
  // settings from giving a negative duration.
  Tween::Value(1, 0, std::max(0.f, _colorTweenDuration - 0.05f), [image](float v) { SetAlpha(image.get(), v); })
      ->For(this);
}

void EnergyBarHelper::FadeInNewRank(const EnergyRank& rank) {
  const float duration = std::max(0.f, _colorTweenDuration - 0.05f);
  engine::Ref<engine::ui::Image> image = rank._rankImage;
  if (image) Tween::Value(0, 1, duration, [image](float v) { SetAlpha(image.get(), v); })->For(this);
  auto* frame = _rankFrameRectTransform.get();
  auto* place = rank._rankFramePosition.get();
  if (!frame || !place) return;
  // Keeping the world position leaves the frame where it was on screen. Its local position, read
  // after this call, is then the offset from the new icon, and easing that to zero slides the
  // frame over.
  frame->SetParent(place, true);
  frame->SetAsFirstSibling();
  engine::Ref<engine::Transform> moved(frame);
  const engine::Vector3 start = frame->localPosition();
  Tween::Value(0, 1, duration, [moved, start](float v) {
    if (auto* f = moved.get()) f->SetLocalPosition(engine::Vector3::Lerp(start, engine::Vector3::zero(), v));
  })->For(this);
}

void EnergyBarHelper::TakeHit() {
  // A flash is dropped, not queued, while a tween runs: starting from the rank's colours would
  // clash with the one in progress.
  if (_isBusy || _fuelRanks.empty()) return;
  const auto& rank = _fuelRanks[static_cast<std::size_t>(_currentFuelRank)];
  TweenToNewGradient(rank._color1, rank._color2, _hitColor, _hitColor, true);
}

void EnergyBarHelper::CollectibleCollected() {
  if (_isBusy || _fuelRanks.empty()) return;
  const auto& rank = _fuelRanks[static_cast<std::size_t>(_currentFuelRank)];
  TweenToNewGradient(rank._color1, rank._color2, _collectColor, _collectColor, true);
}

EnergyBarHelper* AddEnergyBar(engine::GameObject& hudRoot) {
  using ui::templates::AddImage;
  using ui::templates::AddRect;
  using ui::templates::Place;
  auto* gauge = AddRect(hudRoot, "EnergyBar", {{0.3f, 0.9f}, {0.7f, 0.97f}, {0, 0}, {0, 0}});
  auto* barObject = AddRect(*gauge, "Bar", {{0.12f, 0}, {1, 1}, {0, 0}, {0, 0}});
  auto* raw = barObject->AddComponent<engine::ui::RawImage>();
  raw->SetRaycastTarget(false);
  auto* icons = AddRect(*gauge, "Ranks", {{0, 0}, {0.1f, 1}, {0, 0}, {0, 0}});
  // Listed from high to low because index 0 is the starting rank and UpdateEnergy raises the index
  // as energy falls. Each lower bound equals the next upper bound, leaving no gap.
  struct Look {
    const char* name;
    Color c1, c2;
    float upper, lower;
  } looks[] = {{"High", {0.2f, 0.85f, 0.3f, 1}, {0.6f, 1, 0.4f, 1}, 1.f, 0.66f},
               {"Middle", {1, 0.75f, 0.1f, 1}, {1, 0.9f, 0.3f, 1}, 0.66f, 0.33f},
               {"Low", {0.9f, 0.2f, 0.1f, 1}, {1, 0.45f, 0.2f, 1}, 0.33f, 0.f}};
  std::vector<EnergyBarHelper::EnergyRank> ranks;
  for (const auto& l : looks) {
    auto* image = AddImage(*icons, l.name, Place::Fill(), Color(1, 1, 1, 0.5f));
    image->SetRaycastTarget(false);
    ranks.push_back({l.c1, l.c2, l.upper, l.lower, image, image->transform()});
  }
  // The bar starts on rank 0, so its icon is opaque and holds the frame; the others keep the faded
  // 0.5.
  ranks[0]._rankImage->SetColor(Color::white());
  auto* frame = AddImage(*ranks[0]._rankImage->gameObject(), "Frame", Place::Fill());
  frame->SetRaycastTarget(false);
  auto* bar = gauge->AddComponent<EnergyBarHelper>();
  // The list is moved away here, so the icon and frame work on `ranks[0]` has to come first.
  bar->_fuelRanks = std::move(ranks);
  bar->_rankFrameRectTransform = frame->transform();
  bar->_renderer = raw;
  return bar;
}

}  // namespace ca::zepho::orvinet
