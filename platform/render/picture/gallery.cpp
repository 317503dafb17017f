/*
 * Saves pictures as PNG files, each on its own worker thread, and spells out dates in English.
 * SaveImageToGallery cleans the names on the calling thread; the worker then encodes, picks a
 * path, writes, and posts the outcome to the main thread. Started threads stay in one list behind
 * a lock until WaitForPendingSaves or the end of the process joins them.
 */
#include "platform/render/picture/gallery.h"

#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Workers {
  std::mutex lock;
  std::vector<std::thread> threads;
  // Destroying a std::thread that is still joinable ends the program, so saves in progress are
  // waited for here.
  ~Workers() {
    for (auto& t : threads)
      if (t.joinable()) t.join();
  }
};

Workers& Pool() {
  static Workers workers;
  return workers;
}

// The first free name in the folder: the name itself, else "stem (2).ext", "stem (3).ext" ...
fs::path FreePath(const fs::path& folder, const std::string& fileName) {
  fs::path candidate = folder / fileName;
  std::error_code ec;
  fs::path stem = fs::path(fileName).stem(), ext = fs::path(fileName).extension();
  for (int n = 2; fs::exists(candidate, ec); ++n) candidate = folder / (stem.string() + " (" + std::to_string(n) + ")" + ext.string());
  return candidate;
}

}  // namespace

std::string NativeGallery::CleanName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) continue;
    out.push_back(static_cast<char>(c));
  }
  auto first = out.find_first_not_of(' ');
  auto last = out.find_last_not_of(' ');
  out = first == std::string::npos ? "" : out.substr(first, last - first + 1);
  if (out.size() > MAX_NAME_LENGTH) {
    out.resize(MAX_NAME_LENGTH);
    // Do not leave half a UTF-8 character at the end.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    // The loop above took off the trailing continuation bytes; this takes their lead byte. A
    // multi-byte character at the cut therefore goes whole, even if all its bytes had fitted.
    if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) out.pop_back();
  }
  // Checked last because the cleaning itself can produce these names: "./." loses its separator
  // and becomes "..".
  if (out == "." || out == "..") return "";
  return out;
}

fs::path NativeGallery::AlbumFolder(const std::string& album) {
  std::string clean = CleanName(album);
  // Without separators the album stays a single folder below FOLDER: "../x" becomes "..x".
  return Application::persistentDataPath() / FOLDER / (clean.empty() ? DEFAULT_ALBUM : clean);
}

void NativeGallery::SaveImageToGallery(render::ScreenImage image, const std::string& album,
                                       const std::string& fileName, Completion onDone) {
  fs::path folder = AlbumFolder(album);
  std::string name = CleanName(fileName);
  if (name.empty()) name = "Picture.png";
  auto work = [image = std::move(image), folder, name, onDone = std::move(onDone)]() mutable {
    Result result;
    try {
      std::string png = image.EncodeToPNG();
      if (png.empty()) throw std::runtime_error("the picture could not be encoded");
      fs::create_directories(folder);
      result.path = FreePath(folder, name);
      files::WriteAllBytesAtomic(result.path, png);
      result.saved = true;
    } catch (const std::exception& e) {
      // An exception leaving the thread function would end the program, so a failure travels as
      // text in the result. The path may already be set when the write fails, hence the clear.
      result.error = e.what();
      result.path.clear();
    }
    MainThread::Post([result, onDone] {
      if (!result.saved) Debug::LogError("The picture could not be saved in the gallery: " + result.error);
      if (onDone) onDone(result);
    });
  };
  std::lock_guard guard(Pool().lock);
  Pool().threads.emplace_back(std::move(work));
}

void NativeGallery::WaitForPendingSaves() {
  // The list is swapped out under the lock and joined outside it, so other threads can start saves
  // meanwhile; those are not waited for by this call.
  std::vector<std::thread> running;
  {
    std::lock_guard guard(Pool().lock);
    running.swap(Pool().threads);
  }
  for (auto& t : running)
    if (t.joinable()) t.join();
}

std::string FullDateTime(const std::tm& t) {
  static constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // tm_year counts from 1900, so 123 prints as 2023. The double remainder keeps the table index in
  // range for negative values too: weekday -1 gives 6, Saturday.
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02}", kDays[(t.tm_wday % 7 + 7) % 7], t.tm_mday,
                     kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string FullDateTimeNow() {
  std::time_t now = std::time(nullptr);
  // localtime_r fills this local struct instead of a buffer shared between threads.
  std::tm local{};
  localtime_r(&now, &local);
  return FullDateTime(local);
}

}  // namespace engine
