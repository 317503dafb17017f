#include "backend/cms/cms_cache_manager.h"

#include <fmt/format.h>

#include "backend/cms/cms_files.h"
#include "backend/update/log.h"
#include "platform/engine/prefs.h"

namespace Zorlek::CMS {

namespace fs = std::filesystem;

fs::path CMSCacheManager::CACHE_DIR_PATH() { return CmsFolder(); }

void CMSCacheManager::SetCMSCacheSize(int cachesize) { engine::PlayerPrefs::SetInt(CACHE_PREF_KEY, cachesize); }

int CMSCacheManager::GetCMSCacheSize() {
  if (!engine::PlayerPrefs::HasKey(CACHE_PREF_KEY)) engine::PlayerPrefs::SetInt(CACHE_PREF_KEY, 0);
  return engine::PlayerPrefs::GetInt(CACHE_PREF_KEY);
}

void CMSCacheManager::DeleteAllChannelAssets() {
  fs::path folder = CACHE_DIR_PATH();
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    bool hasFiles = false;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file(ec)) hasFiles = true;
    if (!hasFiles) {
      Log::Print("Directory Empty. Nothing to delete.");
      return;
    }
    fs::remove_all(folder, ec);
    Log::Print(">>> All assets are Deleted successfully.");
  }
  fs::create_directories(folder, ec);
}

void CMSCacheManager::DeleteSingleChannelAssets(const CMSChannel& channel) {
  DeleteSingleChannelAssets(channel.filename.value_or(""));
}

void CMSCacheManager::DeleteSingleChannelAssets(const std::string& channelName) {
  fs::path folder = CACHE_DIR_PATH();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Print(fmt::format("Directory does not exist. Cannot delete {0} assets.", channelName));
    return;
  }
  if (channelName.empty()) return;
  std::vector<fs::path> doomed;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().filename().string().find(channelName) != std::string::npos)
      doomed.push_back(entry.path());
  for (const auto& file : doomed) fs::remove(file, ec);
}

}  // namespace Zorlek::CMS
