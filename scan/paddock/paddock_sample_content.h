#pragma once
// The paddock scenes and dinosaur models of the sample content, as builders registered with
// the content system under the GUIDs the content catalogue gives them. The builders are
// public so that tests can set up the same scenes and models by hand.
//
// A model ("model:<asset>" in the catalogue) is a root with its model component, an
// animator whose controller has the idle, walk, roar and idle states (a repeated clip name,
// as authored controllers have) and the parameters the model components use, a skinned
// mesh with two eyelid blend shapes and a box collider around it, the camera points, the
// sound relay with its shake forwarder, the blinks, and a controller child that lives at
// the scene root. The asset name picks its kind: "Orv_" the vehicle line, "Emb_" lab models, "Leg_007" the legacy cage
// line, "Leg_009" a legacy special card, other "Leg_" plain legacy models, anything else a
// plain model of the current lines.
//
// A current-line paddock ("scene:<name>") holds the Emberfall initialiser with its camera
// rig, day and night lighting, moon light, night flare, intro effect and the model touches
// (tap to roar, swipe to the next dinosaur); a legacy paddock ("scene:PaddockLegacy_<name>")
// holds the legacy initialiser and the swipe to the next dinosaur.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho {

class DinosaurPrefab;
class EmberfallPaddockInit;
class FlarePrefab;
class LightingSwitcher;
class PaddockCameraUpdated;
class PaddockInitVisualAnim;

class PaddockSampleContent {
 public:
  enum class ModelKind { Updated, Lab, Orvinet, Legacy, LegacyCage, SpecialCard };

  // The animation clips of every sample model, in controller order.
  static const std::vector<const char*>& ModelClips();
  static ModelKind KindOf(const std::string& assetName);
  // Fills a model's root object.
  static DinosaurPrefab* BuildModel(engine::GameObject& root, ModelKind kind);
  // The main camera with its brain, and the paddock camera rig (start and free-look
  // cameras, the target group, noise profiles), in the active scene.
  static PaddockCameraUpdated* BuildPaddockCamera();
  // Two lighting set-ups (day and night) of two lightmaps each, a lightmapped ground and
  // terrain, one mixed light, objects shown only at night, a reflection probe and a river;
  // in the active scene.
  static LightingSwitcher* BuildLighting();
  // The night flare: its overlay camera with a canvas, its light, the finger pressed and
  // released components bound to it, and its sparks template; in the active scene.
  static FlarePrefab* BuildFlare();
  // The scan intro effect with its overlay canvas, profile, impulse source, and the
  // post-processing of the paddock camera's two virtual cameras.
  static PaddockInitVisualAnim* BuildIntroEffect(PaddockCameraUpdated* camera);
  // The touches on the paddock's dinosaur: a long horizontal swipe switches to the next
  // (leftwards) or previous dinosaur of the browse list, and with `tapToRoar` a tap on the
  // model makes it roar or act; in the active scene.
  static engine::GameObject* BuildModelTouch(bool tapToRoar);
  // A whole current-line paddock: initialiser with all of the above, the model touches,
  // the moon light and the ambient music. "Paddock_Swamp" is the underwater one.
  static EmberfallPaddockInit* BuildEmberfallPaddock(const std::string& sceneName);
  // Registers a builder for every paddock scene and model the catalogue document names
  // ({"addresses": [{"key", "guid", "type"}]}); gives how many were registered.
  static int Register(const nlohmann::json& contentCatalog);
};

}  // namespace ca::zepho
