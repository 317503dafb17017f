/*
 * Joins, splits and cleans paths as text, without touching the file system. Both "/" and the
 * platform's separator are accepted as input. Combine turns the latter into "/", while
 * GetDirectoryName leaves separators inside the folder part as they are.
 */
#include "savegame/path.h"

#include <filesystem>

namespace Tesselin::Bramblet::SaveGame::IO {

namespace {

constexpr char kPlatformSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

bool ContainsAnyOf(std::string_view text, const std::string& chars) {
  return text.find_first_of(chars) != std::string_view::npos;
}

}  // namespace

const std::string& Path::INVALID_PATH_CHARS() {
  // Built by count, because a string made from the literal "\0" would stop at the NUL and be
  // empty.
  static const std::string chars(1, '\0');
  return chars;
}

const std::string& Path::INVALID_FILE_NAME_CHARS() {
  static const std::string chars{'\0', '/'};
  return chars;
}

std::string Path::Combine(std::string_view aPath1, std::string_view aPath2) {
  std::string joined;
  if (aPath2.empty()) {
    joined = aPath1;
  } else if (aPath1.empty() || aPath2.front() == '/' || aPath2.front() == kPlatformSeparator) {
    joined = aPath2;
  } else {
    joined = aPath1;
    if (joined.back() != '/' && joined.back() != kPlatformSeparator) joined.push_back(DirectorySeparatorChar);
    joined.append(aPath2);
  }
  for (char& c : joined) {
    if (c == kPlatformSeparator) c = DirectorySeparatorChar;
  }
  return joined;
}

std::optional<std::string> Path::GetDirectoryName(std::string_view aPath) {
  // Cuts at the last separator, then strips any left at the end: "a//b" is cut to "a/" and becomes
  // "a".
  const std::size_t cut = aPath.find_last_of(PathExt::VALID_SEPARATORS());
  // A bare name such as "a" has the folder "", but an empty path has none.
  if (cut == std::string_view::npos) return aPath.empty() ? std::nullopt : std::optional<std::string>("");
  std::string_view dir = aPath.substr(0, cut);
  while (!dir.empty() && PathExt::VALID_SEPARATORS().find(dir.back()) != std::string::npos) dir.remove_suffix(1);
  if (dir.empty()) {
    // The path is a root or directly under it.
    return cut == 0 && aPath.size() == 1 ? std::nullopt : std::optional<std::string>("/");
  }
  return std::string(dir);
}

const std::string& PathExt::VALID_SEPARATORS() {
  static const std::string separators{'/', kPlatformSeparator};
  return separators;
}

bool PathExt::ContainsInvalidPathChars(std::string_view aPath) {
  return ContainsAnyOf(aPath, Path::INVALID_PATH_CHARS());
}

bool PathExt::ContainsInvalidFileNameChars(std::string_view aFile) {
  return ContainsAnyOf(aFile, Path::INVALID_FILE_NAME_CHARS());
}

// For "/a//b" the segments are "", "a", "" and "b"; the empty ones are skipped, giving "a/b/".
std::string PathExt::Sanitize(std::string_view aPath) {
  std::string out;
  std::size_t start = 0;
  while (start <= aPath.size()) {
    std::size_t end = aPath.find_first_of(PathExt::VALID_SEPARATORS(), start);
    if (end == std::string_view::npos) end = aPath.size();
    if (end > start) {
      out.append(aPath.substr(start, end - start));
      out.push_back(Path::DirectorySeparatorChar);
    }
    // Steps over the separator. After the last segment this is size + 1, which ends the loop.
    start = end + 1;
  }
  return out;
}

}  // namespace Tesselin::Bramblet::SaveGame::IO
