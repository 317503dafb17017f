// The care game played from the app host's prompt, as a person at the prompt plays it: a
// dinosaur card's care shortcut, the instructions, then the run, reading `care` for the
// markers, options and objects and acting on them with `tap`, `hold` and `drag`.
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/audio/playlist_helper.h"
#include "games/nurturing/mission_basic.h"
#include "games/nurturing/mission_food.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/nurturing_cam.h"
#include "platform/audio/audio_manager.h"
#include "framework/mobile/device_orientation.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;

// The way in: the sample Orvinet dinosaur Velorap (Orv_M101, a carnivore of the forest
// paddock) is scanned and the care game opened from its card's shortcut, which picks Velorap.
// Leaving the game lands back on the collection, the section the card belongs to.
const std::vector<std::string> kIntoTheCareRoom{
    "tap Footer/Scan", "await ScanWindow 60", "scan 101 Vobo22_Medium", "await Card_Serie_Orvinet 120", "wait 1",
    "tap Games/Nurturing",
    "await Instructions 30", "tap Button0", "await NurturingInstructions 60", "tap Skip", "await NurturingStart 60", "wait 1"};

class CareWalkTest : public AppHostFixture {
 protected:
  // The host's options (its `play-care` plays the run to its end the way the README tells a
  // person to); `badge` and `orientation` say what is stored and shown.
  HostOptions CareOptions(const std::vector<std::string>& script) {
    return Options(script, [](Console& console) {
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
};

TEST_F(CareWalkTest, ARunToAWinStoresTheNextBadgeAndQuitLeadsBackToAUsableMenu) {
  StartBackend();
  std::string out = Run(CareOptions(Then(kIntoTheCareRoom, {"badge", "orientation", "tap Start", "play-care", "wait 5",
                                                            "windows", "sounds", "badge", "tap Quit", "await shell 60",
                                                            "wait 2", "orientation", "windows", "tap Footer/Games",
                                                            "await GamesWindow 30", "quit"})));
  EXPECT_TRUE(InOrder(out, {"[Popup] NurturingStart", "badge 0", "orientation landscape", "tapped", "marker",
                            "care: time", "missions 3/3", "[Popup] NurturingEndPopup", "Popup: NurturingEndPopup",
                            "badge 1", "tapped", "orientation portrait", "Foreground: Collection", "HUD: MenuHUD",
                            "\nshown: GamesWindow"}))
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
                                                            "windows", "tap Footer/Games", "await GamesWindow 30", "quit"})));
  EXPECT_TRUE(InOrder(out, {"[Popup] NurturingStart", "tapped", "[Popup] NurturingEndPopup", "care: time 0:00",
                            "Popup: NurturingEndPopup", "badge 0", "tapped", "orientation portrait",
                            "Foreground: Collection", "\nshown: GamesWindow"}))
      << out;
  std::string again = Run(CareOptions({"badge", "quit"}));
  EXPECT_TRUE(InOrder(again, {"kuvo: in the app", "badge 0"})) << again;
}

}  // namespace
}  // namespace kuvo::testing
