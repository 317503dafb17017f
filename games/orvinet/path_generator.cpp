#include "games/orvinet/path_generator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/orvinet/truck_orvinet.h"
#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// The unit step of a heading of `yaw` degrees: 0 is forward (+y), positive turns to +x.
Vector2 Heading(float yaw) { return {Mathf::Sin(yaw * Mathf::Deg2Rad), Mathf::Cos(yaw * Mathf::Deg2Rad)}; }

// `v` turned by `yaw` degrees in the same sense as Heading.
Vector2 Turn(Vector2 v, float yaw) {
  float s = Mathf::Sin(yaw * Mathf::Deg2Rad), c = Mathf::Cos(yaw * Mathf::Deg2Rad);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

float FractionalPart(float v) { return v - std::floor(v); }

}  // namespace

float PathGenerator::Fraction() { return static_cast<float>(_rand->NextDouble()); }

Vector3 PathGenerator::Initialize(int seed) {
  _rand.emplace(seed);
  _pathList.clear();
  _chunks.clear();
  GenerateMainPath();
  GeneratePath();
  GeneratePathHeighmapChunks();
  GatherWorldPoints();
  return _mainPath->_worldPoints().back();
}

void PathGenerator::GenerateMainPath() {
  const float chunk = _meshSettings._estimatedChunkSize;
  _mainPath = std::make_shared<VehiclePath>(_pathStart, Vector2(0, 1), kSpacing, kResolution, chunk);
  _pathList.push_back(_mainPath);

  // Each heading is measured from forward, not from the previous step, so the path wanders
  // but always advances.
  Vector2 end = _mainPath->GetLastGenerationPoint();
  for (int i = 0; i < _numberOfAnchor; ++i) {
    float yaw = 2 * _angleLimitBtwAnchor * Fraction() - _angleLimitBtwAnchor;
    end = end + Heading(yaw) * _distanceBtwAnchor;
    _mainPath->AddSegment(end);
  }

  // The path ends just short of a chunk row's far boundary: a last anchor in the second
  // half of its row is dropped, then one straight step closes the distance.
  float y = _mainPath->GetLastGenerationPoint().y;
  float c = FractionalPart(y / chunk);
  if (c >= 0.5f) {
    _mainPath->DeleteSegment(static_cast<int>(_mainPath->_generationPoints().size()) - 1);
    y = _mainPath->GetLastGenerationPoint().y;
    c = FractionalPart(y / chunk);
  }
  float closing = chunk * (1 - c) + y * _lastPathOffset;
  if (closing >= kSpacing) _mainPath->AddSegment(_mainPath->GetLastGenerationPoint() + Vector2(0, closing));
  _mainPath->GenerateEvenlySpacedPoints();
}

void PathGenerator::GeneratePath() {
  if (_approxBranchQte <= 0) return;
  _range = Mathf::RoundToInt(static_cast<float>(_numberOfAnchor - 2 * _segmentsBeforeFirstBranch) /
                             static_cast<float>(_approxBranchQte) * 0.5f);
  int start = _rand->NextInt(_segmentsBeforeFirstBranch, _segmentsBeforeFirstBranch + _range);
  int e = _rand->NextInt(start, start + _range);
  const int limit = _numberOfAnchor - _segmentsBeforeFirstBranch;
  if (limit <= 0) return;
  int end = start + _minBranchSize < e ? e : start + _minBranchSize;
  // The first branch passes the same end test as the later ones, so that no tuning can
  // send it past the main path's last segment.
  while (end < limit) {
    GenerateSecondaryPath(start, end);
    start = _rand->NextInt(end, end + _range);
    int g = _rand->NextInt(start, start + _range);
    end = start + _minBranchSize < g ? g : start + _minBranchSize;
  }
}

void PathGenerator::GenerateSecondaryPath(int startingIndex, int endIndex) {
  const auto& main = _mainPath->_generationPoints();
  const int lastSegment = _mainPath->NumSegments() - 1;
  if (startingIndex < 0 || endIndex > lastSegment || startingIndex >= endIndex) {
    engine::Debug::LogErrorFormat("Trail: no branch from segment {} to {}, the main path has {} segments",
                                  startingIndex, endIndex, lastSegment + 1);
    return;
  }
  const Vector2 s = main[startingIndex * 3 + SEGMENT_END_ANCHOR];
  const float side = s.x - main[startingIndex * 3].x;
  const Vector2 e = main[endIndex * 3 + SEGMENT_END_ANCHOR];

  const float m = (_startingDirectionMultiplier - 1) * Fraction() + 1;
  const float x = side <= 0 ? -_startingDirection.x : _startingDirection.x;
  auto branch = std::make_shared<VehiclePath>(s, Vector2(x * m, _startingDirection.y * m), kSpacing, kResolution,
                                              _meshSettings._estimatedChunkSize);
  _pathList.push_back(branch);
  Vector2 b = branch->GetLastGenerationPoint();

  // Drift: out toward the branch's side before the middle of the span, back in after it.
  const float stop = e.y - _distanceBtwAnchor * static_cast<float>(_range) * _returnToMainBranchFraction;
  const float mid = (s.y + e.y) / 2;
  const float wide = _angleLimitBtwAnchor, narrow = _minAngleLimitBtwAnchor;
  while (b.y <= stop) {
    bool outward = (b.y < mid) == (side > 0);
    float lo = outward ? narrow : wide, hi = outward ? wide : narrow;
    float yaw = (lo + hi) * Fraction() - lo;
    b = b + Heading(yaw) * _distanceBtwAnchor;
    branch->AddSegment(b);
  }

  // Rejoin: steps straight at the main path's anchor, each turned a little.
  const float n = Vector2::Distance(e, b) / _distanceBtwAnchor - 1;
  if (n > 0) {
    const int steps = Mathf::CeilToInt(n);
    for (int i = 0; i < steps; ++i) {
      Vector2 towards = (e - b).normalized();
      b = b + Turn(towards, 40 * Fraction() - 20) * _distanceBtwAnchor;
      branch->AddSegment(b);
    }
  }
  branch->AddSegment(e);
  branch->GenerateEvenlySpacedPoints();
}

void PathGenerator::GeneratePathHeighmapChunks() {
  const float s = _meshSettings._estimatedChunkSize;
  const int n = _meshSettings._numVertsPerLine;
  const int size = n - 2;
  _chunks.clear();

  // Path points in chunk units, and the chunks they fall in.
  std::vector<Vector2> points;
  std::set<int> columns;
  float vmax = 0;
  for (const auto& path : _pathList) {
    for (const Vector2& p : path->_evenlySpacedPoints()) {
      Vector2 uv = p / s;
      points.push_back(uv);
      columns.insert(static_cast<int>(uv.x + 0.5f));
      vmax = std::max(vmax, uv.y);
    }
  }
  if (points.empty()) return;
  const int minX = *columns.begin() - PATH_CHUNK_PADDING;
  const int maxX = *columns.rbegin() + PATH_CHUNK_PADDING;
  const int maxY = Mathf::FloorToInt(vmax) + PATH_CHUNK_PADDING;

  for (int x = minX; x <= maxX; ++x)
    for (int y = -1; y <= maxY; ++y)
      _chunks.push_back(std::make_shared<PathChunk>(Vector2(static_cast<float>(x), static_cast<float>(y))));

  FloatGrid full(size * (maxX - minX + 1), size * (maxY + 1));

  for (const auto& path : _pathList) {
    path->GenerateWorldPoints(size, _meshSettings.meshScale, _meshSettings._pixelSizeOnChunk * _pointSizeInPixels,
                              _meshSettings._meshWorldSize * 0.5f);
  }

  // Windows step by size - 1 cells while the columns are offset by size per chunk of minX,
  // so the painted trail would drift from the world points (that the truck, the eggs and
  // the trail keeper use) by one cell for every chunk column minX lies beyond -2. The term
  // (minX + padding) takes the drift back out; at the usual minX = -2 it is 0 and the map
  // is the same.
  const int off = size / 2 - size * minX + (minX + PATH_CHUNK_PADDING);
  const int p = _pointSizeInPixels;
  for (const Vector2& uv : points) {
    int col = Mathf::FloorToInt(uv.x * static_cast<float>(size)) + off;
    int row = Mathf::FloorToInt(uv.y * static_cast<float>(size));
    if (full.Contains(col, row)) full(col, row) = 1;
    for (int j = col - p; j <= col + p - 1; ++j)
      for (int k = row - p; k <= row + p - 1; ++k)
        if (full.Contains(j, k)) full(j, k) = std::clamp(full(j, k) + _smoothness, 0.f, 1.f);
  }

  const Vector2 min(static_cast<float>(minX), 0.f), max(static_cast<float>(maxX), static_cast<float>(maxY));
  for (auto& chunk : _chunks) chunk->SetHeightMap(full, n, min, max);
}

void PathGenerator::GatherWorldPoints() {
  _allWorldPoints.clear();
  for (const auto& path : _pathList)
    _allWorldPoints.insert(_allWorldPoints.end(), path->_worldPoints().begin(), path->_worldPoints().end());
  if (_allWorldPoints.empty()) return;
  _min = Vector2(_allWorldPoints.front().x, _allWorldPoints.front().z);
  _max = _min;
  for (const Vector3& p : _allWorldPoints) {
    _min = Vector2(std::min(_min.x, p.x), std::min(_min.y, p.z));
    _max = Vector2(std::max(_max.x, p.x), std::max(_max.y, p.z));
  }
}

void PathGenerator::RefreshPathHeights() {
  for (const auto& path : _pathList) path->RefreshPathsHeightValue(_groundLayerMask);
  GatherWorldPoints();
  if (auto* truck = _truckOrvinet.get()) {
    truck->Initialize(_allWorldPoints, static_cast<int>(_mainPath->_worldPoints().size()) - 1);
  }
}

std::pair<Vector3, Vector3> PathGenerator::GetMainPathEndPointAndLookTarget() const {
  const auto& points = _mainPath->_worldPoints();
  return {points.back(), points[points.size() >= 3 ? points.size() - 3 : 0]};
}

std::shared_ptr<PathChunk> PathGenerator::TryGetPathChunk(Vector2 coord) const {
  for (const auto& chunk : _chunks)
    if (*chunk == coord) return chunk;
  return nullptr;
}

}  // namespace ca::zepho::orvinet
