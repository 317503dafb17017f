// The care game played from the app host's prompt, as a person at the prompt plays it: a
// dinosaur card's care shortcut, the instructions, then the run, reading `care` for the
// markers, options and objects and acting on them with `tap`, `hold` and `drag`.
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "core/audio/playlist_helper.h"
#include "games/nurturing/mission_basic.h"
#include "games/nurturing/mission_food.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/nurturing_cam.h"
#include "platform/audio/audio_manager.h"
#include "framework/mobile/device_orientation.h"
#include "platform/device/screen.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;

// The way in: the sample Orvinet dinosaur Velorap (Orv_M101, a carnivore of the forest
// paddock) is scanned and the care game opened from its card's shortcut, which picks Velorap.
const std::vector<std::string> kIntoTheCareRoom{
    "tap Footer/Scan", "await ScanWindow 60", "scan 101 Vobo22_Medium", "await Card_Serie_Orvinet 120", "wait 1",
    "tap Games/Nurturing",
    "await Instructions 30", "tap Button0", "await NurturingInstructions 60", "tap Skip", "await NurturingStart 60", "wait 1"};

std::vector<std::string> Then(std::vector<std::string> script, const std::vector<std::string>& more) {
  script.insert(script.end(), more.begin(), more.end());
  return script;
}

// "... at X Y" of a `care` line; false when the point is not reachable.
bool PointOf(const std::string& line, double& x, double& y) {
  auto at = line.rfind(" at ");
  if (at == std::string::npos) return false;
  std::istringstream in(line.substr(at + 4));
  return static_cast<bool>(in >> x >> y);
}

std::string Point(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }

class CareWalkTest : public AppHostFixture {
 protected:
  // The host's options with the test's commands: `play-care` plays the run to its end the
  // way the README tells a person to, one look at `care` and one action at a time; `badge`
  // and `orientation` say what is stored and shown.
  HostOptions CareOptions(const std::vector<std::string>& script) {
    return Options(script, [](Console& console) {
      console.Register("play-care", "", [&console](const std::vector<std::string>&, std::ostream& out) {
        for (int turn = 0; turn < 60 && PlayTurn(console, out); ++turn) {
        }
      });
      console.Register("badge", "", [](const std::vector<std::string>&, std::ostream& out) {
        ca::zepho::DinosaurOrvinet* dino = nullptr;
        if (auto* serie = DinosaurDatabase::_orvinet)
          for (auto* d : serie->_dinosaurs2())
            if (d && d->name() == "Orv_M101") dino = dynamic_cast<ca::zepho::DinosaurOrvinet*>(d);
        out << "badge " << (dino ? static_cast<int>(DinosaurDatabase::GetNurturingBadge(dino)) : -1) << "\n";
      });
      // The sound groups and the music the care game asks the audio manager for.
      console.Register("sounds", "", [](const std::vector<std::string>&, std::ostream& out) {
        namespace nurturing = ca::zepho::nurturing;
        for (const std::string& group :
             {nurturing::MissionBase::WRONG_ANSWER, nurturing::MissionBasic::CLEAN, nurturing::MissionBasic::DESINFECT,
              std::string("WoundHeal"), nurturing::RemoveShard::SHARD, nurturing::RemoveShard::DROP_SHARD,
              nurturing::MissionFood::FEED, nurturing::DoorOpener::DOOR_OPEN, nurturing::MissionsController::GOOD_ANSWER,
              nurturing::NurturingCam::ROAR})
          out << "sound " << group << (engine::audio::AudioManager::HasSoundGroup(group) ? "" : " missing") << " played "
              << engine::audio::AudioManager::PlayCount(group) << "\n";
        if (auto* music = engine::GameObject::FindObjectOfType<ca::zepho::PlaylistHelper>(true)) {
          const auto* playlist = engine::audio::AudioManager::FindPlaylist(music->_playlistLock);
          out << "music " << music->_playlistLock << (playlist && !playlist->clips.empty() ? "" : " missing") << "\n";
        }
      });
      console.Register("orientation", "", [](const std::vector<std::string>&, std::ostream& out) {
        bool portrait = ca::zepho::mobile::DeviceOrientation::_current() == ca::zepho::mobile::Orientation::Portrait;
        out << "orientation " << (portrait ? "portrait" : "landscape") << "\n";
      });
    });
  }

  // One action of the player; false once no run goes on.
  static bool PlayTurn(Console& console, std::ostream& out) {
    std::ostringstream seen;
    console.Execute("care", seen);
    out << seen.str();
    std::istringstream lines(seen.str());
    std::string line, mission;
    bool selected = false;
    std::vector<std::string> markers, objects, bodies;
    while (std::getline(lines, line)) {
      if (line.find("no care game runs") != std::string::npos) return false;
      if (line.rfind("  marker ", 0) == 0) markers.push_back(line);
      if (line.rfind("  object ", 0) == 0) objects.push_back(line);
      if (line.rfind("  body ", 0) == 0) bodies.push_back(line);
      if (line.rfind("  mission ", 0) == 0) {
        mission = line.substr(10, line.find(':') - 10);
        selected = line.find("(selected)") != std::string::npos;
      }
    }
    if (ca::zepho::ui::UI::GetWindow(ca::zepho::ui::WindowLayers::Popup)) return false;
    double x = 0, y = 0;
    auto run = [&](const std::string& command) { console.Execute(command, out); };
    if (!mission.empty() && !selected) {
      if (mission == "MissionClean") run("tap Tools/Clean");
      if (mission == "MissionDisinfect") run("tap Tools/Disinfect");
      if (mission == "MissionShard") run("tap Tools/Shard");
      if (mission == "MissionFood") run("tap Foods/Meat(Clone)");
      if (mission == "MissionHabitat") run("tap Habitats/Paddock_Forest");
    } else if (!objects.empty()) {
      const std::string& o = objects.front();
      if (!PointOf(o, x, y)) return false;
      if (o.find("object Dirt") == 2) run("tap " + Point(x, y));
      if (o.find("object Wound") == 2) run("hold " + Point(x, y) + " 1.2");
      if (o.find("object Shard") == 2) {
        double w = engine::device::Screen::width();
        run("drag " + Point(x, y) + " " + Point(x + 0.14 * w, y) + " 0.3");
      }
    } else if (!bodies.empty()) {
      if (!PointOf(bodies.front(), x, y)) return false;
      run("tap " + Point(x, y));
    } else if (mission.empty()) {
      bool tapped = false;
      for (const auto& m : markers)
        if (PointOf(m, x, y)) {
          run("tap " + Point(x, y));
          tapped = true;
          break;
        }
      // A marker on the far side: the camera turns with a finger across the room.
      if (!tapped && !markers.empty()) {
        double w = engine::device::Screen::width(), h = engine::device::Screen::height();
        run("drag " + Point(0.3 * w, 0.5 * h) + " " + Point(0.6 * w, 0.5 * h) + " 0.5");
      }
    }
    run("wait 1.5");
    return true;
  }
};

TEST_F(CareWalkTest, ARunToAWinStoresTheNextBadgeAndQuitLeadsBackToAUsableMenu) {
  StartBackend();
  std::string out = Run(CareOptions(Then(kIntoTheCareRoom, {"badge", "orientation", "tap Start", "play-care", "wait 5",
                                                            "windows", "sounds", "badge", "tap Quit", "await shell 60",
                                                            "wait 2", "orientation", "windows", "tap Footer/Collection",
                                                            "await Collection 30", "quit"})));
  EXPECT_TRUE(InOrder(out, {"[Popup] NurturingStart", "badge 0", "orientation landscape", "tapped", "marker",
                            "care: time", "missions 3/3", "[Popup] NurturingEndPopup", "Popup: NurturingEndPopup",
                            "badge 1", "tapped", "orientation portrait", "Foreground: GamesWindow", "HUD: MenuHUD",
                            "shown: Collection"}))
      << out;
  // Every sound the game asks for exists, and the walk's cleaning, healing, feeding and
  // door opening were heard.
  EXPECT_EQ(out.find(" missing"), std::string::npos) << out;
  EXPECT_TRUE(InOrder(out, {"music NurturingTheme\n"})) << out;
  for (const char* heard : {"Clean", "Desinfect", "WoundHeal", "Feed", "DoorOpen", "GoodAnswer"})
    EXPECT_EQ(out.find(std::string("sound ") + heard + " played 0"), std::string::npos) << heard << "\n" << out;
  // The badge is in the unlock file: the next start reads it back.
  std::string again = Run(CareOptions({"badge", "quit"}));
  EXPECT_TRUE(InOrder(again, {"kuvo: in the app", "badge 1"})) << again;
}

TEST_F(CareWalkTest, ARunOutOfTimeStoresNothingAndQuitLeadsBackToAUsableMenu) {
  StartBackend();
  std::string out = Run(CareOptions(Then(kIntoTheCareRoom, {"tap Start", "wait 125", "care", "windows", "badge",
                                                            "tap Quit", "await shell 60", "wait 2", "orientation",
                                                            "windows", "tap Footer/Collection", "await Collection 30", "quit"})));
  EXPECT_TRUE(InOrder(out, {"[Popup] NurturingStart", "tapped", "[Popup] NurturingEndPopup", "care: time 0:00",
                            "Popup: NurturingEndPopup", "badge 0", "tapped", "orientation portrait",
                            "Foreground: GamesWindow", "shown: Collection"}))
      << out;
  std::string again = Run(CareOptions({"badge", "quit"}));
  EXPECT_TRUE(InOrder(again, {"kuvo: in the app", "badge 0"})) << again;
}

}  // namespace
}  // namespace kuvo::testing
