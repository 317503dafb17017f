#include "backend/update/file_finder.h"

#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/files.h"

namespace Zorlek {

std::optional<std::string> FileFinder::FindInStreamingAssets(const std::string& fileName) {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return std::nullopt;
  std::filesystem::path target;
  std::filesystem::path source;
  try {
    // The name becomes a path under both folders, so it may not climb out of them.
    target = engine::files::SafeJoin(engine::Application::persistentDataPath(), fileName);
    source = engine::files::SafeJoin(engine::Application::streamingAssetsPath(), fileName);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  std::error_code ec;
  bool expansionInstall = engine::Application::persistentDataPath().string().find(".obb") != std::string::npos;
  if (!(expansionInstall && std::filesystem::exists(target, ec))) {
    try {
      engine::files::WriteAllBytesAtomic(target, engine::files::ReadAllBytes(source));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (!target.empty() && std::filesystem::exists(target, ec)) return target.string();
  return std::nullopt;
}

}  // namespace Zorlek
