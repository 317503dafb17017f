#pragma once
// Road content between the chunks: obstacle patterns with their token variants, the token
// spawners that lay tokens along splines, the token bridges laid between two patterns, and
// the random choice of one obstacle among several.
//
// Lanes lie at x = -2, 0 and +2 in a piece's own frame. Spline points and the tokens laid
// on them are in the frame of the object carrying the spline, so tokens travel with their
// piece. A pattern may be laid mirrored (left and right swapped) and picks one of its token
// variants at random each time; mirroring lasts until the pattern is freed.
//
// A spline with fewer than two points is a content error: it is logged and lays nothing.
#include <functional>
#include <string>
#include <vector>

#include "games/runner/path.h"
#include "platform/engine/object.h"
#include "platform/spline/spline.h"

namespace ca::zepho {
class Obstacle;
}

namespace ca::zepho::runner {

class Collectible;
class CollectibleController;
class PlayerController;

// Lays tokens along the spline on its own object; the base lays nothing.
class CollectibleSpawner : public engine::Behaviour {
 public:
  bool _canSwap = true;

  void Init(bool swap, CollectibleController* collectibleController);
  // Points at x exactly -2 move to 2 and the reverse; the spline is rebuilt at once.
  void MirrorSpline();
  virtual void Spawn() {}
  // Every token it laid goes back to its pool.
  void OnCollectibleRelease();

  engine::spline::Spline* _spline() const { return _splineRef.get(); }
  const std::vector<engine::Ref<Collectible>>& _laid() const { return _tokens; }

 protected:
  // Lays tokens at fractions step, 2 step, ... (from 0 when `fromZero`) accumulated in
  // single precision while at most 1 (`inclusive`) or below 1.
  void LayAlong(float step, bool fromZero, bool inclusive);

  engine::Ref<CollectibleController> _collectibleController;
  engine::Ref<engine::spline::Spline> _splineRef;
  std::vector<engine::Ref<Collectible>> _tokens;
};

class BezierSpawner : public CollectibleSpawner {
 public:
  float _ratio = 0.25f;
  void Spawn() override;
};

class LinearSpawner : public CollectibleSpawner {
 public:
  float _collectiblesCount = 10.f;
  void Spawn() override;
};

class Pattern : public Path {
 public:
  // One token variant.
  struct CollectiblePattern {
    std::string _patternName;
    float _firstPointLane = 0;
    float _lastPointLane = 0;
    std::vector<engine::Ref<CollectibleSpawner>> _patterns;
  };

  std::vector<engine::Ref<Obstacle>> _left;
  std::vector<engine::Ref<Obstacle>> _right;
  std::vector<CollectiblePattern> _collectiblePatterns;

  void Awake() override;
  // Lays the pattern: mirrored or not, a token variant drawn, its tokens laid.
  void Init(PathCallback callback, CollectibleController* collectibleController);
  void Mirror(bool swap, const std::vector<engine::Ref<Obstacle>>& model);
  void MirrorPoints();
  static float SetMirrorLane(float currentLane);
  // Moves the pattern so that its entry lies at `pos`.
  void SetPos(const engine::Vector3& pos);
  void Free() override;

  // The groups whose own object is active, written into `out` (kept storage).
  void ActiveObstacles(std::vector<Obstacle*>& out) const;
  const CollectiblePattern* _currentCollectiblePattern() const {
    return _collectiblePatterns.empty() ? nullptr : &_collectiblePatterns.front();
  }
  bool _isMirrored() const { return _mirrored; }
  const std::vector<engine::Ref<Obstacle>>& _obstacleCollisions() const { return _groups; }
  PlayerController* _playerController() const;

 protected:
  void ReleaseTokens();

  engine::Ref<PlayerController> _player;
  std::vector<engine::Ref<Obstacle>> _groups;
  bool _mirrored = false;
};

// A pattern of the tutorial: a scene object used once, never pooled.
class TutoPattern : public Pattern {
 public:
  void Free() override;
};

// The token bridge: a generated stretch leading the tokens from one lane to another, one
// lane change at a time.
class CollectiblePattern : public Path {
 public:
  float _collectibleCount = 10.f;
  float _straightDistance = 10.f;
  float _laneChangeDistance = 1.f;
  float _distanceStartEnd = 3.f;

  void Awake() override;
  void Init(const engine::Vector3& pos, std::pair<float, float> startEnd, PathCallback callback);
  void Free() override;

  engine::spline::Spline* _spline() const { return _splineRef.get(); }
  const std::vector<engine::Ref<Collectible>>& _laid() const { return _tokens; }

 private:
  engine::Ref<engine::spline::Spline> _splineRef;
  engine::Ref<CollectibleController> _collectibleControler;
  std::vector<engine::Vector3> _points;
  std::vector<engine::Ref<Collectible>> _tokens;
};

// Exactly one of its obstacles is shown, drawn again each time it is enabled.
class RandomObstacle : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _obstacles;
  void OnEnable() override;
};

}  // namespace ca::zepho::runner
