#pragma once
// Touching the screen from the host's prompt as a finger would: a point goes to the
// interface first (the event system's topmost hit and the handler above it) and, when no
// interface object is there, down a ray through the active camera into the world's
// colliders. The touches themselves are fed to the engine's input frame by frame, so the
// app's own components (buttons, gesture listeners, the globe, the paddock) receive them.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace kuvo {

class Console;
class FrameDriver;

// What a touch at a screen point reaches.
struct TouchReceiver {
  enum class Kind { Nothing, Interface, World };
  Kind kind = Kind::Nothing;
  // The object that handles the touch: the interface handler (a button, a trigger), or
  // the raw hit when nothing above it handles touches (a blocker); the collider's object.
  engine::GameObject* object = nullptr;
  // Whether the interface handler takes touches now (a selectable that is interactable).
  bool interactable = false;
  engine::Vector3 worldPoint;  // where the ray met the collider
};

TouchReceiver ReceiverAt(engine::Vector2 screenPoint);
// "ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Scan", "world object Globe/Marker_3", "nothing".
std::string Describe(const TouchReceiver& receiver);
std::string PathOf(const engine::GameObject* o);

// A shown object by its path: inside the window a layer shows (the front layer first),
// else from a scene root, else the first object whose path ends so. A step may pick one of
// several children of one name by its place among them, from 0: "Content/DinoIcon(Clone)[2]".
engine::GameObject* FindOnScreen(const std::string& path);

// Whether an object takes touches itself (a button, a toggle, a trigger, a slider).
bool TakesTouches(const engine::GameObject* o);
// "at (540, 1200)" where a touch reaches it now, else why not ("covered by ...").
std::string TouchState(engine::GameObject* target);

// A screen point where a touch reaches `target` now (an interface object or a world object
// with a collider), searching its visible area; none when it is covered or off screen.
std::optional<engine::Vector2> TouchPointOf(engine::GameObject* target);

// Screen points of the world's touchable objects: colliders in front of the active camera,
// on screen, that a ray through their centre's screen point reaches.
struct TouchableObject {
  engine::GameObject* object = nullptr;
  engine::Vector2 screenPoint;
};
std::vector<TouchableObject> TouchableWorldObjects();

// Waits for a tap under way to finish, then runs the frames a touch needs to take effect.
void Settle(FrameDriver& frames);

// tap, hold, drag, swipe, pinch, twist.
void RegisterTouchCommands(Console& console, FrameDriver& frames);

}  // namespace kuvo
