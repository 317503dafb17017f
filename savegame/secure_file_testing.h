#pragma once
// For tests only: replaces the writer's random IV source, so that a written envelope can be
// compared with a golden file. Production code never includes this header.
#include <cstdint>
#include <functional>
#include <span>

namespace Tesselin::Bramblet::SaveGame::Security {

using IvSource = std::function<void(std::span<std::uint8_t> iv)>;

// While alive, every IV the envelope writer draws comes from `source`; the previous source
// is restored on destruction. Not thread-safe: tests set it around single-threaded writes.
class ScopedIvSource {
 public:
  explicit ScopedIvSource(IvSource source);
  ~ScopedIvSource();
  ScopedIvSource(const ScopedIvSource&) = delete;
  ScopedIvSource& operator=(const ScopedIvSource&) = delete;

 private:
  IvSource _previous;
};

}  // namespace Tesselin::Bramblet::SaveGame::Security
