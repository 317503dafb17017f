#pragma once
// A fresh engine with the catalogue's content: the sample data set of data/ (or assets a
// test writes itself), loaded the way the start-up loads it, with a server date of the
// test's choosing. Restart() simulates the next run of the app on the same data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/available_dino_settings.h"
#include "core/catalogue/catalogue_content.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy_database.h"
#include "core/date_text.h"
#include "core/server_date.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/prefs.h"
#include "platform/localization/scrambler.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {

inline std::filesystem::path SourceDir() {
  if (const char* env = std::getenv("KUVO_SOURCE_DIR"); env && *env) return env;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

inline std::string ReadSourceFile(const std::string& relative) {
  return engine::files::ReadAllText(SourceDir() / relative);
}

inline ca::zepho::UtcTime Date(const std::string& cmsDate) {
  auto d = ca::zepho::date_text::ParseCmsDate(cmsDate);
  if (!d) throw std::invalid_argument("bad test date " + cmsDate);
  return *d;
}

class CatalogueTest : public EngineTest {
 protected:
  static inline const std::string kSampleDinoList = "data/backend/production-kuvo-dino-list/1/kuvo-dino-list.json";

  void SetUp() override {
    EngineTest::SetUp();
    UseResources(SourceDir() / "data");
    ca::zepho::ServerDateFetch::_date = ca::zepho::kMinDate;
    ca::zepho::ServerDateFetch::_dateAcquired = false;
  }
  void TearDown() override {
    ca::zepho::ServerDateFetch::_date = ca::zepho::kMinDate;
    EngineTest::TearDown();
  }

  void UseResources(const std::filesystem::path& folder) {
    _resources = folder;
    engine::Resources::SetFolder(folder);
  }
  // A folder of the test's own assets, written with WriteAsset.
  void UseOwnResources() {
    UseResources(dataFolder() / "resources");
    std::filesystem::create_directories(_resources);
  }
  void WriteAsset(const std::string& path, const nlohmann::json& doc) {
    engine::files::WriteAllBytesAtomic(_resources / (path + ".json"), doc.dump(2));
  }

  // The released groups as the start-up builds them from a "kuvo-dino-list" text.
  static void SetAvailableGroups(const std::string& dinoListJson, ca::zepho::UtcTime serverDate) {
    auto lists = ca::zepho::AvailableDinoSettings::ParseDinoList(dinoListJson);
    ASSERT_TRUE(lists.has_value());
    ca::zepho::AvailableDinoSettings::_availableVuforiaIDs =
        ca::zepho::AvailableDinoSettings::BuildGroups(std::move(*lists), serverDate);
  }
  static void SetServerDate(ca::zepho::UtcTime date) { ca::zepho::ServerDateFetch::_date = date; }

  // Loads the catalogue named by the resources' "catalogue/catalogue.json" (or `config`),
  // as the start-up's step 7 does: series, unlock file, toys. False when a load failed.
  bool LoadCatalogue(const nlohmann::json* config = nullptr) {
    auto* startup = engine::GameObject::Create("Startup");
    _database = startup->AddComponent<ca::zepho::DinosaurDatabase>();
    startup->AddComponent<ca::zepho::ToyDatabase>();
    if (config) {
      ca::zepho::CatalogueContent::RegisterSeries(*config);
      _database->ApplyEditorFields(*config);
    } else if (!ca::zepho::CatalogueContent::Install(_database)) {
      ADD_FAILURE() << "the catalogue configuration does not load";
      return false;
    }
    _failures.clear();
    _loadFailed = false;
    bool done = false;
    auto run = [](ca::zepho::DinosaurDatabase* db, bool* failed, std::vector<std::string>* texts,
                  bool* finished) -> engine::Routine {
      co_await db->LoadDinos([failed] { *failed = true; }, [texts](const std::string& t) { texts->push_back(t); });
      *finished = true;
    };
    auto* host = engine::GameObject::Create("Loader")->AddComponent<RoutineHost>();
    host->StartCoroutine(run(_database, &_loadFailed, &_failures, &done));
    StepUntil([&] { return done || _loadFailed; }, 300);
    if (!done) return false;
    ca::zepho::ToyDatabase::LoadUnlockedToys();
    return !_loadFailed;
  }

  // The next run of the app on the same data folder: everything in memory is gone, the
  // preferences and local files stay.
  void Restart() {
    engine::PlayerPrefs::Save();
    auto date = ca::zepho::ServerDateFetch::_date;
    auto groups = ca::zepho::AvailableDinoSettings::_availableVuforiaIDs;
    engine::EngineConfig config;
    config.dataFolder = dataFolder();
    engine::Engine::Initialize(config);
    engine::Resources::SetFolder(_resources);
    ca::zepho::ServerDateFetch::_date = date;
    ca::zepho::AvailableDinoSettings::_availableVuforiaIDs = groups;
  }

  // The sample set with its released groups at `serverDate`.
  bool LoadSample(ca::zepho::UtcTime serverDate) {
    SetServerDate(serverDate);
    SetAvailableGroups(ReadSourceFile(kSampleDinoList), serverDate);
    return LoadCatalogue();
  }

  template <typename T = ca::zepho::DinosaurBase>
  static T* Asset(const std::string& path) {
    auto* a = engine::Resources::Load<T>(path);
    EXPECT_NE(a, nullptr) << path;
    return a;
  }
  template <typename T = ca::zepho::DinosaurBase>
  static T* Dino(const std::string& name, const std::string& line) {
    return Asset<T>("catalogue/dinosaurs/" + line + "/" + name);
  }

  // The plain JSON text of a local file, or "" when it is missing.
  static std::string ReadLocal(const std::filesystem::path& path) {
    auto text = engine::files::TryReadAllText(path);
    if (!text) return "";
    return engine::localization::StringScrambler::Decode(*text).value_or("<not scrambled>");
  }
  static void WriteLocal(const std::filesystem::path& path, const std::string& plain) {
    engine::files::WriteAllBytesAtomic(path, engine::localization::StringScrambler::Encode(plain));
  }

  struct RoutineHost : engine::Behaviour {};

  std::filesystem::path _resources;
  ca::zepho::DinosaurDatabase* _database = nullptr;
  std::vector<std::string> _failures;
  bool _loadFailed = false;
};

}  // namespace kuvo::testing
