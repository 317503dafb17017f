/*
 * Sends each message to stderr, if its level is high enough, and to every registered listener. One
 * mutex guards the listeners, the id counter and the print level, but neither printing nor
 * listeners run under it. LogCapture is such a listener, storing messages for later queries.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, std::function<void(const LogEntry&)>> listeners;
  int nextId = 1;
  LogType minPrinted = LogType::Warning;
};

LogState& State() {
  // Built on first use, so logging also works from the initialisers of other static objects.
  static LogState s;
  return s;
}

const char* Prefix(LogType t) {
  switch (t) {
    case LogType::Log: return "";
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
    case LogType::Exception: return "exception: ";
  }
  return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  LogEntry entry{type, std::string(message)};
  // Listeners are called from a copy after the lock is released: one that logs or removes itself
  // would otherwise lock the same non-recursive mutex again.
  std::vector<std::function<void(const LogEntry&)>> snapshot;
  bool print;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& [id, l] : s.listeners) snapshot.push_back(l);
    print = static_cast<int>(type) >= static_cast<int>(s.minPrinted);
  }
  if (print) std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
  for (auto& l : snapshot) l(entry);
}

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::SetMinimumPrintedLevel(LogType type) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.minPrinted = type;
}

int Debug::AddListener(std::function<void(const LogEntry&)> listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Ids only count up, so the id of a removed listener isn't handed to a later one.
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void Debug::RemoveListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

LogCapture::LogCapture() {
  // The listener holds this object's address, which is why a capture can't be copied and
  // unregisters itself in its destructor.
  _id = Debug::AddListener([this](const LogEntry& e) { _entries.push_back(e); });
}

LogCapture::~LogCapture() { Debug::RemoveListener(_id); }

// An empty fragment is found in every message, so it tests for the type alone.
bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  for (const auto& e : _entries)
    if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& e : _entries)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogType type) const {
  size_t n = 0;
  for (const auto& e : _entries)
    if (e.type == type) ++n;
  return n;
}

}  // namespace engine
