#include "backend/cms/cms_files.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/application.h"

namespace Zorlek::CMS {

std::filesystem::path CmsFolder() { return engine::Application::persistentDataPath() / "cms"; }

std::filesystem::path ReleasesFolder() { return CmsFolder() / "releases"; }

std::string ShortName(std::string_view channelLabel) {
  auto dash = channelLabel.find('-');
  return std::string(dash == std::string_view::npos ? channelLabel : channelLabel.substr(dash + 1));
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

std::filesystem::path PlainFilePath(const std::filesystem::path& folder, std::string_view name) {
  if (!IsPlainFileName(name))
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a plain file name");
  return folder / std::string(name);
}

}  // namespace Zorlek::CMS
