#pragma once
// Where CMS files live, and the names they are stored under.
//
// A channel's file and its release record are named after the release's channel label
// without everything up to its first "-". The label comes from the backend's reply, so a
// name is used only when it is a plain file name: letters, digits, ".", "_" and "-", and
// neither "." nor "..". Nothing is ever written outside the CMS folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace Zorlek::CMS {

// "cms" in the persistent data folder: the channel files and "manifest.json".
std::filesystem::path CmsFolder();
// "releases" in the CMS folder: one release record per channel.
std::filesystem::path ReleasesFolder();

// The label after its first "-"; the whole label when it has none.
std::string ShortName(std::string_view channelLabel);
bool IsPlainFileName(std::string_view name);
// `folder` joined with `name`; std::invalid_argument when `name` is not a plain file name.
std::filesystem::path PlainFilePath(const std::filesystem::path& folder, std::string_view name);

}  // namespace Zorlek::CMS
