#pragma once
// The CMS cache budget (in the preferences store) and deleting cached channel files.
#include <filesystem>
#include <string>

#include "backend/cms/cms_channel.h"

namespace Zorlek::CMS {

class CMSCacheManager {
 public:
  static inline const std::string CACHE_PREF_KEY = "CACHE_PREF_KEY";
  // The persistent data folder followed by "/cms".
  static std::filesystem::path CACHE_DIR_PATH();

  static void SetCMSCacheSize(int cachesize);
  // A first read with nothing stored stores 0.
  static int GetCMSCacheSize();

  // Deletes the CMS folder with everything in it when it holds files, then makes it again.
  static void DeleteAllChannelAssets();
  static void DeleteSingleChannelAssets(const CMSChannel& channel);
  // Deletes every file directly in the CMS folder whose name contains `channelName`. The
  // name is matched against file names only (the folders above could contain any text),
  // and an empty name deletes nothing.
  static void DeleteSingleChannelAssets(const std::string& channelName);
};

}  // namespace Zorlek::CMS
