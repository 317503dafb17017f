#pragma once
// Thin forwarders to the file system. Failures raise std::filesystem::filesystem_error or
// std::system_error, which the library passes through unchanged.
#include <string>

namespace Tesselin::Bramblet::SaveGame::IO {

class File {
 public:
  // True for an existing regular file.
  static bool Exists(const std::string& path);
  // Removes the file; no effect when there is none.
  static void Delete(const std::string& path);
  // Moves a file. Unlike a plain rename it fails, and changes nothing, when the target
  // already exists or its folder is missing.
  static void Move(const std::string& sourceFileName, const std::string& destFileName);
};

class Directory {
 public:
  static bool Exists(const std::string& path);
  // Creates the folder and any missing parents.
  static void CreateDirectory(const std::string& path);
};

}  // namespace Tesselin::Bramblet::SaveGame::IO
