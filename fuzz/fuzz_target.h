#pragma once
// What every libFuzzer target here shares: the input as text, and the rule that a parser's
// own documented rejection (an exception derived from std::exception) is an answer, not a
// finding. A crash, a sanitizer report or any other exception is.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace kuvo::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Parses JSON the way the app's readers do; none when it is not JSON.
inline std::optional<nlohmann::json> Json(std::string_view text) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

template <typename F>
void Rejected(F&& parse) {
  try {
    parse();
  } catch (const std::exception&) {
  }
}

// Puts an input where a reader looks for its file. A plain write: the app's atomic one syncs
// the disk twice, which would be most of what a run measures, and a loaded machine's disk
// can stall a single input past the time-out.
inline void PutFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A fresh engine over a scratch data folder in the working directory, for readers of files
// the app keeps; log lines are not printed.
inline void StartEngine(const char* name) {
  engine::Debug::SetMinimumPrintedLevel(engine::LogType::Exception);
  std::filesystem::path folder = std::filesystem::current_path() / (std::string("fuzz-data-") + name);
  std::filesystem::create_directories(folder);
  engine::Engine::Initialize({folder, {}});
}

}  // namespace kuvo::fuzz
