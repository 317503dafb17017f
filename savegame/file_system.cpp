#include "savegame/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Tesselin::Bramblet::SaveGame::IO {

namespace fs = std::filesystem;

bool File::Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

void File::Delete(const std::string& path) {
  // unlink, not remove: a folder of the same name is never taken for the file.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw fs::filesystem_error("delete", path, std::error_code(errno, std::generic_category()));
  }
}

void File::Move(const std::string& sourceFileName, const std::string& destFileName) {
  if (::renameat2(AT_FDCWD, sourceFileName.c_str(), AT_FDCWD, destFileName.c_str(), RENAME_NOREPLACE) == 0) return;
  int err = errno;
  if (err == EINVAL || err == ENOSYS) {
    // A file system without no-replace renames: a hard link refuses an existing target too.
    if (::link(sourceFileName.c_str(), destFileName.c_str()) == 0) {
      ::unlink(sourceFileName.c_str());
      return;
    }
    err = errno;
  }
  throw fs::filesystem_error("move", sourceFileName, destFileName, std::error_code(err, std::generic_category()));
}

bool Directory::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void Directory::CreateDirectory(const std::string& path) { fs::create_directories(path); }

}  // namespace Tesselin::Bramblet::SaveGame::IO
