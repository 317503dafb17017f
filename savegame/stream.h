#pragma once
// The byte streams the envelope and the binary reader and writer work on. Streams report
// their length and position so that readers can check a length read from a file against
// the bytes that are really there before they allocate anything.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Tesselin::Bramblet::SaveGame {

class Stream {
 public:
  virtual ~Stream() = default;

  // Reads up to buffer.size() bytes; returns 0 only at the end of the data.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
  virtual void Write(std::span<const std::uint8_t> data) = 0;
  // A hint that `bytes` more are about to be written, so the stream can make room once.
  virtual void Reserve(std::size_t /*bytes*/) {}
  virtual std::int64_t Length() const = 0;
  virtual std::int64_t Position() const = 0;
  // After Close, Read and Write throw ObjectDisposedException. Closing twice is harmless.
  virtual void Close() = 0;
  virtual bool IsClosed() const = 0;

  std::int64_t Remaining() const { return Length() - Position(); }
};

}  // namespace Tesselin::Bramblet::SaveGame
