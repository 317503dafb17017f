#pragma once
// Reading a CMS file that the CMS downloader may still be writing: wait, a frame at a
// time, while a writer holds the file, then read it whole and parse it as JSON.
//
// The wait is bounded: a file still held after `kMaxLockWaitFrames` frames is given up
// (logged), so a stuck writer cannot hold the start-up for ever. Any failure leaves the
// result empty; so does a text that parses to JSON null.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/ui/file_helper.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class CmsJsonFile {
 public:
  static constexpr int kMaxLockWaitFrames = FileHelper::MAX_LOCK_WAIT_FRAMES;

  // The CMS file's path (the CMS folder joined with the file's name).
  static std::string PathOf(const std::string& fileName);
  static bool Exists(const std::string& fileName);
  // Fills `*result` with the parsed file, or leaves it empty.
  static engine::Routine Read(std::string fileName, std::shared_ptr<std::optional<nlohmann::json>> result);
};

}  // namespace ca::zepho
