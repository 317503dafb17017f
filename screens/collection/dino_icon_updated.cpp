/*
 * Draws the icon of a current dinosaur in steps on top of the base Init: colours, background,
 * weekly mark, then trophy and badge. Each step reads the dinosaur and the unlocked flag that the
 * base Init stored. A background that cannot be chosen ends the sequence, and the trophy and badge
 * share one holder object that is handled only while active.
 */
#include "screens/collection/dino_icon_updated.h"

#include <algorithm>

#include "core/catalogue/dinosaur_database.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/kit/collection_extensions.h"
#include "platform/engine/log.h"

namespace ca::zepho {
namespace {

// Series are compared by asset name, not by pointer, so two objects with the same name count as
// one series. A null series matches nothing.
bool SameSerie(const Serie* serie, const std::string& name) { return serie && serie->name() == name; }

}  // namespace

void DinoIconUpdated::Init(DinosaurBase* dino, Callback callback) {
  // The base must run first, since it sets _unlocked, which the colours below depend on.
  DinoIconBase::Init(dino, std::move(callback));
  bool drawnUnlocked = _unlocked || _forceUnlocked;
  if (auto* i = _icon.get()) i->SetColor(drawnUnlocked ? engine::Color::white() : _iconLocked);
  if (auto* b = _background.get()) b->SetColor(drawnUnlocked ? engine::Color::white() : _backgroundLocked);
  if (!SetBackground()) return;
  SetTimedIcon();
  auto* progress = _progressParent.get();
  // This reads the holder's own flag, not its parents', so an icon filled under an inactive parent
  // still gets its marks.
  if (progress && progress->activeSelf()) {
    SetOrvinetTrophy();
    SetBadge();
  }
}

void DinoIconUpdated::SetBackgroundSprite(const std::string& sprite) {
  if (auto* b = _background.get()) b->SetSprite(sprite);
}

// Needs a dinosaur, which SetBackground has checked. The whole table is scanned instead of
// stopping at the first hit, so that duplicate rows are noticed.
bool DinoIconUpdated::SetPaddockBackground(const std::vector<BackgroundPerPaddock>& table) {
  std::string paddock = _dino()->PaddockName();
  const BackgroundPerPaddock* found = nullptr;
  int matches = 0;
  for (const auto& row : table) {
    const Paddock* p = row._paddock.get();
    if (p && p->name() == paddock) {
      found = &row;
      ++matches;
    }
  }
  // Exactly one row must fit. With none or several, the background keeps the picture it had and
  // the caller gets false.
  if (matches != 1) {
    engine::Debug::LogError("The icon of '" + _dino()->name() + "' has " +
                            (matches ? "several backgrounds" : "no background") + " for the paddock '" + paddock + "'");
    return false;
  }
  SetBackgroundSprite(found->_sprite);
  return true;
}

bool DinoIconUpdated::SetBackground() {
  DinosaurBase* dino = _dino();
  if (!dino) {
    engine::Debug::LogError("A dinosaur icon has no dinosaur to draw a background for");
    return false;
  }
  const Serie* serie = dino->_serie();
  std::string name = serie ? serie->name() : "";
  if (SameSerie(DinosaurDatabase::_wildmere, name)) return SetPaddockBackground(_vanteloBackgroundPerPaddock);
  if (SameSerie(_vantelo.get(), name)) return SetPaddockBackground(_vanteloBackgroundPerPaddock);
  if (SameSerie(_orvinet.get(), name)) return SetPaddockBackground(_orvinetBackgroundPerPaddock);
  if (SameSerie(DinosaurDatabase::_vantelo, name)) return SetPaddockBackground(_orvinetBackgroundPerPaddock);
  if (SameSerie(_emberfall.get(), name)) {
    if (_emberfallBackgrounds.empty()) {
      engine::Debug::LogError("The icon of '" + dino->name() + "' has no emberfall background to pick from");
      return false;
    }
    // The pick is made on each call, so the same dinosaur can get another background when its icon
    // is filled again.
    SetBackgroundSprite(CollectionExtensions::Random(_emberfallBackgrounds));
    return true;
  }
  engine::Debug::LogError("The icon of '" + dino->name() + "' has no background for the series '" + name + "'");
  return false;
}

void DinoIconUpdated::SetTimedIcon() {
  if (!_timedIcon) return;
  if (auto* mark = _timedIconObj.get()) {
    const auto& mission = MissionOfTheWeek::Current();
    // The mark is set both ways, so an icon refilled with another dinosaur loses a mark that no
    // longer applies.
    mark->SetActive(std::find(mission.begin(), mission.end(), _dino()) != mission.end());
  }
}

void DinoIconUpdated::SetOrvinetTrophy() {
  auto* orvinet = dynamic_cast<DinosaurOrvinet*>(_dino());
  if (!_trophyOrvinet || !orvinet) return;
  auto trophy = DinosaurDatabase::GetOrvinetTrophy(orvinet);
  // Without a trophy the whole holder is hidden, and the badge marks inside it go with it.
  if (trophy == UnlockedOrvinetDino::Trophy::None) {
    if (auto* p = _progressParent.get()) p->SetActive(false);
    return;
  }
  auto* img = _trophyOrvinetImg.get();
  if (!img) return;
  // The value comes from the unlock file: one without a picture is not drawn.
  auto index = static_cast<int>(trophy) - 1;
  // Trophy values count from one and pictures from zero. With three pictures, value 3 gives index
  // 2 and is drawn, while value 4 gives index 3, is reported and hides the image.
  if (index < 0 || index >= static_cast<int>(_orvinetTrophies.size())) {
    engine::Debug::LogError("The icon of '" + orvinet->name() + "' has no picture for the trophy " +
                            std::to_string(static_cast<int>(trophy)));
    img->gameObject()->SetActive(false);
    return;
  }
  img->SetSprite(_orvinetTrophies[static_cast<size_t>(index)]);
  img->gameObject()->SetActive(true);
}

void DinoIconUpdated::SetBadge() {
  auto* orvinet = dynamic_cast<DinosaurOrvinet*>(_dino());
  if (!_nurturingBadge || !orvinet) return;
  auto badge = DinosaurDatabase::GetNurturingBadge(orvinet);
  if (badge == UnlockedOrvinetDino::NurturingBadge::None) {
    if (auto* p = _progressParent.get()) p->SetActive(false);
    return;
  }
  // Badges add up: a value of 2 turns on marks 0 and 1 and turns mark 2 off.
  for (size_t i = 0; i < _nurturingBadges.size(); ++i)
    if (auto* mark = _nurturingBadges[i].get()) mark->SetActive(static_cast<int>(i) < static_cast<int>(badge));
}

// False only when the holder is active with neither trophy nor badge configured. Init can hide the
// holder, so ask before it to learn about the template's own setup.
bool DinoIconUpdated::IsProgressEnabledWithNoFollowup() const {
  auto* p = _progressParent.get();
  if (!p || !p->activeSelf()) return true;
  return _trophyOrvinet || _nurturingBadge;
}

// False only when the trophy is configured but its holder is missing or inactive; the nurturing
// query below works likewise.
bool DinoIconUpdated::IsProgressEnabledOrvinet() const {
  auto* p = _progressParent.get();
  return !_trophyOrvinet || (p && p->activeSelf());
}

bool DinoIconUpdated::IsProgressEnabledNurturing() const {
  auto* p = _progressParent.get();
  return !_nurturingBadge || (p && p->activeSelf());
}

}  // namespace ca::zepho
