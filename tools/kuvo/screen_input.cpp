/*
 * Turns typed commands into finger touches on the running app, and works out beforehand what such
 * a touch would hit. ReceiverAt answers that for one screen point, the interface before the world;
 * TouchPointOf tries points over a target until one reaches it, and Why puts a failure into words.
 * The tap command looks its path up and repeats this frame by frame, then touches through
 * UiDriver, while the other gestures feed their own fingers through Play. Frames run only through
 * the FrameDriver's Step, and a false from it ends the loop that called it.
 */
#include "tools/kuvo/screen_input.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layer.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/render/camera_projection.h"
#include "platform/touch/gestures.h"
#include "platform/ui/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_driver.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::UiDriver;

// Frames a touch gets to take effect (a window's fade is 0.15 s).
constexpr int kSettleFrames = 10;
// App time a tap on a named target waits for it to show, settle and become interactable.
constexpr double kTapWaitSeconds = 3;
// Gesture fingers, apart from the interface driver's.
constexpr int kFirstGestureFinger = 20;

// Climbs from `o` through its parents, so the cost is the depth of `o`, not the size of the tree
// below `root`. A null `o` gives false.
bool IsSelfOrBelow(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parentObject())
    if (o == root) return true;
  return false;
}

// A click handler wins; a press handler counts only where no click handler is found. Null means
// that neither was found, which callers take as "handles no touches". ReceiverAt and TouchPointOf
// must both use this choice, since Reaches compares their results by pointer.
GameObject* HandlerOf(GameObject* o) {
  using engine::ui::ExecuteEvents;
  if (auto* h = ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(o)) return h;
  return ExecuteEvents::GetEventHandler<engine::ui::IPointerDownHandler>(o);
}

// A handler without a Selectable has nothing that could switch it off, so it counts as
// interactable. No handler at all gives false, which keeps TouchPointOf from offering a plain
// picture as something to tap.
bool Interactable(const GameObject* handler) {
  if (!handler) return false;
  auto* selectable = handler->GetComponent<engine::ui::Selectable>();
  return !selectable || selectable->IsInteractable();
}

// The far edges count as on screen, in step with ParsePoint, which accepts x up to the width and y
// up to the height.
bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::device::Screen::width()) &&
         p.y <= static_cast<float>(engine::device::Screen::height());
}

std::string Point(Vector2 p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

// Runs frames until the interface driver has played out its touches. The bound of 600 frames, 10 s
// at 60 frames a second, keeps a driver that stays busy from hanging the command, so returning is
// no proof that the driver is idle.
void WaitForDriver(FrameDriver& frames) {
  for (int i = 0; i < 600 && UiDriver::Busy(); ++i)
    if (!frames.Step()) return;
}

// Fingers moved frame by frame: `at(t)` gives every finger's screen point at t in 0..1; the
// fingers go down at t = 0, move over `seconds` of app time and come up at t = 1.
void Play(FrameDriver& frames, double seconds, const std::function<std::vector<Vector2>(float)>& at) {
  // The driver's own touches must be over first, or they would mix with the fingers set here.
  WaitForDriver(frames);
  // At least one step, so a gesture of 0 s still goes down, moves once and comes up. With frames
  // of 1/60 s, 0.5 s makes 30 steps.
  const long steps = std::max(1L, std::lround(seconds / frames.dt()));
  std::vector<Vector2> last = at(0.f);
  // Sends one frame of touches and runs that frame. Deltas are taken against `last`, finger by
  // finger, so `at` must return the same number of fingers in the same order every time.
  auto feed = [&](const std::vector<Vector2>& points, engine::TouchPhase phase) {
    std::vector<engine::Touch> touches;
    for (std::size_t i = 0; i < points.size(); ++i) {
      engine::Touch t;
      // The index keeps a finger's id the same through the whole gesture: a pinch uses 20 and 21.
      t.fingerId = kFirstGestureFinger + static_cast<int>(i);
      t.position = points[i];
      t.deltaPosition = points[i] - last[i];
      t.phase = phase;
      // A finger that did not move since the last frame reports Stationary, as on a device; a hold
      // therefore sends no Moved after it goes down.
      if (phase == engine::TouchPhase::Moved && t.deltaPosition.sqrMagnitude() == 0.f)
        t.phase = engine::TouchPhase::Stationary;
      touches.push_back(t);
    }
    // Set before Step, so that the frame about to run reads these touches.
    engine::Input::SetTouches(std::move(touches));
    last = points;
    return frames.Step();
  };
  // `last` is the starting point itself here, so the first delta is zero. A false from Step, here
  // or below, leaves the gesture without its remaining phases.
  if (!feed(last, engine::TouchPhase::Began)) return;
  // Starts at 1 because t = 0 was the touch down, and ends at i = steps, where t is exactly 1.
  // With 30 steps the fingers are fed for 32 frames: one down, 30 moving, one up.
  for (long i = 1; i <= steps; ++i)
    if (!feed(at(static_cast<float>(i) / static_cast<float>(steps)), engine::TouchPhase::Moved)) return;
  if (!feed(last, engine::TouchPhase::Ended)) return;
  for (int i = 0; i < kSettleFrames; ++i)
    if (!frames.Step()) return;
}

Vector2 ScreenCentre() {
  return Vector2(static_cast<float>(engine::device::Screen::width()) / 2.f,
                 static_cast<float>(engine::device::Screen::height()) / 2.f);
}

// The bounds follow the current screen size. Console::Number throws std::invalid_argument for
// anything else, so a bad point ends a command before it touches the app.
Vector2 ParsePoint(const std::string& x, const std::string& y) {
  auto w = static_cast<double>(engine::device::Screen::width()), h = static_cast<double>(engine::device::Screen::height());
  return Vector2(static_cast<float>(Console::Number(x, "x", 0, w)), static_cast<float>(Console::Number(y, "y", 0, h)));
}

// From 0 to 60 s; Play turns 0 into its shortest gesture.
double ParseSeconds(const std::string& text) { return Console::Number(text, "seconds", 0, 60); }

// A touch that reaches `target`: through the interface, the target's handler (the target
// itself when nothing handles touches there: a picture, a label); in the world, the
// target's collider or one below it. A bar of buttons is not tapped through one of its
// buttons.
bool Reaches(const TouchReceiver& r, GameObject* target, GameObject* handler) {
  if (r.kind == TouchReceiver::Kind::Nothing) return false;
  // A hit on any collider below the target counts, since a world object's colliders may sit on its
  // children.
  if (r.kind == TouchReceiver::Kind::World) return IsSelfOrBelow(r.object, target);
  // ReceiverAt reports the raw object where it finds no handler, so a target without one must
  // itself be the topmost thing hit.
  return r.object == (handler ? handler : target);
}

// The objects below `root` that take touches, for a message.
std::string TappableParts(GameObject* root) {
  // Gathers Selectables only; a part that takes touches by other means is not named.
  std::string out;
  int count = 0;
  for (auto* s : root->GetComponentsInChildren<engine::ui::Selectable>()) {
    // The ninth part ends the list with ", ...", which keeps the message to one readable line.
    if (++count > 8) return out + ", ...";
    // Cuts off the path above `root`, so each part starts with root's own name. For a root
    // "Canvas/Home/Footer" the cut is 18 - 6 = 12 characters, and "Canvas/Home/Footer/Scan"
    // becomes "Footer/Scan".
    out += (out.empty() ? "" : ", ") + PathOf(s->gameObject()).substr(PathOf(root).size() - root->name().size());
  }
  return out;
}

// Why a touch does not reach `target` now, said of it: "is covered by ...".
std::string Why(GameObject* target) {
  // The cast tells interface targets, judged by their rectangle, from world targets, judged by
  // their colliders. The tests run in order and the first that fits gives the reason, so the more
  // specific ones must stay ahead of the general ones. `target` must not be null.
  auto* rt = dynamic_cast<const engine::ui::RectTransform*>(target->transform());
  if (!target->activeInHierarchy()) return "is not shown";
  if (rt) {
    // Only the centre is examined, although TouchPointOf tried a whole grid: the message names
    // what lies over the middle of the target.
    Vector2 centre = engine::ui::RectTransformUtility::WorldCenter(rt);
    if (!OnScreen(centre)) return "is off screen at " + Point(centre);
    auto r = ReceiverAt(centre);
    GameObject* handler = HandlerOf(target);
    // The touch arrives at the target's own handler, which is switched off. Tested before the
    // fallback below, which would otherwise say that the target is covered by itself.
    if (r.kind == TouchReceiver::Kind::Interface && handler && r.object == handler && !r.interactable)
      return "is not interactable";
    if (r.kind == TouchReceiver::Kind::Nothing) return "is where nothing receives a touch";
    // The target handles nothing and the touch lands on it or on something below it, so nothing
    // covers it; naming its tappable parts tells the user what to type instead.
    if (!handler && IsSelfOrBelow(r.object, target)) {
      auto parts = TappableParts(target);
      return "takes no touches itself" + (parts.empty() ? "" : "; its parts that do: " + parts);
    }
    return "is covered by " + Describe(r);
  }
  // From here on the target has no rectangle. What was not found to be missing leaves only the
  // position as the reason, hence the broad last message.
  if (target->GetComponentsInChildren<engine::Collider>().empty()) return "has no rectangle and no collider";
  if (!engine::Camera::main()) return "is in a world no camera shows";
  return "cannot be reached by a touch (off screen, or behind something)";
}

// The object at `path` below `root`; a step "name[k]" is the k-th child of that name.
GameObject* FindBelow(GameObject* root, const std::string& path) {
  // Takes one step of the path per round and goes down one level. The first step names a child of
  // `root`, not `root` itself; a step that matches no child gives null.
  GameObject* at = root;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    auto end = path.find('/', start);
    std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    long index = 0;
    // The search for '[' comes first because back() may not be called on an empty step, as in
    // "A//B".
    if (auto open = step.rfind('['); open != std::string::npos && step.back() == ']') {
      try {
        index = std::stol(step.substr(open + 1, step.size() - open - 2));
      } catch (const std::exception&) {
        // An index that is not a number, as in "Item[x]", finds nothing; the exception must not
        // reach the user as a conversion error.
        return nullptr;
      }
      step.resize(open);
    }
    GameObject* next = nullptr;
    for (const auto& child : at->children())
      if (!child->IsDestroyed() && child->name() == step && index-- == 0) {
        next = child.get();
        break;
      }
    at = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

}  // namespace

// Called after a tap: first the driver finishes the touch, then kSettleFrames more let the app
// react, so that the next command sees the result.
void Settle(FrameDriver& frames) {
  WaitForDriver(frames);
  for (int i = 0; i < kSettleFrames; ++i)
    if (!frames.Step()) return;
}

// The names from the topmost parent down to `o`, joined with "/". Siblings of one name get the
// same path, as no "[k]" is added; it is meant for messages. `o` must not be null.
std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (auto* t = o->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

// Follows one touch the way the app would receive it. Anything of the interface at the point ends
// the search, even if it handles nothing, because it keeps the touch from the world behind it.
TouchReceiver ReceiverAt(Vector2 screenPoint) {
  TouchReceiver r;
  // Without a current event system the interface is passed over and only the world is asked, which
  // is why tap and TouchPointOf call EnsureExists first.
  if (auto* events = engine::ui::EventSystem::current()) {
    auto top = events->RaycastTop(screenPoint);
    if (top.isValid()) {
      GameObject* raw = top.gameObject.get();
      GameObject* handler = HandlerOf(raw);
      r.kind = TouchReceiver::Kind::Interface;
      // The handler stands for the whole control: a touch on a button's label reports the button.
      r.object = handler ? handler : raw;
      r.interactable = Interactable(handler);
      return r;
    }
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return r;
  auto ray = engine::render::ScreenPointToRay(*camera, screenPoint);
  engine::RaycastHit hit;
  // The ray ends at the camera's far plane, so an object too far away to be drawn does not count
  // as hit, and it tests the default raycast layers only.
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane(),
                                engine::Physics::DefaultRaycastLayers) ||
      !hit.collider)
    return r;
  r.kind = TouchReceiver::Kind::World;
  r.object = hit.collider->gameObject();
  // Colliders have no Selectable to ask, so for the world Reaches alone decides.
  r.interactable = true;
  r.worldPoint = hit.point;
  return r;
}

std::string Describe(const TouchReceiver& r) {
  switch (r.kind) {
    case TouchReceiver::Kind::Nothing: return "nothing";
    case TouchReceiver::Kind::Interface: return PathOf(r.object);
    case TouchReceiver::Kind::World: {
      std::ostringstream s;
      s << "world object " << PathOf(r.object) << " at (" << r.worldPoint.x << ", " << r.worldPoint.y << ", "
        << r.worldPoint.z << ")";
      return s.str();
    }
  }
  // Reached only for a value outside the enumeration; each case above returns.
  return "nothing";
}

// Looks in the shown windows first, front to back, so a name that occurs twice means the one
// nearer the user. The path starts below the window's object. Only when no window has it does the
// search go on to the rest of the app; null when that fails too.
GameObject* FindOnScreen(const std::string& path) {
  if (auto* ui = ca::zepho::ui::UI::Instance()) {
    const auto& layers = ui->_windowLayers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      auto* window = it->second->_window();
      // A layer may have no window at the moment.
      if (!window) continue;
      if (auto* found = FindBelow(window->gameObject(), path)) return found;
    }
  }
  // A path without an index is left to the driver's own search; the loop below serves the "[k]"
  // form that inspect prints.
  if (path.find('[') == std::string::npos) return UiDriver::Find(path);
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (const auto& root : scene->roots()) {
      auto slash = path.find('/');
      // The first step must be the name of a scene's root object and the rest is looked up below
      // it: "Globe/Pin[1]" asks the root "Globe" for its second Pin. An indexed path without a
      // slash matches nothing here.
      if (slash != std::string::npos && path.compare(0, slash, root->name()) == 0)
        if (auto* found = FindBelow(root.get(), path.substr(slash + 1))) return found;
    }
  return nullptr;
}

// Checks the same two handler kinds as HandlerOf; a kind added to one belongs in the other, or
// inspect and tap would disagree. A control that is switched off still counts, and TouchState then
// says that it is not interactable.
bool TakesTouches(const GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  using engine::ui::ExecuteEvents;
  return ExecuteEvents::CanHandle<engine::ui::IPointerClickHandler>(o) ||
         ExecuteEvents::CanHandle<engine::ui::IPointerDownHandler>(o);
}

// Either "at (x, y)" with a point that tap could use, or the words of Why. `target` must not be
// null, as Why reads it.
std::string TouchState(GameObject* target) {
  if (auto p = TouchPointOf(target)) return "at " + Point(*p);
  return Why(target);
}

// Collects candidate points in order of preference and returns the first where ReceiverAt finds
// the target, on screen and interactable. Null, destroyed and hidden targets give no point, so
// AwaitTouchPoint can pass on a failed lookup unchecked.
std::optional<Vector2> TouchPointOf(GameObject* target) {
  if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return std::nullopt;
  // Without an event system ReceiverAt would look straight through the interface into the world.
  engine::ui::EventSystem::EnsureExists();
  std::vector<Vector2> candidates;
  if (auto* rt = dynamic_cast<const engine::ui::RectTransform*>(target->transform())) {
    // The centre first, then a grid over the rectangle: a finger taps what it can see of a
    // partly covered button.
    Vector3 c[4];
    rt->GetWorldCorners(c);
    candidates.push_back(engine::ui::RectTransformUtility::WorldCenter(rt));
    for (float u : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      for (float v : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        // Goes `u` along the bottom and top edges, then `v` from one to the other, which follows
        // the corners even when the rectangle is turned. For an upright one of 100 by 40 at the
        // origin, u = 0.1 and v = 0.5 give (10, 20). The values stay within 0.1 to 0.9, clear of
        // the border.
        Vector3 bottom = c[0] + (c[3] - c[0]) * u, top = c[1] + (c[2] - c[1]) * u;
        Vector3 p = bottom + (top - bottom) * v;
        candidates.emplace_back(p.x, p.y);
      }
  } else if (engine::Camera* camera = engine::Camera::main()) {
    for (auto* collider : target->GetComponentsInChildren<engine::Collider>()) {
      if (!collider->isActiveAndEnabled()) continue;
      auto box = collider->bounds();
      // The centre of the bounds, then points halfway to each of the six faces, so that an object
      // whose middle is hidden can still be reached. With extents of 2 the second point lies 1
      // above the centre.
      for (Vector3 offset : {Vector3(0, 0, 0), Vector3(0, 0.5f, 0), Vector3(0, -0.5f, 0), Vector3(0.5f, 0, 0),
                             Vector3(-0.5f, 0, 0), Vector3(0, 0, 0.5f), Vector3(0, 0, -0.5f)}) {
        Vector3 world = box.center + Vector3(box.extents.x * offset.x, box.extents.y * offset.y, box.extents.z * offset.z);
        Vector3 s = engine::render::WorldToScreenPoint(*camera, world);
        // A point behind the camera also projects to some x and y; only a positive depth makes
        // them meaningful.
        if (s.z > 0) candidates.emplace_back(s.x, s.y);
      }
    }
  }
  // Looked up once, as it belongs to the target and not to the point.
  GameObject* handler = HandlerOf(target);
  for (Vector2 p : candidates) {
    if (!OnScreen(p)) continue;
    auto r = ReceiverAt(p);
    if (Reaches(r, target, handler) && r.interactable) return p;
  }
  return std::nullopt;
}

// Keeps a collider only if a touch at the centre of its bounds lands on its own object, so what
// the interface or another object hides is left out. Just that one point is tried, while
// TouchPointOf tries seven: tap may reach an object that is not listed here. An object with
// several colliders can appear more than once.
std::vector<TouchableObject> TouchableWorldObjects() {
  std::vector<TouchableObject> out;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return out;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (const auto& root : scene->roots())
      for (auto* collider : root->GetComponentsInChildren<engine::Collider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        Vector3 s = engine::render::WorldToScreenPoint(*camera, collider->bounds().center);
        Vector2 p(s.x, s.y);
        if (s.z <= 0 || !OnScreen(p)) continue;
        auto r = ReceiverAt(p);
        if (r.kind == TouchReceiver::Kind::World && r.object == collider->gameObject())
          out.push_back({collider->gameObject(), p});
      }
  return out;
}

namespace {

// The object at `path` and a point where a touch reaches it, running frames for up to
// `seconds` of app time until there is one.
std::pair<GameObject*, std::optional<Vector2>> AwaitTouchPoint(FrameDriver& frames, const std::string& path,
                                                                double seconds) {
  // The limit in frames: 3 s at 1/60 s a frame are 180. A time that rounds to 0 frames still gives
  // one look.
  const long bound = std::lround(seconds / frames.dt());
  GameObject* target = nullptr;
  std::optional<Vector2> point;
  for (long i = 0;; ++i) {
    // Looked up afresh each round, because a frame may create, replace or destroy the object.
    target = FindOnScreen(path);
    point = TouchPointOf(target);
    // The point is tested before a frame is run, so a target already in reach costs no time, and
    // no frame passes between finding a point and returning it.
    if (point || i >= bound || !frames.Step()) break;
  }
  // A null target means that the name was not found, a target without a point that it cannot be
  // reached; callers word these two differently.
  return {target, point};
}

}  // namespace

// The handlers keep a reference to `frames`, so it must outlive their registration in the console.
// Wrong arguments throw std::invalid_argument before any gesture starts.
void RegisterTouchCommands(Console& console, FrameDriver& frames) {
  console.Register(
      "tap",
      "tap PATH | tap X Y  - touch a shown object by its path (\"tap Footer/Scan\", \"tap Retry\", a globe marker "
      "by name) or a screen point in pixels from the bottom left (\"tap 200 360\"); says what received it, waits a moment for a target still opening, touches nothing when something covers it",
      [&frames](const std::vector<std::string>& args, std::ostream& out) {
        if (args.size() == 2) {
          Vector2 p = ParsePoint(args[0], args[1]);
          WaitForDriver(frames);
          engine::ui::EventSystem::EnsureExists();
          // Read before the touch, since the tap may change what lies at the point.
          auto r = ReceiverAt(p);
          UiDriver::TapAt(p);
          Settle(frames);
          // With coordinates the touch is sent even where nothing was found, and the failure is
          // reported afterwards; with a path nothing is sent unless the target can be reached.
          if (r.kind == TouchReceiver::Kind::Nothing)
            throw std::runtime_error("nothing at " + Point(p) + " received the touch");
          out << "tapped " << Describe(r) << (r.interactable ? "" : " (not interactable)") << "\n";
          return;
        }
        if (args.size() != 1) throw std::invalid_argument("tap needs a path, or x and y");
        WaitForDriver(frames);
        // What is still opening, fading or covered gets a moment, as a person would wait.
        auto [target, point] = AwaitTouchPoint(frames, args[0], kTapWaitSeconds);
        if (!target) throw std::runtime_error("nothing named '" + args[0] + "' on screen (try inspect)");
        if (!point) throw std::runtime_error("'" + PathOf(target) + "' " + Why(target) + "; nothing tapped");
        // No frame has run since the point was found, so this names what the touch is about to
        // meet.
        auto r = ReceiverAt(*point);
        UiDriver::TapAt(*point);
        out << "tapped " << Describe(r) << "\n";
        Settle(frames);
      });
  console.Register(
      "await-touch",
      "await-touch PATH [SECONDS]  - run frames until a touch can reach the named object, as a person waits for a "
      "globe marker to turn into view (default 120 s of app time; \"await-touch RunnerAcces(Clone)\")",
      [&frames](const std::vector<std::string>& args, std::ostream& out) {
        if (args.empty() || args.size() > 2) throw std::invalid_argument("await-touch needs a path");
        const double seconds = args.size() == 2 ? Console::Number(args[1], "seconds", 0.001, 3600) : 120;
        auto [target, point] = AwaitTouchPoint(frames, args[0], seconds);
        // Running out of time is printed as a result here, where tap throws.
        if (!point) {
          out << "out of reach: " << (target ? PathOf(target) + " " + Why(target) : args[0] + " is not on screen") << "\n";
          return;
        }
        out << "in reach: " << PathOf(target) << " at " << Point(*point) << " (frame " << engine::Time::frameCount()
            << ")\n";
      });
  console.Register("hold", "hold X Y SECONDS  - a finger rests on a screen point (\"hold 200 360 1.5\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 3) throw std::invalid_argument("hold needs x, y and seconds");
                     Vector2 p = ParsePoint(args[0], args[1]);
                     double seconds = ParseSeconds(args[2]);
                     auto r = ReceiverAt(p);
                     out << "holding " << Point(p) << " on " << Describe(r) << " for " << seconds << " s\n";
                     // The same point for every t, so the finger goes down, rests and comes up.
                     Play(frames, seconds, [p](float) { return std::vector<Vector2>{p}; });
                   });
  console.Register("drag", "drag X1 Y1 X2 Y2 SECONDS  - a finger moves between two screen points (\"drag 100 360 300 360 0.5\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 5) throw std::invalid_argument("drag needs x1, y1, x2, y2 and seconds");
                     Vector2 from = ParsePoint(args[0], args[1]), to = ParsePoint(args[2], args[3]);
                     double seconds = ParseSeconds(args[4]);
                     out << "dragging from " << Point(from) << " on " << Describe(ReceiverAt(from)) << " to " << Point(to)
                         << "\n";
                     // A straight line at even speed: t = 0 gives `from`, t = 1 gives `to`.
                     Play(frames, seconds, [from, to](float t) { return std::vector<Vector2>{from + (to - from) * t}; });
                   });
  console.Register("swipe", "swipe left|right|up|down  - a quick stroke across the middle of the screen (\"swipe left\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("swipe needs left, right, up or down");
                     Vector2 direction;
                     if (args[0] == "left") direction = Vector2(-1, 0);
                     else if (args[0] == "right") direction = Vector2(1, 0);
                     else if (args[0] == "up") direction = Vector2(0, 1);
                     else if (args[0] == "down") direction = Vector2(0, -1);
                     else throw std::invalid_argument("swipe goes left, right, up or down, not '" + args[0] + "'");
                     Vector2 centre = ScreenCentre();
                     // A fifth of the screen's shorter side, as the smaller half times 2 is that
                     // side: 144 pixels on a screen of 720 by 1280. On a small screen 1.5 times
                     // the swipe threshold takes over, or the stroke could be too short to count.
                     float reach = std::max(0.2f * std::min(centre.x, centre.y) * 2.f,
                                            1.5f * engine::touch::Gestures::swipeThreshold);
                     // Half the length on either side, so the stroke is centred on the middle of
                     // the screen.
                     Vector2 from = centre - direction * (reach / 2.f), to = centre + direction * (reach / 2.f);
                     out << "swiping " << args[0] << " from " << Point(from) << " on " << Describe(ReceiverAt(from)) << "\n";
                     // Well within the time a stroke may take to count as a swipe.
                     double seconds = std::min(0.1, engine::touch::Gestures::tapThreshold / 2.0);
                     Play(frames, seconds, [from, to](float t) { return std::vector<Vector2>{from + (to - from) * t}; });
                   });
  console.Register("pinch", "pinch FACTOR  - two fingers spread (> 1) or close (< 1) about the screen's middle (\"pinch 2\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("pinch needs a factor");
                     float factor = static_cast<float>(Console::Number(args[0], "the factor", 0.1, 10));
                     Vector2 centre = ScreenCentre();
                     // Each finger's starting distance from the middle, 15% of the shorter side:
                     // 108 pixels for 720.
                     float spread = 0.15f * std::min(centre.x, centre.y) * 2.f;
                     out << "pinching by " << factor << " about " << Point(centre) << "\n";
                     Play(frames, 0.5, [centre, spread, factor](float t) {
                       // Grows evenly from spread to spread * factor, so the gap between the
                       // fingers ends at `factor` times its start: "pinch 2" takes 108 to 216.
                       float d = spread * (1.f + (factor - 1.f) * t);
                       return std::vector<Vector2>{centre - Vector2(d, 0), centre + Vector2(d, 0)};
                     });
                   });
  console.Register("twist", "twist DEGREES  - two fingers turn about the screen's middle, anticlockwise positive (\"twist 45\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("twist needs degrees");
                     float degrees = static_cast<float>(Console::Number(args[0], "degrees", -720, 720));
                     Vector2 centre = ScreenCentre();
                     float radius = 0.15f * std::min(centre.x, centre.y) * 2.f;
                     out << "twisting by " << degrees << " degrees about " << Point(centre) << "\n";
                     Play(frames, 0.5, [centre, radius, degrees](float t) {
                       // The angle turned so far, in radians; "twist 45" stands at 22.5 degrees
                       // halfway. Both fingers start level with the middle and stay opposite each
                       // other, so their distance is constant and the gesture holds no pinch.
                       float a = degrees * t * engine::Mathf::Deg2Rad;
                       Vector2 arm(radius * std::cos(a), radius * std::sin(a));
                       return std::vector<Vector2>{centre + arm, centre - arm};
                     });
                   });
}

}  // namespace kuvo
