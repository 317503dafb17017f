#pragma once
// The device gallery: pictures saved into named albums. Here an album is a folder under
// "Gallery" in the app's data folder. The PNG is encoded and written on a worker thread
// (atomically: a crash mid-write leaves no partial picture) and the outcome comes back on
// the main thread.
//
// Album and file names come from translated text, so they are cleaned before they become
// paths: separators and control characters go, "." and ".." are refused, the length is
// capped; an album name with nothing left becomes DEFAULT_ALBUM. An existing picture is
// never overwritten: the new one gets " (2)", " (3)", ... before its extension.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/picture/screen_picture.h"

namespace engine {

class NativeGallery {
 public:
  static constexpr const char* FOLDER = "Gallery";
  static constexpr const char* DEFAULT_ALBUM = "Pictures";
  static constexpr std::size_t MAX_NAME_LENGTH = 120;

  struct Result {
    bool saved = false;
    std::filesystem::path path;  // where it was written (when saved)
    std::string error;
  };
  using Completion = std::function<void(const Result&)>;

  // Saves the picture as a PNG into the album. `onDone` (may be empty) runs on the main
  // thread once the picture is written or the write failed (the failure is also logged).
  static void SaveImageToGallery(render::ScreenImage image, const std::string& album, const std::string& fileName,
                                 Completion onDone = {});

  // The album's folder.
  static std::filesystem::path AlbumFolder(const std::string& album);
  // A name fit to be one path component ("" when nothing fit is left).
  static std::string CleanName(const std::string& name);
  // Waits until every save started has finished writing (their completions are then
  // queued for the main thread).
  static void WaitForPendingSaves();
};

// The current local date and time in the invariant culture's full pattern
// ("dddd, dd MMMM yyyy HH:mm:ss", e.g. "Tuesday, 26 December 2023 09:44:07").
std::string FullDateTimeNow();
std::string FullDateTime(const std::tm& local);

}  // namespace engine
