// The menu shell: its first start, each button's section routine, the blocker, the
// header pages, the ways back home and the download badge.
#include <gtest/gtest.h>

#include "content/assets_controller.h"
#include "core/preload/addressables_preloader.h"
#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/canvas_group_animations.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "screens/cards/dino_window_base.h"
#include "screens/home/home_intro.h"
#include "screens/menu/dinosaur_sound_events.h"
#include "screens/menu/hud_btn.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using HUDButton = MenuHUD::HUDButton;
using Reach = engine::device::NetworkReachability;

// A dinosaur card on the Middleground layer, as a paddock shows it.
class CardWindow : public ca::zepho::ui::DinoWindowBase {};

// The sound events of the model on screen.
class ModelSounds : public engine::Behaviour, public ca::zepho::ui::IDinosaurSoundEvents {
 public:
  void SetMute(bool mute) override { muted = mute; }
  // Stays false both when nothing calls SetMute and when SetMute(false) is called, so a false
  // reading proves only that the model was not left silent.
  bool muted = false;
};

// The guid ties the card together: SetUp registers the template under it and the tests open the
// window through a WindowReference made from the same string.
const ScreenAddress kCard{"window:TestCard", "0123456789abcdef0123456789abcdef"};

class MenuHUDTest : public ScreensTest {
 protected:
  // The base fixture comes first, then the section screens and the card's template, so that a tap
  // or UI::Open finds something to build. The table tests call this again by hand for each row, so
  // it has to work straight after TearDown.
  void SetUp() override {
    ScreensTest::SetUp();
    RegisterAllSections();
    engine::content::Addressables::RegisterTemplate(kCard.guid, "Card", [](engine::GameObject& root) {
      ca::zepho::ui::templates::MakeWindowRoot<CardWindow>(
          root, {WindowLayers::Middleground, Window::BackBehaviour::Close, false, true});
    });
  }
  // The shell open on the home section, the journal emptied.
  MenuHUD* AtHome() {
    // The checks here are EXPECT and not ASSERT, because GoogleTest's fatal assertions need a
    // function that returns void. A caller can therefore get null back after a failure. Emptying
    // the journal last means that what a test takes later comes from its own actions, not from the
    // shell's start.
    MenuHUD* hud = OpenShell();
    EXPECT_NE(hud, nullptr);
    EXPECT_EQ(Showing(WindowLayers::Middleground), "HomeWindow");
    TakeJournal();
    return hud;
  }
  // Which buttons are drawn as current, by their HUDButton index.
  static std::vector<int> Toggled(MenuHUD* hud) {
    // The result is a list and not a single index, so that a button left drawn as current beside
    // the new one fails the comparison. The loop takes Wishlist as the highest index, and an index
    // without a button is skipped. Home alone gives {0}.
    std::vector<int> out;
    for (int i = 0; i <= static_cast<int>(HUDButton::Wishlist); ++i)
      if (auto* b = hud->Button(static_cast<HUDButton>(i)); b && b->toggled()) out.push_back(i);
    return out;
  }
  // A window can be hidden by deactivating it or by fading its canvas group to zero; both count as
  // not visible here, and so does a null window. An active window has to carry a
  // CanvasGroupAnimations, whose alpha is read directly.
  static bool Visible(Window* w) {
    return w && w->gameObject()->activeInHierarchy() && w->GetComponent<ca::zepho::ui::CanvasGroupAnimations>()->_alpha() > 0;
  }
};

// With no section saved, opening the shell has to choose home by itself, load the main scene and
// save Home as the section.
TEST_F(MenuHUDTest, FirstStartRunsHomeFromTheStartUpScene) {
  // The saved section is static and outlives a shell, so the test first makes sure that it starts
  // from None. Otherwise the shell would enter the section left there and not make its first
  // start.
  ASSERT_EQ(MenuHUD::LastOpenButton(), HUDButton::None);
  MenuHUD* hud = OpenShell();
  ASSERT_NE(hud, nullptr);
  // Taken once into a local, since taking empties the journal and several entries are looked up in
  // it.
  auto journal = TakeJournal();
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Home);
  // Outside the menu screens the loading window covers the change of scene.
  EXPECT_TRUE(JournalHas(journal, "Loading<-MenuLoading"));
  EXPECT_TRUE(JournalHas(journal, "scene:Main"));
  EXPECT_TRUE(JournalHas(journal, "main:home"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
  EXPECT_EQ(Layers(), "Middleground=HomeWindow HUD=MenuHUD");
  EXPECT_FALSE(hud->Blocked());
  EXPECT_EQ(Toggled(hud), std::vector<int>{0});
  auto* home = hud->Button(HUDButton::Home);
  // The current button takes no taps, so the section on show cannot be started a second time from
  // its own button.
  EXPECT_FALSE(home->GetComponent<engine::ui::Button>()->interactable());
  EXPECT_EQ(home->GetComponent<engine::ui::Image>()->color(), ca::zepho::ui::HUDBtn::TOGGLED_COLOR);
  EXPECT_TRUE(home->transform()->Find("Highlight")->gameObject()->activeSelf());
  auto* collection = hud->Button(HUDButton::Collection);
  EXPECT_TRUE(collection->GetComponent<engine::ui::Button>()->interactable());
  EXPECT_EQ(collection->GetComponent<engine::ui::Image>()->color(), engine::Color::white());
  EXPECT_FALSE(collection->transform()->Find("Highlight")->gameObject()->activeSelf());
  // The shell holds the screen in portrait.
  EXPECT_TRUE(ca::zepho::mobile::DeviceOrientation::_isLocked());
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), ca::zepho::mobile::Orientation::Portrait);
}

TEST_F(MenuHUDTest, EachButtonArrangesTheLayersForItsSection) {
  // The two button fields differ for the header pages alone: Settings over home gives current
  // Settings and saved Home. For the footer buttons both are the button tapped.
  struct Case {
    const char* path;
    HUDButton current;  // drawn as current
    HUDButton saved;    // saved as the section
    // Lists the occupied layers from back to front, and the whole string is compared, so a window
    // too many fails the case just as a missing one does.
    const char* layers;
    const char* view;
  };
  const Case cases[] = {
      {"Footer/Collection", HUDButton::Collection, HUDButton::Collection,
       "Background=MenuBackground Middleground=HomeWindow Foreground=Collection HUD=MenuHUD", "main:default"},
      // The video panel never opens the background.
      {"Footer/Video", HUDButton::Video, HUDButton::Video,
       "Middleground=HomeWindow Foreground=VideoPlayerPanel HUD=MenuHUD", "main:default"},
      {"Footer/Games", HUDButton::Games, HUDButton::Games,
       "Background=MenuBackground Middleground=HomeWindow Foreground=GamesWindow HUD=MenuHUD", "main:default"},
      {"Footer/Scan", HUDButton::Scan, HUDButton::Scan, "Middleground=HomeWindow HUD=MenuHUD Loading=ScanWindow",
       "main:scan"},
      // A header page is drawn as current; the section stays the one it lies over.
      {"Header/Settings", HUDButton::Settings, HUDButton::Home,
       "Background=MenuBackground Middleground=HomeWindow Foreground=Settings HUD=MenuHUD", "main:default"},
      {"Header/Wishlist", HUDButton::Wishlist, HUDButton::Home,
       "Background=MenuBackground Middleground=HomeWindow Foreground=Wishlist HUD=MenuHUD", "main:default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // GoogleTest runs SetUp once for the whole test, so each row rebuilds the fixture itself.
    // TearDown goes first because it ends the set-up that came before, from the framework or from
    // the previous row; the last SetUp is left for the framework's own TearDown.
    TearDown();
    SetUp();
    MenuHUD* hud = AtHome();
    ASSERT_TRUE(TapAndSettle(c.path));
    // AtHome emptied the journal, so a view found here, such as main:default for the collection,
    // was set by this tap.
    auto journal = TakeJournal();
    EXPECT_EQ(Layers(), c.layers);
    EXPECT_TRUE(JournalHas(journal, c.view));
    EXPECT_EQ(MenuHUD::LastOpenButton(), c.saved);
    EXPECT_EQ(Toggled(hud), std::vector<int>{static_cast<int>(c.current)});
    EXPECT_FALSE(hud->Blocked());
  }
}

TEST_F(MenuHUDTest, HeaderPageHidesTheWindowBelowAndRestoresTheSection) {
  MenuHUD* hud = AtHome();
  ASSERT_TRUE(TapAndSettle("Footer/Collection"));
  ASSERT_TRUE(TapAndSettle("Header/Settings"));
  // Two taps were made, but only the first one changed the saved section: Settings is drawn as
  // current while Collection stays saved. The restore further down depends on that difference.
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Collection);
  // The home window under the collection is hidden, not closed.
  EXPECT_EQ(Showing(WindowLayers::Middleground), "HomeWindow");
  EXPECT_FALSE(Visible(UI::GetWindow(WindowLayers::Middleground)));
  TakeJournal();
  // Closing the page brings the collection back as current; it keeps the background.
  EXPECT_TRUE(hud->RestoreLastToggleButtonAndReturnBackgroundUsed());
  EXPECT_EQ(Toggled(hud), std::vector<int>{static_cast<int>(HUDButton::Collection)});
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Collection);
  EXPECT_TRUE(JournalHas(TakeJournal(), "main:default"));
  // The page that closes lifts the blocker.
  EXPECT_TRUE(hud->Blocked());

  // Over home, the restore gives home's view back and no background.
  MenuHUD::UnBlock();
  // No page closes in this test, so nothing else would lift the blocker that the restore leaves
  // up. Without the UnBlock above, this tap would be swallowed.
  ASSERT_TRUE(TapAndSettle("Footer/Home"));
  ASSERT_TRUE(TapAndSettle("Header/Wishlist"));
  TakeJournal();
  EXPECT_FALSE(hud->RestoreLastToggleButtonAndReturnBackgroundUsed());
  EXPECT_TRUE(JournalHas(TakeJournal(), "main:home"));
}

TEST_F(MenuHUDTest, HomeFromTheCollectionShowsTheOpenHomeWithoutTheLoadingWindow) {
  AtHome();
  // Kept so that the last checks can compare objects: home has to come back as the very same
  // window, not as a new one with the same name.
  engine::Ref<Window> home(UI::GetWindow(WindowLayers::Middleground));
  ASSERT_TRUE(TapAndSettle("Footer/Collection"));
  TakeJournal();
  ASSERT_TRUE(TapAndSettle("Footer/Home"));
  auto journal = TakeJournal();
  // The main scene is already active and its window is still open under the collection, so there
  // is no change of scene to cover, unlike on the first start.
  EXPECT_FALSE(JournalHas(journal, "Loading<-MenuLoading"));
  EXPECT_FALSE(JournalHas(journal, "scene:Main"));  // the main scene was active
  EXPECT_TRUE(JournalHas(journal, "main:home"));
  EXPECT_EQ(Layers(), "Middleground=HomeWindow HUD=MenuHUD");
  EXPECT_EQ(UI::GetWindow(WindowLayers::Middleground), home.get());
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Home);
}

TEST_F(MenuHUDTest, HomeFromAPaddockLoadsTheMainSceneBehindTheLoadingWindow) {
  MenuHUD* hud = AtHome();
  // A paddock: its scene replaces the main scene, its card lies on Middleground and the
  // collection is the current section.
  auto load = engine::content::Addressables::LoadSceneAsync("scene:Paddock");
  // The card's template sits on Middleground, so it takes the home window's place there, as the
  // layers checked below show.
  UI::Open<Window>(WindowReference(kCard.guid));
  // Marks the collection as current without running its section routine: no collection window
  // appears in the layers below, which is the state a paddock leaves.
  hud->SetNewCurrentToggleButton(HUDButton::Collection);
  MenuHUD::UnBlock();
  ASSERT_TRUE(Settle());
  // These checks are fatal because the rest means nothing unless home has really been left. With
  // the main scene still active, the tap would take the short way that the previous test covers.
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Paddock");
  ASSERT_EQ(Layers(), "Middleground=Card HUD=MenuHUD");
  TakeJournal();

  ASSERT_TRUE(TapAndSettle("Footer/Home"));
  auto journal = TakeJournal();
  EXPECT_TRUE(JournalHas(journal, "Loading<-MenuLoading"));
  EXPECT_TRUE(JournalHas(journal, "scene:Main"));
  EXPECT_TRUE(JournalHas(journal, "main:home"));
  // The loading window has to be gone again at the end, and not only to have been shown while the
  // scene changed.
  EXPECT_TRUE(JournalHas(journal, "Loading<-none"));
  EXPECT_EQ(Layers(), "Middleground=HomeWindow HUD=MenuHUD");
}

TEST_F(MenuHUDTest, GoBackToHomeCanForceTheMainSceneToLoadAgain) {
  MenuHUD* hud = AtHome();
  // With the main scene active and no force, going home loads nothing.
  hud->GoBackToHome(false);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(JournalHas(TakeJournal(), "scene:Main"));
  hud->GoBackToHome(true);
  ASSERT_TRUE(Settle());
  auto journal = TakeJournal();
  // A forced reload passes through the empty scene before it loads the main one. Each search finds
  // the first entry of its name, so comparing the iterators compares the order of the two loads.
  auto empty = std::find(journal.begin(), journal.end(), "scene:Empty");
  auto main = std::find(journal.begin(), journal.end(), "scene:Main");
  // Both entries must exist before their order is compared: a missing main scene would give the
  // end iterator, and the empty scene would come before that in any case.
  ASSERT_NE(empty, journal.end());
  ASSERT_NE(main, journal.end());
  EXPECT_LT(empty, main);
  EXPECT_EQ(Showing(WindowLayers::Middleground), "HomeWindow");
}

TEST_F(MenuHUDTest, TheBlockerSwallowsTapsWhileASectionChangeRuns) {
  MenuHUD* hud = AtHome();
  // A collection that takes its time to build.
  engine::content::Addressables::SetTemplateLatency(screens::COLLECTION.guid, 20);
  // A bare tap, because TapAndSettle would wait for the change to finish and leave no moment at
  // which the shell is blocked.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Footer/Collection"));
  // Enough steps for the change to begin and too few for the slow collection to be built; the
  // fatal check below holds the test to that.
  Step(4);
  ASSERT_TRUE(hud->Blocked());
  // The tap itself still reports success, as the button is found. That it was swallowed shows only
  // later, when the collection is on the foreground and is also the saved section.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Footer/Games"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Collection);
  EXPECT_FALSE(hud->Blocked());
  // Unblocked, the same tap goes through.
  ASSERT_TRUE(TapAndSettle("Footer/Games"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow");

  // Other screens block and unblock the shell for their long operations.
  MenuHUD::Block();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Footer/Video"));
  // The one wait in this test that is passed false: the test raised this blocker itself, and it
  // stays up through the wait until the UnBlock below.
  ASSERT_TRUE(Settle(false));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow");
  MenuHUD::UnBlock();
  ASSERT_TRUE(TapAndSettle("Footer/Video"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "VideoPlayerPanel");
}

TEST_F(MenuHUDTest, StaticOperationsWithoutAShellDoNothing) {
  // There is nothing to compare for these two calls; it is enough that they return with no shell
  // open.
  MenuHUD::Block();
  MenuHUD::UnBlock();
  EXPECT_EQ(MenuHUD::GetBackgroundStatic(), nullptr);
  EXPECT_EQ(MenuHUD::GetLoadingStatic(), nullptr);
  EXPECT_FALSE(MenuHUD::IsBackgroundOpenStatic());
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::None);

  AtHome();
  ASSERT_NE(MenuHUD::GetBackgroundStatic(), nullptr);
  EXPECT_EQ(MenuHUD::GetBackgroundStatic()->name, "MenuBackground");
  EXPECT_EQ(MenuHUD::GetLoadingStatic()->name, "MenuLoading");
  // At home the shell already knows its background window, although that window is closed. Having
  // the reference and having the window open are separate answers, and only the second one changes
  // with the tap on the collection.
  EXPECT_FALSE(MenuHUD::IsBackgroundOpenStatic());
  ASSERT_TRUE(TapAndSettle("Footer/Collection"));
  EXPECT_TRUE(MenuHUD::IsBackgroundOpenStatic());
}

TEST_F(MenuHUDTest, ABackgroundWindowWithAShortNameIsNotTheShellsBackground) {
  MenuHUD* hud = AtHome();
  engine::content::Addressables::RegisterTemplate(std::string(32, 'b'), "Bg", [](engine::GameObject& root) {
    // Two characters against the fourteen of MenuBackground, on the same layer.
    root.SetName("Bg");
    ca::zepho::ui::templates::MakeWindowRoot<Window>(root, {WindowLayers::Background, Window::BackBehaviour::Ignore, false, false});
  });
  UI::Open<Window>(WindowReference(std::string(32, 'b')));
  ASSERT_TRUE(Settle());
  // Proves that the layer is occupied, so that the answer below comes from which window lies there
  // and not from an empty layer.
  ASSERT_EQ(Showing(WindowLayers::Background), "Bg");
  EXPECT_FALSE(hud->IsBackgroundOpen());
}

TEST_F(MenuHUDTest, ASectionWithoutItsScreenYetFailsCleanly) {
  // A fresh registry: only the screens' own templates (the home window among them), no
  // other section screen.
  engine::content::Addressables::ResetForTests();
  ca::zepho::ui::RegisterScreenTemplates();
  // The reset dropped the scenes as well, and the shell's first start loads the main scene, so
  // this one has to be registered again with its fake.
  engine::content::Addressables::RegisterScene(screens::MAIN_SCENE.guid, "Main", [](engine::Scene&) {
    engine::GameObject::Create("Main")->AddComponent<FakeMain>();
  });
  // Capturing starts before the shell opens, so the same log can show that home raised no warning
  // about its address and that the video panel did.
  engine::LogCapture log;
  MenuHUD* hud = OpenShell();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, screens::HOME_WINDOW.guid));
  EXPECT_EQ(Showing(WindowLayers::Middleground), "HomeWindow");
  ASSERT_TRUE(TapAndSettle("Footer/Video"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, screens::VIDEO_PLAYER_PANEL.guid));
  // A section that cannot open still ends its change: the blocker comes down and Video stays
  // saved, which leaves the other buttons working.
  EXPECT_FALSE(hud->Blocked());
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Video);
  // The switch closed the home window, as every section switch does.
  EXPECT_EQ(Layers(), "HUD=MenuHUD");
  // Once its screen is registered under the address, the same button opens it.
  RegisterSection(screens::COLLECTION, "Collection", WindowLayers::Foreground);
  ASSERT_TRUE(TapAndSettle("Footer/Collection"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
}

TEST_F(MenuHUDTest, TheOpenParameterDecidesWhetherTheSectionIsEntered) {
  // true: the screen that opened the shell shows its section itself.
  MenuHUD* hud = OpenShell(true);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(Layers(), "HUD=MenuHUD");
  // Home is drawn as current and saved although none of its windows was opened; with true, the
  // shell settles its buttons and leaves the layers alone.
  EXPECT_EQ(Toggled(hud), std::vector<int>{0});
  EXPECT_EQ(MenuHUD::LastOpenButton(), HUDButton::Home);
  ASSERT_TRUE(TapAndSettle("Footer/Games"));
  UI::Close(hud);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(UI::GetWindow<MenuHUD>(), nullptr);
  // The section's windows do not go with the shell, so games and its background are closed one by
  // one. Left open, they would make the last check pass even if the new shell entered nothing.
  UI::Close(WindowLayers::Foreground);
  UI::Close(WindowLayers::Background);
  ASSERT_TRUE(Settle());

  // The saved section outlives the shell; a shell opened without a bool enters it.
  engine::LogCapture log;
  // Opened without a parameter, the shell warns about the missing bool and then acts as if it had
  // been given false: it enters the saved section, here Games.
  UI::Open<Window>(WindowReference(screens::MENU_HUD.guid));
  ASSERT_TRUE(Settle());
  hud = UI::GetWindow<MenuHUD>();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "bool"));
  EXPECT_EQ(Toggled(hud), std::vector<int>{static_cast<int>(HUDButton::Games)});
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow");
}

TEST_F(MenuHUDTest, HeaderPageSilencesTheDinosaurOnScreen) {
  struct Case {
    // Null stands for no selection at all, which is why the trace below needs a text of its own
    // for that row.
    const char* dino;
    const char* line;
    bool withModel;
    bool muted;
  };
  // Muting needs both a model on screen and a selected card that has a voice. Only the first row
  // has the two together.
  const Case cases[] = {
      {"Orv_M101", "orvinet", true, true},
      {"Leg_009", "legacy", true, false},  // a special card has no voice
      {"Orv_M101", "orvinet", false, false},  // selected, but its model is not there
      {nullptr, nullptr, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dino ? c.dino : "none");
    TearDown();
    SetUp();
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    AtHome();
    ModelSounds* sounds = nullptr;
    // Made after the shell has reached home, because entering home loads the main scene. The
    // preloader in the badge test further down is made earlier and has to be kept through that
    // load.
    if (c.withModel) sounds = engine::GameObject::Create("Model")->AddComponent<ModelSounds>();
    if (c.dino) ca::zepho::DinoSelection::Set(Dino(c.dino, c.line));
    ASSERT_TRUE(TapAndSettle("Header/Settings"));
    EXPECT_EQ(Showing(WindowLayers::Foreground), "Settings");
    // The row without a model has nothing to read; there it counts only that the settings page
    // opens all the same.
    if (sounds) {
      EXPECT_EQ(sounds->muted, c.muted);
    }
  }
}

TEST_F(MenuHUDTest, HeaderPageHidesTheDinosaurCard) {
  AtHome();
  UI::Open<Window>(WindowReference(kCard.guid));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Showing(WindowLayers::Middleground), "Card");
  ASSERT_TRUE(TapAndSettle("Header/Settings"));
  // The card keeps its layer and is only made invisible, so it need not be opened again after the
  // page.
  EXPECT_EQ(Showing(WindowLayers::Middleground), "Card");
  EXPECT_FALSE(Visible(UI::GetWindow(WindowLayers::Middleground)));
}

TEST_F(MenuHUDTest, TheDownloadBadgeFollowsTheConnectionAndThePreload) {
  struct Case {
    Reach reach;
    bool preloadDone;
    bool lteAllowed;
    bool shown;
  };
  // The local network shows the badge until the preload is done; the carrier network needs the LTE
  // permission as well; without a connection it stays hidden, whatever the permission.
  const Case cases[] = {
      {Reach::ReachableViaLocalAreaNetwork, false, false, true},
      {Reach::ReachableViaLocalAreaNetwork, true, false, false},
      {Reach::ReachableViaCarrierDataNetwork, false, false, false},
      {Reach::ReachableViaCarrierDataNetwork, false, true, true},
      {Reach::ReachableViaCarrierDataNetwork, true, true, false},
      {Reach::NotReachable, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.reach) << c.preloadDone << c.lteAllowed);
    TearDown();
    SetUp();
    engine::device::Device::SetInternetReachability(c.reach);
    ca::zepho::assets::AssetsController::_isLTEDownloadAllowed = c.lteAllowed;
    // Rows with an unfinished preload have no preloader at all, so a missing one counts as a
    // preload still to come: the first row expects the badge.
    if (c.preloadDone) engine::GameObject::Create("Preloader")->AddComponent<ca::zepho::AddressablesPreloader>()->PreloadDone();
    // The parameter true keeps the shell from entering a section, so no change of scene falls into
    // the steps counted below.
    UI::Open<Window>(WindowReference(screens::MENU_HUD.guid), std::any(true));
    Step(3);
    auto* badge = engine::ui::UiDriver::Find("Footer/DownloadInProgress");
    ASSERT_NE(badge, nullptr);
    // It decides after a second and a half of real time.
    Step(30);
    // Thirty-three steps after the opening the badge is still hidden, even in the rows that will
    // show it. The twenty steps that follow carry the shell past its wait.
    EXPECT_FALSE(badge->activeSelf());
    Step(20);
    EXPECT_EQ(badge->activeSelf(), c.shown);
  }
}

TEST_F(MenuHUDTest, TheDownloadBadgeGoesWhenThePreloadIsOver) {
  auto* preloader = engine::GameObject::Create("Preloader")->AddComponent<ca::zepho::AddressablesPreloader>();
  // The preloader is made before the shell opens, and going home loads the main scene. Without
  // this it would not be sure to outlast that load, and the call below needs it alive.
  engine::SceneManager::DontDestroyOnLoad(preloader->gameObject());
  AtHome();
  Step(50);
  auto* badge = engine::ui::UiDriver::Find("Footer/DownloadInProgress");
  ASSERT_TRUE(badge->activeSelf());
  preloader->PreloadDone();
  // No step lies between the two lines, so the badge has to go within the call itself and not at
  // some later update.
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(MenuHUDTest, TheShellPlaysItsIntroOrGoesStraightToItsFinalState) {
  MenuHUD* hud = AtHome();
  auto* animator = hud->gameObject()->transform()->Find("Animation")->gameObject()->GetComponent<engine::ui::Animator>();
  hud->Appear();
  // Gives the animator time to enter the state that Appear asked for before its name is read.
  Step(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Intro");
  // The flag alone decides between the two: the same shell appears twice, with the intro while the
  // flag is unset and in its final state once it is set.
  ca::zepho::HomeIntro::SetShown(true);
  hud->Appear();
  Step(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Final");
}

}  // namespace
}  // namespace kuvo::testing
