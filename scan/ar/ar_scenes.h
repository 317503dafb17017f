#pragma once
// The AR lab and photo scenes of the app, and their windows, as builders registered with
// the content system: a lab scene under every "lab:<asset>" address of the content
// catalogue (the dinosaurs' own lab scenes), the photo scene under "ar:DIYR" (the card's
// photo shortcut's scene), and the lab window, its first-step window and the photo
// windows under their addresses.
//
// Each scene holds the AR camera, the plane finder, the ground-plane stage with its
// tracking handler, the reveal's cut plane, sphere and post-processing volume, and the
// scene's controller; the lab adds the lab set (floor, walls, desks, information screens,
// computer screens) with its overdraw and the vision effects; the photo scene the model's
// holder with the touch manipulators, the shadow plane and the photo controller.
#include <nlohmann/json.hpp>

#include "framework/ui/window_prefab.h"
#include "screens/screen_addresses.h"

namespace ca::zepho {

class ARShortcut;
class VuforiaLab;

namespace diyr {
class VuforiaDIYR;
}

class ArScenes {
 public:
  static constexpr ui::ScreenAddress DIYR_SCENE{"ar:DIYR", "e407296724e4d5cfe52980e58697738d"};
  static constexpr ui::ScreenAddress LAB_WINDOW{"window:LabWindow", "46aaf2efb239339733003e6439765441"};
  static constexpr ui::ScreenAddress LAB_FIRST_STEP{"window:LabFirstStep", "e690f1158830925b246d1c563b696616"};
  static constexpr ui::ScreenAddress DIYR_WINDOW{"window:DIYRWindow", "69a3af2f4dfcc9264612285bd83947a6"};
  // The content labels of the two scenes (the card's shortcuts download them).
  static constexpr const char* LAB_LABEL = "ar-lab";
  static constexpr const char* DIYR_LABEL = "ar-photo";
  static constexpr const char* GALLERY_TERM = "AR/Photo/Gallery";
  static constexpr const char* LAB_INSTRUCTIONS = "ar/Instructions_ARLab";
  static constexpr const char* DIYR_INSTRUCTIONS = "ar/Instructions_ARPhoto";

  // In the active scene.
  static VuforiaLab* BuildLabScene();
  static diyr::VuforiaDIYR* BuildPhotoScene();
  static const ui::WindowPrefab& LabWindow();
  static const ui::WindowPrefab& PhotoWindow();
  static const ui::WindowPrefab& ScreenShotWindow();

  // The card's two AR shortcuts: their content labels, instructions and (for the photo
  // mode) the scene; the lab shortcut opens the current dinosaur's own lab scene.
  static void ConfigureShortcuts(ARShortcut& lab, ARShortcut& photo);

  // Registers the windows and, for the addresses the catalogue document names
  // ({"addresses": [{"key", "guid", "type"}]}), the scenes; gives how many scenes.
  static int Register(const nlohmann::json& contentCatalog);
};

}  // namespace ca::zepho
