#include "screens/legacy/collection_legacy.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/legacy_content.h"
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
  for (auto it = series.rbegin(); parent && _seriePrefab.build && it != series.rend(); ++it) {
    engine::GameObject* copy = engine::GameObject::Instantiate(_seriePrefab.name, _seriePrefab.build, parent);
    auto* section = copy ? copy->GetComponent<CollectionSerieIcon>() : nullptr;
    if (!section) continue;
    section->Init(*it, _dinoIcon, onClick);
    _seriesObj.emplace_back(section);
  }
  SetupFilters();
  // The loading window the current collection opened for the download.
  if (Window* loading = UI::GetWindow(WindowLayers::Loading)) UI::Close(loading);
  MenuHUD::UnBlock();
}

void CollectionLegacy::SetupFilters() {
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
      const bool match = asset && asset->name() == filterName;
      icon->gameObject()->SetActive(match);
      if (match) {
        ++_dinoCount;
        shown.push_back(dino);
      }
    }
    section->gameObject()->SetActive(_dinoCount != 0);
    ++_serieCount;
    _dinoCount = 0;
  }
  _serieCount = 0;
  _filteredDinos = std::move(shown);
}

}  // namespace ca::zepho::ui

namespace ca::zepho::legacy {

void LegacyDinoFilterButton::Awake() {
  _background = GetComponent<engine::ui::Image>();
  if (auto* b = _background.get()) b->SetColor({0, 0, 0, 0});
}

void LegacyDinoFilterButton::Start() {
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

const ILegacyDinoFilter* LegacyDinoFilterButton::Filter(int index) const {
  return index >= 0 && index < static_cast<int>(_dinoFilters.size()) ? _dinoFilters[static_cast<size_t>(index)]
                                                                      : nullptr;
}

void LegacyDinoFilterButton::ShowBackground(const AssetReferenceAtlasedSprite* reference) {
  engine::Ref<engine::ui::Image> background = _background;
  SpriteLoader::LoadInto(_backgroundHandle, this, reference ? *reference : _normalBackground,
                         [background](const Sprite& sprite) {
                           if (auto* b = background.get()) {
                             SpriteLoader::Show(b, sprite, false);
                             b->SetColor(engine::Color::white());
                           }
                         });
}

void LegacyDinoFilterButton::NextFilter() {
  ++_filterIndex;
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
    icon->SetColor({1, 1, 1, 0});
    engine::Ref<engine::ui::Image> target(icon);
    SpriteLoader::LoadInto(_iconHandle, this, filter->GetSprite(), [target](const Sprite& sprite) {
      if (auto* i = target.get()) {
        SpriteLoader::Show(i, sprite);
        i->SetColor(engine::Color::white());
      }
    });
  }
  if (auto* text = _allText.get()) text->gameObject()->SetActive(false);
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
  SpriteLoader::Release(_iconHandle);
  SpriteLoader::Release(_backgroundHandle);
}

}  // namespace ca::zepho::legacy
