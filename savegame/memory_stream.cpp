/*
 * Keeps the bytes in one vector and a position that reads and writes share. The position stays
 * between 0 and the vector's size, and the arithmetic in Read and Write relies on that. Closing
 * sets a flag that ThrowIfClosed tests; the bytes remain.
 */
#include "savegame/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "savegame/errors.h"

namespace Tesselin::Bramblet::SaveGame {

MemoryStream::MemoryStream(std::int32_t capacity) {
  if (capacity < 0) {
    throw ArgumentOutOfRangeException("capacity", capacity, "Argument must be greater than or equal to 0.");
  }
  _buffer.reserve(static_cast<std::size_t>(capacity));
}

MemoryStream::MemoryStream(std::vector<std::uint8_t> data) : _buffer(std::move(data)) {}

// Returns fewer bytes than asked near the end and 0 at the end, without an error.
std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
  ThrowIfClosed();
  std::size_t n = std::min(buffer.size(), _buffer.size() - _position);
  if (n > 0) {
    std::memcpy(buffer.data(), _buffer.data() + _position, n);
    _position += n;
  }
  return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> data) {
  ThrowIfClosed();
  if (data.empty()) return;
  if (_position == _buffer.size()) {
    // Appending, the common case: no zero-fill before the copy.
    _buffer.insert(_buffer.end(), data.begin(), data.end());
  } else {
    // Overwrites in place and grows for what sticks out: 4 bytes at position 8 of 10 give end 12.
    const std::size_t end = _position + data.size();
    if (end > _buffer.size()) _buffer.resize(end);
    std::memcpy(_buffer.data() + _position, data.data(), data.size());
  }
  _position += data.size();
}

void MemoryStream::Reserve(std::size_t bytes) {
  ThrowIfClosed();
  _buffer.reserve(std::max(_buffer.size(), _position + bytes));
}

void MemoryStream::SetPosition(std::int64_t position) {
  ThrowIfClosed();
  if (position < 0 || position > Length()) {
    throw ArgumentOutOfRangeException("position", position, "Position must lie within the stream.");
  }
  _position = static_cast<std::size_t>(position);
}

// Works on a closed stream too. The position must return to 0 along with the emptied vector, or
// the next Read would subtract past zero.
std::vector<std::uint8_t> MemoryStream::TakeBuffer() {
  std::vector<std::uint8_t> out = std::move(_buffer);
  _buffer.clear();
  _position = 0;
  return out;
}

void MemoryStream::ThrowIfClosed() const {
  if (_closed) throw ObjectDisposedException("Cannot access a closed Stream.");
}

}  // namespace Tesselin::Bramblet::SaveGame
