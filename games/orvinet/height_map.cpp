/*
 * Takes over a grid of heights and lowers it along the trail. Both grids must have the same size,
 * since cells are paired by index; errors are passed to the main thread for logging.
 */
#include "games/orvinet/height_map.h"

#include <string>

#include "games/orvinet/path_chunk.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

namespace {

// The log belongs to the main thread; a worker hands its message over.
void LogErrorFromAnyThread(std::string message) {
  if (engine::MainThread::IsMainThread()) {
    engine::Debug::LogError(message);
  } else {
    // The message is moved into the task because it runs after this function may have returned.
    engine::MainThread::Post([message = std::move(message)] { engine::Debug::LogError(message); });
  }
}

}  // namespace

HeightMap::HeightMap(FloatGrid topologyValues, const PathChunk* pathDeformationArray, float pathDeformationFactor)
    : _heights(std::move(topologyValues)) {
  if (!pathDeformationArray) return;
  const FloatGrid& window = pathDeformationArray->_chunkPathMap();
  if (window.width() != _heights.width() || window.height() != _heights.height()) {
    LogErrorFromAnyThread(kSizeMismatch);
    _heights = FloatGrid(_heights.width(), _heights.height());
    return;
  }
  // A height of 5 with a window value of 0.5 and a factor of 4 becomes 3; a window value of 0
  // leaves the height unchanged.
  for (int x = 0; x < _heights.width(); ++x)
    for (int y = 0; y < _heights.height(); ++y) _heights(x, y) -= window(x, y) * pathDeformationFactor;
}

}  // namespace ca::zepho::orvinet
