#pragma once
// The authored layout of an obstacle pattern and the pool template built from it: its length,
// its obstacle groups (lane, place, size, whether it belongs to the mirrored left or right
// list, and its kind: a block, a ramp or a roadside dinosaur), and its token variants, each a
// list of spawners with their spline points.
//
// Data asset "ca.zepho.runner.PatternLayout":
//   {"type": "ca.zepho.runner.PatternLayout", "name": "Easy_Slalom", "length": 40,
//    "obstacles": [{"lane": -2, "z": 12, "height": 1, "depth": 1, "side": "left",
//                   "kind": "block", "canWalkOver": false}],
//    "variants": [{"name": "Left", "first": -2, "last": 0,
//                  "spawners": [{"kind": "linear", "count": 10, "canSwap": true,
//                                "points": [[-2, 0, 2], [-2, 0, 20]]}]}]}
// A tutorial layout ("tutorial": true) adds its trigger volumes:
//   "triggers": [{"kind": "swipe"|"anim"|"dino", "step": 0, "z": 10, "swipe": "right",
//                 "forceToGround": false}]
// Bad values are content errors: they are logged and left out (a document that is not an
// object gives an empty layout, which lays an empty stretch of the given length).
#include <string>
#include <vector>

#include "games/runner/pool_object.h"
#include "platform/engine/maths.h"
#include "platform/engine/resources.h"

namespace ca::zepho::runner {

inline constexpr int kRunnerObstacleLayer = 8;
inline constexpr int kRunnerBikeLayer = 9;
inline constexpr int kRunnerPickupLayer = 10;

class PatternLayout : public engine::ScriptableObject {
 public:
  static inline const std::string TYPE_NAME = "ca.zepho.runner.PatternLayout";
  static void RegisterType();

  struct ObstacleSpec {
    float lane = 0;
    float z = 0;
    float height = 1;
    float depth = 1;
    bool canWalkOver = false;
    // -1 in the left list, +1 in the right list, 0 in neither (never moves when mirrored).
    int side = 0;
    std::string kind = "block";
  };
  struct SpawnerSpec {
    std::string kind = "linear";
    float count = 10;
    float ratio = 0.25f;
    bool canSwap = true;
    std::vector<engine::Vector3> points;
  };
  struct VariantSpec {
    std::string name;
    float first = 0;
    float last = 0;
    std::vector<SpawnerSpec> spawners;
  };

  // A trigger volume of a tutorial pattern.
  struct TriggerSpec {
    std::string kind = "anim";
    int step = 0;
    float z = 0;
    std::string swipe = "right";
    bool forceToGround = false;
  };

  float _length = 30;
  bool _tutorial = false;
  std::vector<TriggerSpec> _triggers;
  std::vector<ObstacleSpec> _obstacles;
  std::vector<VariantSpec> _variants;

  void FromJson(const nlohmann::json& doc) override;
};

// The sample content's index: the layouts of each pool, by path.
//   {"type": "ca.zepho.runner.PatternIndex", "veryEasy": [...], "easy": [...], "generic": [...],
//    "dino": [...], "tutorial": [...]}
class PatternIndex : public engine::ScriptableObject {
 public:
  static inline const std::string TYPE_NAME = "ca.zepho.runner.PatternIndex";
  static void RegisterType();
  std::vector<std::string> _veryEasy, _easy, _generic, _dino, _tutorial;
  void FromJson(const nlohmann::json& doc) override;
};

// The pool template of a layout (a tutorial layout builds a `TutoPattern`).
PoolTemplate PatternTemplate(const PatternLayout& layout);
// The pool template of a token bridge.
PoolTemplate BridgeTemplate();

}  // namespace ca::zepho::runner
