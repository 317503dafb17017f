/*
 * Follows the opening of a paddock or a toy's game from the first call to the settled end.
 * PaddockOpening raises the background loading priority, brings up the scene, the model and the
 * card window, then lowers the priority again; a scan also plays a reveal. ToyGameOpening opens a
 * loading window and then a start window once the game's content is found. The order of windows is
 * read from the shared Opened() log, so a test that opens several things clears it in between.
 */
#include "core/catalogue/toy.h"
#include "framework/mobile/device_orientation.h"
#include "platform/engine/application.h"
#include "tests/core/selection/selection_fixture.h"

namespace {

using ca::zepho::DinoSelection;
using ca::zepho::PaddockOpening;
using ca::zepho::ToyGameOpening;
using engine::Application;
using engine::ThreadPriority;
using kuvo::testing::SelectionTest;
using kuvo::testing::Opened;
using ca::zepho::ui::UI;
using ca::zepho::ui::WindowLayers;

TEST_F(SelectionTest, OpeningAPaddockShowsTheLoadingWindowBeforeTheDinosaurChanges) {
  auto* dino = Dino("Wild_M201", "wildmere");
  PaddockOpening::OpenPaddock(dino, false);
  // The priority is raised for the time of loading and must be back at Low when the opening has
  // ended, which is checked after Settle().
  EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  // Stops at the first frame in which a dinosaur is current, within 100 frames. The log read at
  // that moment shows whether the loading window came before the change.
  ASSERT_GT(StepUntil([] { return DinoSelection::_current() != nullptr; }, 100), 0);
  EXPECT_EQ(DinoSelection::_current(), dino);
  EXPECT_EQ(Opened().front(), "BehindHUDLoading -") << "the loading window was on show first";

  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(SceneName(), "Paddock_Swamp");
  EXPECT_EQ(ModelName(), "Wild_M201(Clone)");
  // The "-" after each name means that the window was opened without a bool parameter.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"BehindHUDLoading -", "Card_Serie_Wildmere -"}));
  EXPECT_EQ(Shown(WindowLayers::Foreground), "") << "the loading window is closed at the end";
  EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Low);
  auto* init = engine::GameObject::FindObjectOfType<ca::zepho::EmberfallPaddockInit>();
  ASSERT_NE(init, nullptr);
  // The second argument of OpenPaddock() was false, so no reveal may have played. The scan case in
  // the next test passes true and expects one.
  EXPECT_EQ(init->_revealsPlayed(), 0);
  EXPECT_EQ(init->_initCount(), 1) << "the scene took the model once";
}

TEST_F(SelectionTest, OpeningFromAGameShowsNoLoadingWindowAndFromAScanPlaysTheReveal) {
  // The way back from a game sets the dinosaur within the call itself, while OpenPaddock() above
  // waits for its loading window first.
  PaddockOpening::OpenPaddockFromGame(Dino("Emb_M401", "emberfall"));
  EXPECT_EQ(DinoSelection::_current(), Dino("Emb_M401", "emberfall")) << "current at once";
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Opened(), std::vector<std::string>{"Card_Serie_Emberfall -"});

  Opened().clear();
  PaddockOpening::OpenPaddock(Dino("Emb_L402", "emberfall"), true);
  ASSERT_GT(Settle(), 0);
  auto* init = engine::GameObject::FindObjectOfType<ca::zepho::EmberfallPaddockInit>();
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->_revealsPlayed(), 1);
  EXPECT_FALSE(init->fromScan) << "the reveal clears the flag";
  EXPECT_EQ(ModelName(), "Emb_L402(Clone)");
}

TEST_F(SelectionTest, APaddockSceneThatDoesNotLoadStillEndsTheOpening) {
  // Makes the load of this dinosaur's model fail. The opening must still reach its end: no model
  // in the scene, the card on show and the priority lowered.
  engine::content::Addressables::SetTemplateFailure(Dino("Van_S304", "vantelo")->_prefabRef.RuntimeKey(), true);
  PaddockOpening::OpenPaddockFromGame(Dino("Van_S304", "vantelo"));
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(ModelName(), "models: 0");
  EXPECT_EQ(Shown(WindowLayers::Middleground), "Card_Serie_Vantelo");
  EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Low);
}

// The toys' windows: the game's loading window first, then its first window with a flag.
TEST_F(SelectionTest, AToysGameOpensOnceItsContentIsThere) {
  auto loading = Template("00000000000000000000000000000a01", "ToyLoading", WindowLayers::Loading);
  auto start = Template("00000000000000000000000000000a02", "ToyStart", WindowLayers::Popup);
  auto* vehicle = Asset<ca::zepho::Toy>("catalogue/toys/Toy_Vehicle");
  auto* outpost = Asset<ca::zepho::Toy>("catalogue/toys/Toy_Outpost");
  // The games' content only has to exist for the flow to go on, so these builders add nothing to
  // their objects.
  engine::content::Addressables::RegisterTemplate("game-vehicle", "VehicleGame", [](engine::GameObject&) {});
  engine::content::Addressables::RegisterTemplate("game-outpost", "OutpostGame", [](engine::GameObject&) {});
  // The start window's flag is true for the vehicle when a dinosaur is current, and false when
  // none is. The outpost gets false even with Orv_M101 current, and it is the one that locks the
  // screen, to landscape.
  struct Case {
    ca::zepho::Toy* toy;
    ca::zepho::DinosaurBase* current;
    std::vector<std::string> opened;
    ca::zepho::mobile::Orientation lock;
  } cases[] = {
      {vehicle, nullptr, {"ToyLoading -", "ToyStart false"}, ca::zepho::mobile::Orientation::None},
      {vehicle, Dino("Orv_M101", "orvinet"), {"ToyLoading -", "ToyStart true"}, ca::zepho::mobile::Orientation::None},
      {outpost, Dino("Orv_M101", "orvinet"), {"ToyLoading -", "ToyStart false"},
       ca::zepho::mobile::Orientation::Landscape},
  };
  for (const auto& c : cases) {
    // The log, the orientation lock and the current dinosaur outlive a round of the loop, so each
    // is reset before the next game opens.
    Opened().clear();
    ca::zepho::mobile::DeviceOrientation::Unlock();
    if (c.current) DinoSelection::Set(c.current);
    else DinoSelection::Cleanup();
    ToyGameOpening::OpenGame(c.toy, loading, start);
    ASSERT_GT(Settle(), 0);
    EXPECT_EQ(Opened(), c.opened) << c.toy->name();
    using ca::zepho::mobile::DeviceOrientation;
    EXPECT_EQ(DeviceOrientation::_isLocked(), c.lock != ca::zepho::mobile::Orientation::None) << c.toy->name();
    // The target orientation is compared only under a lock; the None cases are settled by the
    // expectation above.
    if (DeviceOrientation::_isLocked()) {
      EXPECT_EQ(DeviceOrientation::GetOrientationFromScreen(DeviceOrientation::_target()), c.lock);
    }
    // Both windows are still open after a case. They are closed at once, and the layers are left
    // to settle, so that the next case starts with empty ones.
    UI::CloseInstant(WindowLayers::Popup);
    UI::CloseInstant(WindowLayers::Loading);
    Settle();
  }
}

TEST_F(SelectionTest, AFailedGameDownloadOpensNothing) {
  auto loading = Template("00000000000000000000000000000a01", "ToyLoading", WindowLayers::Loading);
  auto start = Template("00000000000000000000000000000a02", "ToyStart", WindowLayers::Popup);
  // No content under the label: the size query fails, so the flow gives up silently.
  ToyGameOpening::OpenGame(Asset<ca::zepho::Toy>("catalogue/toys/Toy_Vehicle"), loading, start);
  // The returned frame count is not checked: the proof is that neither the loading window nor the
  // start window reached the log.
  Settle();
  EXPECT_TRUE(Opened().empty());
  // Without the menu shell the shell's part is nothing.
  ToyGameOpening::CloseHud();
  DinoSelection::GoBackToCollection();
}

}  // namespace
