#pragma once
// The engine log: levelled messages to stderr (or a test's capture).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
  LogType type;
  std::string message;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  static void Write(LogType type, std::string_view message);

  template <typename... Args>
  static void LogFormat(fmt::format_string<Args...> f, Args&&... args) {
    Log(fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogWarningFormat(fmt::format_string<Args...> f, Args&&... args) {
    LogWarning(fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogErrorFormat(fmt::format_string<Args...> f, Args&&... args) {
    LogError(fmt::format(f, std::forward<Args>(args)...));
  }

  // Messages below this level are not printed (they still reach captures).
  static void SetMinimumPrintedLevel(LogType type);
  // A listener sees every message (the app host uses it to print; tests to assert).
  static int AddListener(std::function<void(const LogEntry&)> listener);
  static void RemoveListener(int id);
};

// Records every log message while alive; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  // True when some message of `type` contains `fragment`.
  bool Contains(LogType type, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const;
  size_t Count(LogType type) const;
  void Clear() { _entries.clear(); }

 private:
  int _id;
  std::vector<LogEntry> _entries;
};

}  // namespace engine
