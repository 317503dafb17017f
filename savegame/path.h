#pragma once
// Path helpers of the save-file library. Paths use "/" whatever the platform.
#include <optional>
#include <string>
#include <string_view>

namespace Tesselin::Bramblet::SaveGame::IO {

class Path {
 public:
  static constexpr char DirectorySeparatorChar = '/';

  // The platform's characters that may not appear in a path, and in a file name
  // (here NUL, and NUL and "/").
  static const std::string& INVALID_PATH_CHARS();
  static const std::string& INVALID_FILE_NAME_CHARS();
  static const std::string& GetInvalidPathChars() { return INVALID_PATH_CHARS(); }
  static const std::string& GetInvalidFileNameChars() { return INVALID_FILE_NAME_CHARS(); }

  // Joins two parts: the other part when one is empty, the second alone when it is absolute,
  // otherwise one separator between them unless the first already ends with one.
  static std::string Combine(std::string_view aPath1, std::string_view aPath2);
  // The folder part of a path: "" when it has none, nothing for a root.
  static std::optional<std::string> GetDirectoryName(std::string_view aPath);
};

class PathExt {
 public:
  // "/" and the platform's directory separator.
  static const std::string& VALID_SEPARATORS();

  static bool ContainsInvalidPathChars(std::string_view aPath);
  static bool ContainsInvalidFileNameChars(std::string_view aFile);
  // A relative sub path: the non-empty segments joined by "/", each followed by one "/";
  // the empty string when there are none. "a", "/a/", "a//" all give "a/".
  static std::string Sanitize(std::string_view aPath);
};

}  // namespace Tesselin::Bramblet::SaveGame::IO
