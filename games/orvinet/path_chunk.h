#pragma once
// One terrain chunk's window of the trail map: the n x n trail values (1 on the trail's centre
// line, fading beside it) that the chunk's terrain sinks and its obstacle placement keeps
// clear, and a small red texture of the window for the terrain material when it holds any
// trail.
//
// Windows are written once on the main thread before any terrain exists and only read after
// that, from the terrain workers too.
#include <cstddef>
#include <memory>

#include "games/orvinet/float_grid.h"
#include "platform/engine/maths.h"
#include "platform/texture/texture2d.h"

namespace ca::zepho::orvinet {

class PathChunk {
 public:
  // Chunks added around the trail on every side.
  static constexpr int PATH_CHUNK_PADDING = 2;

  explicit PathChunk(engine::Vector2 coord) : _coord(coord) {}

  // Cuts this chunk's window out of the full trail map, whose columns start at chunk min.x
  // and whose rows start at chunk row 0; a chunk outside [min, max] keeps an empty window.
  void GenerateChunkPathMap(const FloatGrid& fullPathMap, int numVertsPerLine, engine::Vector2 min,
                            engine::Vector2 max);
  // Makes the texture of the window, or none when no cell holds trail.
  void GeneratePathMap();
  void SetHeightMap(const FloatGrid& fullPathMap, int numVertsPerLine, engine::Vector2 min, engine::Vector2 max);

  engine::Vector2 _coordinates() const { return _coord; }
  const FloatGrid& _chunkPathMap() const { return _window; }
  std::shared_ptr<engine::Texture2D> _texture() const { return _trailTexture; }

  friend bool operator==(const PathChunk& a, const PathChunk& b) { return a._coord == b._coord; }
  friend bool operator==(const PathChunk& a, engine::Vector2 coord) { return a._coord == coord; }
  std::size_t GetHashCode() const;

 private:
  engine::Vector2 _coord;
  FloatGrid _window;
  std::shared_ptr<engine::Texture2D> _trailTexture;
};

}  // namespace ca::zepho::orvinet
