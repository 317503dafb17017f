// The parts of screens and scenes a person reaches only by touching them where the app
// puts them: the paddock dinosaur, the hidden cheat switch and the panels, the stats cards.
// In-process against the local backend, the host run from a script.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/debug/cheat.h"
#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "core/selection/dino_selection.h"
#include "platform/device/screen.h"
#include "platform/engine/object.h"
#include "platform/ui/animator.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "tests/tools/app_host_fixture.h"
#include "tools/kuvo/screen_input.h"

namespace kuvo::testing {
namespace {

// Each test puts its own commands after these through Then. Awaiting the card before "scan none"
// means those commands start with the dinosaur's card already open over its paddock.
const std::vector<std::string> kIntoRaptorixPaddock{"tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium",
                                                    "await Card_Serie_Wildmere 60", "scan none", "wait 3"};

// The backend is not started in a SetUp here: each test starts it itself, which lets a test change
// the served channels first.
class AppPlacesTest : public AppHostFixture {
 protected:
  // `model`: the current dinosaur and what its model plays;
  // `tap-model`: a tap on the model's screen point; `stroke left|right`: a quick stroke across
  // most of the screen's width.
  HostOptions PlacesOptions(const std::vector<std::string>& script) {
    // Handlers that capture the console build a longer command and pass it to Execute, so they act
    // through the same commands a script uses. The others read or set the app's state directly.
    return Options(script, [](Console& console) {
      // The host runs as a release build; testers run development builds.
      console.Register("development-build", "", [](const std::vector<std::string>&, std::ostream& out) {
        engine::Application::SetIsDebugBuild(true);
        out << "development build\n";
      });
      // Both hot spots of the cheat switch held together for `seconds`.
      console.Register("hold-spots", "", [&console](const std::vector<std::string>& args, std::ostream& out) {
        // The points are looked up when the command runs, so it follows the window shown at that
        // moment. If either spot is missing nothing is held, and the message below is what the
        // release-build test looks for.
        auto p1 = TouchPointOf(FindOnScreen("ForceCheat/Btn1")), p2 = TouchPointOf(FindOnScreen("ForceCheat/Btn2"));
        if (!p1 || !p2) {
          out << "no hot spots on screen\n";
          return;
        }
        // "hold-spots 6" becomes "hold-two x1 y1 x2 y2 6", with the points just found.
        console.Execute("hold-two " + std::to_string(p1->x) + " " + std::to_string(p1->y) + " " + std::to_string(p2->x) +
                            " " + std::to_string(p2->y) + " " + args.at(0),
                        out);
      });
      console.Register("cheats", "", [](const std::vector<std::string>&, std::ostream& out) {
        // Reads the flag itself, so the answer does not depend on a cheat panel being on screen.
        out << "cheats " << (ca::zepho::ForceCheat::_isActive ? "on" : "off") << "\n";
      });
      console.Register("model", "", [](const std::vector<std::string>&, std::ostream& out) {
        // The name comes from the current selection and the state from the model in the scene.
        // They are looked up separately, so a name can be printed without a "playing" part when
        // there is no model or animator, or when none of the four states is active.
        auto* dino = ca::zepho::DinoSelection::_current();
        out << "model " << (dino ? dino->name() : std::string("none"));
        if (auto* model = engine::GameObject::FindObjectOfType<ca::zepho::DinosaurPrefabUpdated>())
          if (auto* animator = model->GetComponentInChildren<engine::ui::Animator>())
            for (const char* state : {"Idle", "Walk", "Roar", "Action"})
              if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) out << " playing " << state;
        // Ends the line in every case. Tests that match "playing Roar\n" straight after the name
        // therefore also require that no other listed state was reported with it.
        out << "\n";
      });
      console.Register("tap-model", "", [&console](const std::vector<std::string>&, std::ostream& out) {
        // Stops at the first touchable object under the model, so a model with several touchable
        // parts still gets a single tap.
        for (const auto& t : TouchableWorldObjects())
          if (t.object->GetComponentInParent<ca::zepho::DinosaurPrefabUpdated>()) {
            console.Execute("tap " + std::to_string(t.screenPoint.x) + " " + std::to_string(t.screenPoint.y), out);
            return;
          }
        out << "no model on screen\n";
      });
      console.Register("stroke", "", [&console](const std::vector<std::string>& args, std::ostream& out) {
        float w = static_cast<float>(engine::device::Screen::width());
        float y = static_cast<float>(engine::device::Screen::height()) / 2.f;
        // On a screen 1000 wide, "left" drags from 800 to 200 at half height; any other argument
        // drags from 200 to 800.
        float from = args.at(0) == "left" ? 0.8f * w : 0.2f * w, to = args.at(0) == "left" ? 0.2f * w : 0.8f * w;
        console.Execute("drag " + std::to_string(from) + " " + std::to_string(y) + " " + std::to_string(to) + " " +
                            std::to_string(y) + " 0.1",
                        out);
      });
    });
  }
};

TEST_F(AppPlacesTest, ThePaddockDinosaurRoarsWhenTappedAndASwipeBringsTheNextDinosaur) {
  StartBackend();
  // The state is read straight after each tap and before the wait, while the animation the tap
  // started can still be playing.
  std::string out = Run(PlacesOptions(Then(
      kIntoRaptorixPaddock, {"model", "tap-model", "model", "wait 2", "tap-model", "model", "wait 2", "stroke left",
                             "await Card_Serie_Wildmere 60", "wait 3", "model", "stroke right",
                             "await Card_Serie_Wildmere 60", "wait 3", "model", "quit"})));
  // Taps take turns between the roar and the action; either may come first.
  std::string roarFirst = "model Wild_M201 playing Roar\n", actionFirst = "model Wild_M201 playing Action\n";
  // If one of the lines is missing, find returns npos, the largest value, so the other counts as
  // first. The check below still expects both lines and fails.
  bool roarLeads = out.find(roarFirst) < out.find(actionFirst);
  // After a stroke only "playing" is expected, without a state, because the new model may be in
  // any of the four by then.
  EXPECT_TRUE(InOrder(out, {"[Middleground] Card_Serie_Wildmere", "model Wild_M201 playing Idle\n", "tapped world object",
                            roarLeads ? roarFirst : actionFirst, "tapped world object",
                            roarLeads ? actionFirst : roarFirst,
                            // Leftwards: the next dinosaur of the list, its card over its paddock.
                            "dragging", R"("dino_name":"Spinor")", "model Wild_S054 playing",
                            // Rightwards: back to the one before.
                            "dragging", R"("dino_name":"Raptorix")", "model Wild_M201 playing"}));
}

// The sample backend serves this version as a staging build, with the production
// channels' contents under the staging names.
void ServeAsStaging(const fs::path& channels) {
  auto file = channels / "kuvo-app-environment" / "1" / "kuvo-app-environment.json";
  auto env = nlohmann::json::parse(engine::files::ReadAllText(file));
  for (auto& entry : env["_appEnvironments"]) entry["_environment"] = 1;
  engine::files::WriteAllBytesAtomic(file, env.dump());
  const std::string production = "production-";
  // The copies land in the folder being walked, and the walk may or may not visit them. Their
  // names start with "staging-", so the prefix test skips them and nothing is copied twice.
  for (const auto& e : fs::directory_iterator(channels)) {
    std::string name = e.path().filename().string();
    // rfind from position 0 matches only at the start of the name: "production-x" is copied to
    // "staging-x" and the original stays. The copy does not overwrite files, so a second call on
    // the same folder would throw.
    if (name.rfind(production, 0) == 0)
      fs::copy(e.path(), channels / ("staging-" + name.substr(production.size())), fs::copy_options::recursive);
  }
}

TEST_F(AppPlacesTest, HoldingBothHotSpotsOfTheHomeSwitchesTheCheatsOnAndTheHomePanelWorks) {
  // Must come before the backend starts, so that it never serves the unchanged channels.
  ServeAsStaging(root() / "channels");
  StartBackend();
  // The home shown again after the switch is built as a development build's.
  const std::vector<std::string> reopenHome{"tap Footer/Collection", "await Collection 30", "tap Footer/Home",
                                            "await HomeWindow 30"};
  std::vector<std::string> script = Then(Then({"development-build", "await shell 120"}, kNewsClosed), reopenHome);
  // The first tap shows that the panel is not offered yet. The two holds bracket the time needed:
  // 2 seconds leaves the cheats off, 6 switches them on.
  script = Then(script, {"tap CheatHome/SkipIntro", "cheats", "hold-spots 2", "cheats", "hold-spots 6", "cheats"});
  // Opened anew once more, so that the home window is built with the cheats on.
  script = Then(script, reopenHome);
  script = Then(script, {"tap CheatHome/Show", "text CheatHome/Buttons/DOTW", "tap CheatHome/Buttons/Column/Home/NextDOTW",
                         "text CheatHome/Buttons/DOTW", "tap CheatHome/SkipIntro", "quit"});
  std::string out = Run(PlacesOptions(script));
  // Both names end in ForceCheat although Btn1 and Btn2 were looked up: the output names the
  // parent of the two spots.
  const std::string spots = "holding ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/ForceCheat and "
                            "ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/ForceCheat for ";
  EXPECT_TRUE(InOrder(out, {"development build", "CheatHome/SkipIntro' is not shown; nothing tapped", "cheats off",
                            // Let go too early: nothing.
                            spots + "2 s", "cheats off", spots + "6 s", "cheats on",
                            "tapped ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/CheatHome/Show", "Next DOTW Dinos/",
                            "tapped ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/CheatHome/Buttons/Column/Home/NextDOTW",
                            "Next DOTW Dinos/",
                            // Offered once the cheats are on.
                            "tapped ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/CheatHome/SkipIntro"}));
  // The next dinosaur of the week is another one.
  auto first = out.find("Next DOTW Dinos/"), second = out.find("Next DOTW Dinos/", first + 1);
  // Needed before the substr calls, which throw on npos. If even the first label is missing, first
  // + 1 wraps to 0 and the second search fails too, so the test stops here.
  ASSERT_NE(second, std::string::npos);
  // Compares from each label to the end of its line, so the difference must lie in the text after
  // "Dinos/".
  EXPECT_NE(out.substr(first, out.find('\n', first) - first), out.substr(second, out.find('\n', second) - second));
}

TEST_F(AppPlacesTest, AReleaseBuildInProductionOffersNeitherTheHotSpotsNorThePanels) {
  StartBackend();
  // Holds for the same 6 seconds that suffice in the staging test, so a hold that is too short
  // cannot explain the cheats staying off.
  std::string out = Run(PlacesOptions({"await shell 120", "hold-spots 6", "cheats", "tap CheatHome/Show", "quit"}));
  EXPECT_TRUE(InOrder(out, {"\nshown: shell", "no hot spots on screen", "cheats off", "CheatHome/Show' is not shown; nothing tapped"}));
}

TEST_F(AppPlacesTest, ATapOnAStatsCardOpensItsWindowAndBackClosesIt) {
  StartBackend();
  std::string out = Run(PlacesOptions(Then(Then({"await shell 120"}, kNewsClosed), {"tap Stats/List/Wildmere", "await StatsWindow 10",
                                       "text Wildmere/Count", "text Emberfall/Count", "back", "wait 1", "windows",
                                       "tap Stats/Next", "tap Stats/List/Runner", "await StasRunnerWindow 10",
                                       "text Collected", "back", "wait 1", "windows", "quit"})));
  // The two " / " entries stand for the Wildmere and Emberfall counts; their numbers are left
  // open.
  EXPECT_TRUE(InOrder(out, {"tapped ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/Stats/List/Wildmere",
                            "[Popup] StatsWindow", "\nshown: StatsWindow", " / ", " / ", "back", "[Popup] -",
                            "Popup: -", "tapped ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/Stats/List/Runner",
                            "[Popup] StasRunnerWindow", "\nshown: StasRunnerWindow", " collected", "back", "[Popup] -"}));
}

TEST_F(AppPlacesTest, TheStartUpDropsRecordedBundlesTheCatalogueNoLongerKnows) {
  StartBackend();
  // This run is only there to leave a prefs.json behind for editing; its output is not checked.
  Run(Options({"await shell 120", "quit"}));
  // A bundle of an earlier content release, gone from the catalogue, and one it still has.
  auto file = root() / "data" / "prefs.json";
  auto prefs = nlohmann::json::parse(engine::files::ReadAllText(file));
  nlohmann::json cached = nlohmann::json::array();
  // The key that is still known guards against a start-up that simply empties the whole list.
  for (const char* key : {"model:Wild_Gone", "scene:Main"})
    cached.push_back({{"_key", key}, {"_dependencies", nlohmann::json::array()}, {"_sizeInBytes", 2048}, {"_keyId", key}});
  // The preference is a string that itself holds JSON, so the array is dumped to text here and
  // escaped again when the file is written.
  prefs["values"]["CachedBundles"] = {{"type", "string"}, {"value", cached.dump()}};
  engine::files::WriteAllBytesAtomic(file, prefs.dump());

  // Runs on the same data folder, so this start-up reads the edited list. The command prints it
  // from inside the app before it quits.
  std::string out = Run(Options({"await shell 120", "wait 1", "cached", "quit"}, [](Console& console) {
    console.Register("cached", "", [](const std::vector<std::string>&, std::ostream& out) {
      out << "cached " << engine::PlayerPrefs::GetString("CachedBundles") << "\n";
    });
  }));
  // The bracket opens the stored array, so this finds the printed list and not another mention of
  // "cached". Cutting at the line's end keeps bundle names logged elsewhere out of the two checks.
  auto line = out.substr(out.find("cached ["));
  line = line.substr(0, line.find('\n'));
  EXPECT_EQ(line.find("model:Wild_Gone"), std::string::npos) << line;
  EXPECT_NE(line.find("scene:Main"), std::string::npos) << line;
}

}  // namespace
}  // namespace kuvo::testing
