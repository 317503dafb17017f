/*
 * Reads pattern layouts and the pattern index from JSON and turns layouts into pool templates that
 * assemble road pieces out of child objects. FromJson replaces missing or mistyped fields by
 * defaults and drops entries it cannot use, so BuildPattern works from specs without checking them
 * again. A template's builder refers to its layout instead of copying it, so the layout has to
 * stay alive and in place for as long as the template may build.
 */
#include "games/runner/pattern_layout.h"

#include "games/runner/runner_cheats.h"

#include "games/runner/dino.h"
#include "games/runner/obstacle.h"
#include "games/runner/obstacle_animation_controller.h"
#include "games/runner/obstacle_collision.h"
#include "games/runner/pattern.h"
#include "games/runner/ramp.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

namespace {

using nlohmann::json;

// The type is checked before the read, so a number written as a string gives the default instead
// of throwing.
float Num(const json& o, const char* key, float otherwise) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<float>() : otherwise;
}

bool Flag(const json& o, const char* key, bool otherwise) {
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() ? it->get<bool>() : otherwise;
}

std::string Text(const json& o, const char* key, const std::string& otherwise) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : otherwise;
}

// Writes the result only when all three coordinates are numbers; otherwise the output is left
// untouched.
bool Point(const json& p, engine::Vector3& out) {
  if (!p.is_array() || p.size() != 3) return false;
  for (const auto& v : p)
    if (!v.is_number()) return false;
  out = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  return true;
}

// The position is relative to the parent, so the child moves along with its piece.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 local = {0, 0, 0}) {
  auto* o = engine::GameObject::Create(name, parent.transform());
  o->transform()->SetLocalPosition(local);
  return o;
}

// The roadside dinosaur's model: its animator, reaction, sounds and trigger.
void RoadsideDinoModel(engine::GameObject& o) {
  using T = engine::ui::AnimatorControllerParameterType;
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  controller->AddState("Idle", 1.f, true)
      .AddParameter(DinoAnimation::ROAR, T::Trigger)
      .AddParameter(DinoAnimation::ACTION, T::Trigger)
      .AddParameter(DinoAnimation::UNLOCKED, T::Bool);
  o.AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
  o.AddComponent<DinoAnimation>();
  o.AddComponent<DinoAudio>();
  o.SetLayer(kRunnerObstacleLayer);
  auto* box = o.AddComponent<engine::BoxCollider>();
  box->SetSize({1.8f, 2.f, 2.f});
  // Half the height, so that the box stands on the ground and spans y from 0 to 2.
  box->SetCenter({0, 1.f, 0});
  box->SetIsTrigger(true);
  o.AddComponent<DinoCollision>()->_audioName = "ObstacleSound";
}

// One obstacle group on its lane with one obstacle in it.
Obstacle* BuildGroup(engine::GameObject& pattern, const PatternLayout::ObstacleSpec& spec, int index) {
  auto* groupObject = Child(pattern, "Group" + std::to_string(index), {spec.lane, 0, spec.z});
  Obstacle* group = spec.kind == "dino" ? groupObject->AddComponent<Dino>() : groupObject->AddComponent<Obstacle>();
  // The conversion loses nothing, as FromJson admits only lanes -2, 0 and 2. Pattern::Mirror later
  // computes the group's x from this value.
  group->_laneOffset = static_cast<int>(spec.lane);
  if (auto* dino = dynamic_cast<Dino*>(group)) {
    // A dino group gets a builder function for its model and returns early, without the collision
    // set-up that the other kinds need.
    dino->_dinos = {RoadsideDinoModel};
    return group;
  }
  auto* o = Child(*groupObject, spec.kind);
  o->SetLayer(kRunnerObstacleLayer);
  auto* box = o->AddComponent<engine::BoxCollider>();
  // At 1.8 wide, boxes on neighbouring lanes, 2 apart, leave a gap of 0.2. The centre at half
  // height puts the base on the ground: a height of 3 is centred at 1.5.
  box->SetSize({1.8f, spec.height, spec.depth});
  box->SetCenter({0, spec.height / 2, 0});
  box->SetIsTrigger(true);
  ObstacleCollision* collision = nullptr;
  if (spec.kind == "ramp") {
    auto* ramp = o->AddComponent<Ramp>();
    // The anchor sits at the ramp's near edge, the one a rider moving towards +z meets first: z =
    // -2 for a depth of 4.
    ramp->_anchor = Child(*o, "Anchor", {0, 0, -spec.depth / 2})->transform();
    ramp->_obstacle = ramp;
    ramp->_audioName = "RampSound";
    collision = ramp;
  } else {
    collision = o->AddComponent<ObstacleCollision>();
    collision->_audioName = "ObstacleSound";
  }
  // Common to ramps and plain obstacles, which is why both branches leave their component in the
  // base pointer.
  collision->_collider = box;
  collision->_height = spec.height;
  collision->_canWalkOver = spec.canWalkOver;
  auto* model = Child(*o, "Model");
  collision->_model = model;
  ObstacleAnimationController::AnimateModel(*model, *collision);
  group->_obstacleCollision.emplace_back(collision);
  return group;
}

void BuildPattern(engine::GameObject& o, Pattern& p, const PatternLayout& layout) {
  // With the entry at the object's own origin and the exit at the layout's length, the object's z
  // plus its length marks the piece's end, which is how PatternController measures it.
  p._entry = Child(o, "Entry")->transform();
  p._exit = Child(o, "Exit", {0, 0, layout._length})->transform();
  // The testers' display of the pattern's name (it removes itself where cheats are hidden).
  auto* debugName = o.AddComponent<DebugPatternName>();
  debugName->_entry = p._entry;
  debugName->_exit = p._exit;
  int index = 0;
  for (const auto& spec : layout._obstacles) {
    Obstacle* group = BuildGroup(o, spec, index++);
    // A group with side 0 goes into neither list, so mirroring leaves it where it stands.
    if (spec.side < 0) p._left.emplace_back(group);
    if (spec.side > 0) p._right.emplace_back(group);
  }
  int spawnerIndex = 0;
  for (const auto& v : layout._variants) {
    Pattern::CollectiblePattern variant{v.name, v.first, v.last, {}};
    for (const auto& s : v.spawners) {
      auto* so = Child(o, "Spawner" + std::to_string(spawnerIndex++));
      auto* spline = so->AddComponent<engine::spline::Spline>();
      // Only the kind "line" asks for straight segments; "linear" keeps the spline's initial type
      // although it gets the same spawner below.
      if (s.kind == "line") spline->type = engine::spline::Spline::Type::Linear;
      spline->SetPoints(s.points);
      // The points are set and the spline rebuilt here, before any spawner evaluates it.
      spline->Rebuild();
      CollectibleSpawner* spawner = nullptr;
      // Every kind other than "bezier", unknown ones included, becomes a LinearSpawner. The ratio
      // is used only by the first and the count only by the second.
      if (s.kind == "bezier") {
        auto* b = so->AddComponent<BezierSpawner>();
        b->_ratio = s.ratio;
        spawner = b;
      } else {
        auto* l = so->AddComponent<LinearSpawner>();
        l->_collectiblesCount = s.count;
        spawner = l;
      }
      spawner->_canSwap = s.canSwap;
      variant._patterns.emplace_back(spawner);
    }
    p._collectiblePatterns.push_back(std::move(variant));
  }
}

}  // namespace

void PatternLayout::RegisterType() { engine::Resources::RegisterType<PatternLayout>(TYPE_NAME); }

void PatternLayout::FromJson(const json& doc) {
  if (!doc.is_object()) {
    engine::Debug::LogError("A runner pattern layout is not an object");
    return;
  }
  // The present value serves as the default, so a document without the key leaves the length as it
  // was.
  _length = Num(doc, "length", _length);
  _tutorial = Flag(doc, "tutorial", _tutorial);
  // Emptied first, so that reading a second document replaces the lists instead of adding to them.
  _obstacles.clear();
  _variants.clear();
  if (auto it = doc.find("obstacles"); it != doc.end() && it->is_array()) {
    for (const auto& o : *it) {
      if (!o.is_object()) continue;
      ObstacleSpec s;
      s.lane = Num(o, "lane", 0);
      // An exact test, because the lane becomes a whole-number offset and mirroring assumes these
      // three lanes. An obstacle at x = 1 is logged and dropped, while the rest of the layout is
      // kept.
      if (s.lane != 0.f && s.lane != 2.f && s.lane != -2.f) {
        engine::Debug::LogError("The runner pattern '" + name() + "' has an obstacle off the lanes");
        continue;
      }
      s.z = Num(o, "z", 0);
      s.height = Num(o, "height", 1);
      s.depth = Num(o, "depth", 1);
      s.canWalkOver = Flag(o, "canWalkOver", false);
      std::string side = Text(o, "side", "");
      // Any text other than "left" or "right" counts as no side.
      s.side = side == "left" ? -1 : side == "right" ? 1 : 0;
      s.kind = Text(o, "kind", "block");
      _obstacles.push_back(s);
    }
  }
  if (auto it = doc.find("variants"); it != doc.end() && it->is_array()) {
    for (const auto& v : *it) {
      if (!v.is_object()) continue;
      VariantSpec variant;
      variant.name = Text(v, "name", "");
      variant.first = Num(v, "first", 0);
      variant.last = Num(v, "last", 0);
      if (auto sp = v.find("spawners"); sp != v.end() && sp->is_array()) {
        for (const auto& s : *sp) {
          if (!s.is_object()) continue;
          SpawnerSpec spec;
          spec.kind = Text(s, "kind", "linear");
          spec.count = Num(s, "count", 10);
          spec.ratio = Num(s, "ratio", 0.25f);
          spec.canSwap = Flag(s, "canSwap", true);
          // Both values are checked whatever the kind, so a bezier spawner with a count of 0 is
          // dropped too. The negated form also refuses NaN.
          if (!(spec.count > 0.f) || !(spec.ratio > 0.f)) {
            engine::Debug::LogError("The runner pattern '" + name() + "' has a spawner with no step");
            continue;
          }
          if (auto pts = s.find("points"); pts != s.end() && pts->is_array()) {
            for (const auto& p : *pts) {
              engine::Vector3 point;
              // A malformed point is left out without a message and the others keep their order,
              // so the spline may end up with fewer points than the document lists.
              if (Point(p, point)) spec.points.push_back(point);
            }
          }
          variant.spawners.push_back(std::move(spec));
        }
      }
      // A variant is kept even if none of its spawners was accepted; it still supplies its first
      // and last lanes.
      _variants.push_back(std::move(variant));
    }
  }
  _triggers.clear();
  if (auto it = doc.find("triggers"); it != doc.end() && it->is_array()) {
    for (const auto& t : *it) {
      if (!t.is_object()) continue;
      TriggerSpec s;
      s.kind = Text(t, "kind", "anim");
      // Fractions are cut off towards zero: 2.7 becomes step 2.
      s.step = static_cast<int>(Num(t, "step", 0));
      s.z = Num(t, "z", 0);
      s.swipe = Text(t, "swipe", "right");
      s.forceToGround = Flag(t, "forceToGround", false);
      _triggers.push_back(s);
    }
  }
  // Only logged: the layout can still be built, and Pattern::Init then lays no tokens for it.
  if (_variants.empty()) engine::Debug::LogError("The runner pattern '" + name() + "' has no token variant");
}

void PatternIndex::RegisterType() { engine::Resources::RegisterType<PatternIndex>(TYPE_NAME); }

void PatternIndex::FromJson(const json& doc) {
  if (!doc.is_object()) return;
  // A missing key gives an empty list, which replaces the earlier one. Entries that are not
  // strings are skipped; order and duplicates are kept.
  auto list = [&doc](const char* key) {
    std::vector<std::string> out;
    if (auto it = doc.find(key); it != doc.end() && it->is_array())
      for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
  };
  _veryEasy = list("veryEasy");
  _easy = list("easy");
  _generic = list("generic");
  _dino = list("dino");
  _tutorial = list("tutorial");
}

PoolTemplate PatternTemplate(const PatternLayout& layout) {
  const PatternLayout* l = &layout;
  // The component type decides how the piece is freed: TutoPattern switches itself off, while
  // Pattern runs its owner's callback.
  if (layout._tutorial)
    return PoolTemplate::Of<TutoPattern>(layout.name(), [l](engine::GameObject& o, TutoPattern& p) { BuildPattern(o, p, *l); });
  return PoolTemplate::Of<Pattern>(layout.name(), [l](engine::GameObject& o, Pattern& p) { BuildPattern(o, p, *l); });
}

PoolTemplate BridgeTemplate() {
  return PoolTemplate::Of<CollectiblePattern>("Bridge", [](engine::GameObject& o, CollectiblePattern& b) {
    b._entry = Child(o, "Entry")->transform();
    // A starting value only, as each Init of the bridge moves the exit. It equals the result for a
    // bridge without lane changes at the default distances: 3 + 10 + 3.
    b._exit = Child(o, "Exit", {0, 0, 16})->transform();
  });
}

}  // namespace ca::zepho::runner
