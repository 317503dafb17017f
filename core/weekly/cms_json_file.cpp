/*
 * Finds CMS files by name and reads them as JSON in a coroutine whose outcome reaches the caller
 * through a shared optional.
 */
#include "core/weekly/cms_json_file.h"

#include <filesystem>

#include "backend/cms/cms_files.h"
#include "framework/ui/file_helper.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace ca::zepho {

std::string CmsJsonFile::PathOf(const std::string& fileName) { return (Zorlek::CMS::CmsFolder() / fileName).string(); }

bool CmsJsonFile::Exists(const std::string& fileName) {
  // With the error code, a file system failure counts as absent instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

engine::Routine CmsJsonFile::Read(std::string fileName, std::shared_ptr<std::optional<nlohmann::json>> result) {
  // Emptied first, so every early exit leaves no stale document behind.
  result->reset();
  const std::string path = PathOf(fileName);
  auto gaveUp = std::make_shared<bool>(false);
  if (FileHelper::IsLockedForReading(path)) co_await FileHelper::WaitWhileLocked(path, gaveUp);
  if (*gaveUp) {
    engine::Debug::LogWarning("The CMS file " + fileName + " stayed locked; it is not read");
    co_return;
  }
  auto text = engine::files::TryReadAllText(path);
  if (!text) co_return;
  try {
    auto doc = nlohmann::json::parse(*text);
    // A stored null would make the optional look filled to callers, which test only that.
    if (!doc.is_null()) *result = std::move(doc);
  } catch (const std::exception&) {
    // An unreadable CMS file keeps the authored data; the next fetch replaces it.
  }
}

}  // namespace ca::zepho
