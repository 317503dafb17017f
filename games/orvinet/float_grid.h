#pragma once
// A rectangular grid of floats indexed (x, y), zero-filled: the trail map, its windows, the
// noise and height maps and the obstacle grid.
#include <cstddef>
#include <vector>

namespace ca::zepho::orvinet {

class FloatGrid {
 public:
  FloatGrid() = default;
  FloatGrid(int width, int height) : _width(width), _height(height), _values(static_cast<std::size_t>(width) * height) {}

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _values.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
  float& operator()(int x, int y) { return _values[static_cast<std::size_t>(y) * _width + x]; }
  float operator()(int x, int y) const { return _values[static_cast<std::size_t>(y) * _width + x]; }
  const std::vector<float>& values() const { return _values; }
  friend bool operator==(const FloatGrid&, const FloatGrid&) = default;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<float> _values;
};

}  // namespace ca::zepho::orvinet
