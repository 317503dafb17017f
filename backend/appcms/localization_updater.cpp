/*
 * Brings the downloaded translation table into the localisation package. UpdateLocalization starts
 * a coroutine on an object of its own; UpdateRoutine waits for the file to be free and passes it
 * to UpdateFromCSV, which can also be called directly and then does not wait for a lock.
 */
#include "backend/appcms/localization_updater.h"

#include <system_error>

#include "backend/appcms/app_environment.h"
#include "backend/appcms/vobo_cms.h"
#include "framework/ui/file_helper.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/localization/localization.h"

namespace ca::zepho {

using engine::localization::ImportMode;
using engine::localization::Localization;
using engine::localization::MissingTranslation;

void LocalizationUpdater::UpdateLocalization(bool editorSkipCMS) {
  if (editorSkipCMS) return;
  auto* object = engine::GameObject::Create("LocalizationUpdater");
  auto* updater = object->AddComponent<LocalizationUpdater>();
  engine::SceneManager::DontDestroyOnLoad(object);
  updater->StartCoroutine(updater->UpdateRoutine());
}

engine::Routine LocalizationUpdater::UpdateRoutine() {
  std::error_code ec;
  // The release record, not the table itself, decides whether there is something to import. Each
  // way out of this routine destroys the object, or it would outlive every scene.
  if (!std::filesystem::exists(VoboCMS::_releasesPath() / FILENAME, ec)) {
    engine::Object::Destroy(gameObject());
    co_return;
  }
  const std::filesystem::path file = VoboCMS::_persistentPath() / FILENAME;
  // Shared with the wait, which sets it when it stops waiting while the file is still locked.
  auto gaveUp = std::make_shared<bool>(false);
  if (FileHelper::IsLockedForReading(file)) co_await FileHelper::WaitWhileLocked(file, gaveUp);
  if (*gaveUp) {
    engine::Debug::LogWarning("The localisation file stayed locked; the texts are not updated");
    engine::Object::Destroy(gameObject());
    co_return;
  }
  UpdateFromCSV(file);
  engine::Object::Destroy(gameObject());
}

void LocalizationUpdater::UpdateFromCSV(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  try {
    std::string text = engine::files::ReadAllText(path);
    // Makes sure front() below has an element to return on a start with no sources.
    if (!Localization::HasSources()) Localization::AddSource();
    auto& source = *Localization::Sources().front();
    // Development shows a warning where a term has no translation; other environments use the
    // fallback. The environment therefore has to be parsed before this runs.
    source.missingTranslation =
        AppEnvironment::_dev() ? MissingTranslation::ShowWarning : MissingTranslation::Fallback;
    source.ImportCsv("", text, ImportMode::Replace, ',');
    // Texts already showing follow the new terms.
    Localization::LocalizeAll();
  } catch (const std::exception& e) {
    engine::Debug::LogError("Localization update from " + path.string() + " failed: " + e.what());
  }
}

}  // namespace ca::zepho
