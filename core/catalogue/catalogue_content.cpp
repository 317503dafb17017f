/*
 * Connects the JSON catalogue to the engine's asset loader and to the addressable content system.
 * Install registers the asset types first, then reads the configuration and passes it on to the
 * series registration, the weekly loading and the database. The types are also registered at
 * static initialisation and after an engine reset, so they are known even where Install is not
 * called.
 */
#include "core/catalogue/catalogue_content.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/legacy_content.h"
#include "core/catalogue/toy.h"
#include "core/catalogue/world_position.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/game_list_settings.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/kit/type_name.h"
#include "games/runner/cage_data.h"
#include "platform/content/addressables.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ca::zepho {
namespace {

template <typename... T>
void Register() {
  (engine::Resources::RegisterType<T>(TypeName<T>()), ...);
}

// The asset loader forgets its types on every reset; they are registered again at once.
const bool kRegistered = [] {
  CatalogueContent::RegisterTypes();
  engine::Engine::onReset().Add([] { CatalogueContent::RegisterTypes(); });
  return true;
}();

}  // namespace

void CatalogueContent::RegisterTypes() {
  Register<DinosaurWildmere, DinosaurVantelo, DinosaurEmberfall, DinosaurOrvinet, Vehicle2022, Outpost, Serie, Paddock,
           Habitat, Diet, DinosaurPosScene, VisualFunFactsSO, WorldPosition, runner::CageData, DinoOfTheWeek,
           MissionOfTheWeek, GameListSettings>();
  Register<legacy::PaddockLegacy, legacy::SerieLegacy, legacy::DinosaurLegacy, legacy::DinosaurLegacyNoFF,
           legacy::DinosaurCageBreak, legacy::DinosaurZandrel, legacy::DinosaurSpecialCard>();
}

void CatalogueContent::RegisterSeries(const nlohmann::json& config) {
  (void)kRegistered;
  auto it = config.find("series");
  if (it == config.end() || !it->is_object()) return;
  // An entry whose path is not text is skipped, and the others still register.
  for (const auto& [guid, path] : it->items()) {
    if (!path.is_string()) continue;
    std::string assetPath = path.get<std::string>();
    // The lambda keeps its own copy of the path, because it can run after `config` and the loop
    // variables are gone.
    engine::content::Addressables::RegisterAsset<Serie>(
        guid, [assetPath](const nlohmann::json&) -> std::shared_ptr<Serie> {
          Serie* serie = engine::Resources::Load<Serie>(assetPath);
          if (!serie) return nullptr;
          // The aliasing constructor shares the ownership the object already has. A shared_ptr
          // made from the bare pointer would start a second count and delete the asset twice.
          return std::shared_ptr<Serie>(serie->shared_from_this(), serie);
        });
  }
}

void CatalogueContent::LoadWeeklyDefaults(const nlohmann::json& config) {
  auto it = config.find("weekly");
  if (it == config.end() || !it->is_array()) return;
  for (const auto& path : *it) {
    // The load itself is the purpose here; its result is looked at just to report a failure, and
    // the loop goes on with the next path.
    if (path.is_string() && !engine::Resources::LoadObject(path.get<std::string>())) {
      engine::Debug::LogError("The weekly default " + path.get<std::string>() + " does not load");
    }
  }
}

std::optional<nlohmann::json> CatalogueContent::ReadConfig() {
  auto file = engine::Resources::folder() / (CONFIG_PATH + ".json");
  auto text = engine::files::TryReadAllText(file);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const std::exception& e) {
    engine::Debug::LogError("The catalogue configuration " + file.string() + " is unreadable: " + e.what());
    return std::nullopt;
  }
}

bool CatalogueContent::Install(DinosaurDatabase* database) {
  // Comes before the read, so the types are registered even when the configuration is missing and
  // this returns false.
  RegisterTypes();
  auto config = ReadConfig();
  if (!config) return false;
  RegisterSeries(*config);
  LoadWeeklyDefaults(*config);
  if (database) database->ApplyEditorFields(*config);
  return true;
}

}  // namespace ca::zepho
