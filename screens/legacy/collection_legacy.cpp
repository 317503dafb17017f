/*
 * Builds one section per legacy series and narrows them by paddock or series when the filter
 * button is tapped. The button owns the cycle position and calls SetupFilters for everything or
 * NextFilter for one asset name; both switch icons and sections on or off and rebuild
 * _filteredDinos in section order. The button's pictures go through a table shared by all filter
 * buttons, where each holder is counted so that a loaded picture can be shown again without
 * waiting.
 */
#include "screens/legacy/collection_legacy.h"

#include <map>
#include <optional>

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/legacy_content.h"
#include "framework/kit/service_state.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

void CollectionLegacy::Init(const std::any& /*parameter*/) {
  engine::Transform* parent = _parent.get();
  const auto& series = DinosaurDatabase::_legacySeries;
  engine::Ref<CollectionLegacy> self(this);
  DinoIconBase::Callback onClick = [self](DinosaurBase* dino) {
    if (auto* c = self.get()) c->OnClick(dino);
  };
  // Walks the list backwards, so the last series is created first. Without a parent or section
  // template no section is made, but the loading window is still closed and the menu unblocked
  // below.
  for (auto it = series.rbegin(); parent && _seriePrefab.build && it != series.rend(); ++it) {
    engine::GameObject* copy = engine::GameObject::Instantiate(_seriePrefab.name, _seriePrefab.build, parent);
    auto* section = copy ? copy->GetComponent<CollectionSerieIcon>() : nullptr;
    if (!section) continue;
    section->Init(*it, _dinoIcon, onClick);
    _seriesObj.emplace_back(section);
  }
  // Runs after the loop because it collects the dinosaurs from the sections just added.
  SetupFilters();
  // The loading window the current collection opened for the download.
  if (Window* loading = UI::GetWindow(WindowLayers::Loading)) UI::Close(loading);
  MenuHUD::UnBlock();
}

void CollectionLegacy::SetupFilters() {
  // Rebuilt from the start, so calling this again does not list a dinosaur twice.
  _filteredDinos.clear();
  for (auto& ref : _seriesObj) {
    CollectionSerieIcon* section = ref.get();
    if (!section) continue;
    section->gameObject()->SetActive(true);
    for (auto& icon : section->_dinos()) {
      if (!icon) continue;
      icon->gameObject()->SetActive(true);
      _filteredDinos.push_back(icon->_dino());
    }
  }
}

void CollectionLegacy::NextFilter(const std::string& filterName, bool isPaddocks) {
  _dinoCount = 0;
  std::vector<DinosaurBase*> shown;
  for (auto& ref : _seriesObj) {
    CollectionSerieIcon* section = ref.get();
    if (!section) continue;
    for (auto& icon : section->_dinos()) {
      if (!icon) continue;
      DinosaurBase* dino = icon->_dino();
      const engine::Object* asset = nullptr;
      if (dino) asset = isPaddocks ? static_cast<const engine::Object*>(dino->_paddock())
                                   : static_cast<const engine::Object*>(dino->_serie());
      // An icon without a dinosaur, or whose dinosaur lacks the paddock or series asked for, has
      // no asset and is hidden.
      const bool match = asset && asset->name() == filterName;
      icon->gameObject()->SetActive(match);
      if (match) {
        ++_dinoCount;
        shown.push_back(dino);
      }
    }
    // The count covers this section alone, as it is reset at the end of each pass: 2 matches keep
    // a section visible, and the next one starts again from 0.
    section->gameObject()->SetActive(_dinoCount != 0);
    ++_serieCount;
    _dinoCount = 0;
  }
  _serieCount = 0;
  // Replaced only after all sections were walked, so the list matches the icons left visible.
  _filteredDinos = std::move(shown);
}

}  // namespace ca::zepho::ui

namespace ca::zepho::legacy {

namespace {

// The filter pictures that filter buttons hold loaded, by reference, with their number of
// holders: a picture held already shows at once, fully opaque, in a button that asks for it.
struct HeldPictures {
  struct Entry {
    Sprite sprite;
    int holders = 0;
  };
  std::map<std::string, Entry> byKey;
};
// Declared ahead because Held passes its address while its body calls Held.
void ResetHeld();
HeldPictures& Held() { return ServiceState<HeldPictures>(&ResetHeld); }
void ResetHeld() { Held() = HeldPictures{}; }

// Includes the sprite's name, so two sprites of one atlas get separate entries.
std::string PictureKey(const AssetReferenceAtlasedSprite& r) { return r.RuntimeKey() + "/" + r.SubObjectName(); }

// The pointer leads into the table and is valid only until that entry is erased, so a caller that
// goes on to Unhold must copy the sprite first.
const Sprite* HeldPicture(const std::string& key) {
  auto it = Held().byKey.find(key);
  return it == Held().byKey.end() ? nullptr : &it->second.sprite;
}

// Adds one holder and notes the key in `held`. A key already in `held` must be given up with
// Unhold first, or its count would never come down.
void Hold(std::string& held, const std::string& key, const Sprite& sprite) {
  auto& e = Held().byKey[key];
  e.sprite = sprite;
  ++e.holders;
  held = key;
}

void Unhold(std::string& held) {
  if (held.empty()) return;
  auto it = Held().byKey.find(held);
  // The entry goes with its last holder: with two buttons on a picture, the first Unhold leaves 1
  // and the second erases it. Clearing `held` makes a repeated call do nothing.
  if (it != Held().byKey.end() && --it->second.holders <= 0) Held().byKey.erase(it);
  held.clear();
}

}  // namespace

void LegacyDinoFilterButton::Awake() {
  _background = GetComponent<engine::ui::Image>();
  // Fully transparent until ShowPicture has a sprite and sets the colour to white.
  if (auto* b = _background.get()) b->SetColor({0, 0, 0, 0});
}

void LegacyDinoFilterButton::Start() {
  // Paddocks go in before series, which fixes the order of the taps. Empty references are left
  // out, so they take no step in the cycle.
  _dinoFilters.clear();
  for (auto& p : _paddocks)
    if (auto* paddock = p.get()) _dinoFilters.push_back(paddock);
  for (auto& s : _series)
    if (auto* serie = s.get()) _dinoFilters.push_back(serie);
  _allText = GetComponentInChildren<engine::ui::Text>(true);
  _legacyCollection = GetComponentInParent<ui::CollectionLegacy>(true);
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddScoped(this, [this] { NextFilter(); });
  ShowBackground(nullptr);
  if (auto* text = _allText.get()) text->gameObject()->SetActive(true);
  if (auto* icon = _serieIcon.get()) icon->gameObject()->SetActive(false);
}

// Null for an index outside the list, including -1, which stands for all dinosaurs.
const ILegacyDinoFilter* LegacyDinoFilterButton::Filter(int index) const {
  return index >= 0 && index < static_cast<int>(_dinoFilters.size()) ? _dinoFilters[static_cast<size_t>(index)]
                                                                      : nullptr;
}

void LegacyDinoFilterButton::ShowBackground(const AssetReferenceAtlasedSprite* reference) {
  ShowPicture(_backgroundHandle, _backgroundHeld, _background.get(), reference ? *reference : _normalBackground, false);
}

void LegacyDinoFilterButton::ShowPicture(SpriteHandle& slot, std::string& held, engine::ui::Image* image,
                                         const AssetReferenceAtlasedSprite& reference, bool preserveAspect) {
  const std::string key = PictureKey(reference);
  std::optional<Sprite> loaded;
  // Copied before Unhold, which may erase the entry if this button was its last holder.
  if (const Sprite* s = HeldPicture(key)) loaded = *s;
  Unhold(held);
  engine::Ref<engine::ui::Image> target(image);
  auto show = [target, preserveAspect](const Sprite& sprite) {
    if (auto* i = target.get()) {
      SpriteLoader::Show(i, sprite, preserveAspect);
      i->SetColor(engine::Color::white());
    }
  };
  if (loaded) show(*loaded);
  // The load that keeps the picture for this button, whether it showed already or not.
  std::string* slotKey = &held;
  // The picture counts as held only once its load has ended. `held` must be a member of this
  // button, because the callback writes to it later through the pointer.
  SpriteLoader::LoadInto(slot, this, reference, [show, key, slotKey](const Sprite& sprite) {
    Hold(*slotKey, key, sprite);
    show(sprite);
  });
}

void LegacyDinoFilterButton::NextFilter() {
  ++_filterIndex;
  // With two paddocks and one series, taps give 0, 1, 2 and then -1. With no filters, 0 is already
  // past the end, so each tap shows everything.
  if (_filterIndex >= static_cast<int>(_dinoFilters.size())) _filterIndex = -1;
  ui::CollectionLegacy* collection = _legacyCollection.get();
  const ILegacyDinoFilter* filter = Filter(_filterIndex);
  if (!filter) {
    _filterIndex = -1;
    if (auto* icon = _serieIcon.get()) icon->gameObject()->SetActive(false);
    if (auto* text = _allText.get()) text->gameObject()->SetActive(true);
    if (collection) collection->SetupFilters();
    ShowBackground(nullptr);
    return;
  }
  if (auto* icon = _serieIcon.get()) {
    icon->gameObject()->SetActive(true);
    // Transparent until its picture is there, unless a button holds it loaded already.
    icon->SetColor({1, 1, 1, 0});
    // Comes after the icon was made transparent, since a held picture turns it white at once and
    // the other order would hide it again.
    ShowPicture(_iconHandle, _iconHeld, icon, filter->GetSprite(), true);
  }
  if (auto* text = _allText.get()) text->gameObject()->SetActive(false);
  // Tells NextFilter which asset's name to compare: the dinosaur's paddock or its series.
  const bool isPaddock = dynamic_cast<const PaddockBase*>(filter) != nullptr;
  if (collection) collection->NextFilter(filter->GetName(), isPaddock);
  if (const AssetReferenceSprite* own = filter->GetBackgroundIcon(); own && own->RuntimeKeyIsValid()) {
    const AssetReferenceAtlasedSprite atlased = SpriteLoader::AsAtlased(*own);
    ShowBackground(&atlased);
  } else {
    ShowBackground(nullptr);
  }
}

void LegacyDinoFilterButton::OnDestroy() {
  // The table entries are given up before the loads, so no other button can pick up a picture on
  // the strength of a load this one has already released.
  Unhold(_iconHeld);
  Unhold(_backgroundHeld);
  SpriteLoader::Release(_iconHandle);
  SpriteLoader::Release(_backgroundHandle);
}

}  // namespace ca::zepho::legacy
