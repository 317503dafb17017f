#pragma once
// A growable in-memory stream. Payloads and envelopes are built and read whole in memory;
// the bytes stay readable through Buffer() and ToArray() after the stream is closed.
#include <cstdint>
#include <vector>

#include "savegame/stream.h"

namespace Tesselin::Bramblet::SaveGame {

class MemoryStream final : public Stream {
 public:
  // An empty stream for writing with room for `capacity` bytes (negative: argument error).
  explicit MemoryStream(std::int32_t capacity = 0);
  // A stream over `data`, positioned at its start.
  explicit MemoryStream(std::vector<std::uint8_t> data);

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  void Write(std::span<const std::uint8_t> data) override;
  void Reserve(std::size_t bytes) override;
  std::int64_t Length() const override { return static_cast<std::int64_t>(_buffer.size()); }
  std::int64_t Position() const override { return static_cast<std::int64_t>(_position); }
  void Close() override { _closed = true; }
  bool IsClosed() const override { return _closed; }

  // Moves the position; throws ArgumentOutOfRangeException outside 0..Length().
  void SetPosition(std::int64_t position);
  std::size_t Capacity() const { return _buffer.capacity(); }
  const std::vector<std::uint8_t>& Buffer() const { return _buffer; }
  std::vector<std::uint8_t> ToArray() const { return _buffer; }
  // Hands the bytes over without a copy; the stream is empty afterwards.
  std::vector<std::uint8_t> TakeBuffer();

 private:
  void ThrowIfClosed() const;

  std::vector<std::uint8_t> _buffer;
  std::size_t _position = 0;
  bool _closed = false;
};

}  // namespace Tesselin::Bramblet::SaveGame
