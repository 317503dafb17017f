// The older toy lines' screens: their collection and its filter cycle, the cage line's
// card, the fun-facts and statistics pages, and observation mode.
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/paddock_opening.h"
#include "platform/audio/audio_manager.h"
#include "scan/paddock/cage_breakout.h"
#include "scan/paddock/stats_zandrel.h"
#include "screens/collection/collection.h"
#include "screens/legacy/collection_legacy.h"
#include "screens/legacy/dino_window_legacy.h"
#include "screens/legacy/fun_facts_legacy.h"
#include "screens/legacy/legacy_templates.h"
#include "screens/legacy/observation.h"
#include "tests/screens/pages/pages_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::legacy::CageInstantiator;
using ca::zepho::legacy::DinoWindowLegacy;
using ca::zepho::legacy::FunFactsLegacy;
using ca::zepho::legacy::FunFactsLegacyWindow;
using ca::zepho::legacy::LegacyDinoFilterButton;
using ca::zepho::ui::CollectionLegacy;
using ca::zepho::ui::LegacyQuarnetWindow;
using ca::zepho::ui::LegacyObservation;
using ca::zepho::ui::ObservationBehaviour;

// Test bodies look a dinosaur up by name in the static series list, open its card through
// OpenLegacyCard, then reach widgets by their path under the window. OpenLegacyCard reports its
// failures without ending the test, so its callers check the returned card before they use it.
class LegacyTest : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    // Over the fixture's plain stand-ins for every series' card.
    ca::zepho::ui::LegacyTemplates::Register();
  }
  // Searches the series in order and returns the first match, or null when no name fits. Null
  // entries in a series are skipped. A dynamic_cast on a null result is still null.
  static ca::zepho::DinosaurBase* Legacy(const std::string& name) {
    for (auto* serie : DinosaurDatabase::_legacySeries)
      for (auto* d : serie->_dinosaurs2())
        if (d && d->name() == name) return d;
    return nullptr;
  }
  // Goes through the app's own opening path and returns the window then on the Middleground layer.
  // It uses ADD_FAILURE and EXPECT because googletest's ASSERT macros return void and cannot be
  // used in a function that returns a value. The result is null when the name is unknown or the
  // top window is not a legacy card.
  DinoWindowLegacy* OpenLegacyCard(const std::string& name) {
    auto* dino = Legacy(name);
    if (!dino) {
      ADD_FAILURE() << "no legacy dinosaur " << name;
      return nullptr;
    }
    DinosaurDatabase::SetUnlocked(dino);
    // The observation test later expects the HUD to be unblocked, which would prove little if
    // nothing had blocked it first.
    MenuHUD::Block();
    ca::zepho::PaddockOpening::OpenPaddock(dino, false);
    EXPECT_TRUE(Settle());
    // A card of a derived type passes this cast too. The cage tests rely on that when they narrow
    // the result to LegacyQuarnetWindow.
    auto* card = dynamic_cast<DinoWindowLegacy*>(UI::GetWindow(WindowLayers::Middleground));
    if (!card) ADD_FAILURE() << "layers: " << Layers();
    return card;
  }
  // Looks at activeInHierarchy, so an object under a switched-off parent counts as hidden even if
  // its own flag is on. A path that does not exist also gives false, so an EXPECT_FALSE on a path
  // means more when the same path is expected true elsewhere in the test.
  static bool Shown(const Window* w, const std::string& path) {
    auto* o = In(w, path);
    return o && o->activeInHierarchy();
  }
};

TEST_F(LegacyTest, TheCollectionShowsTheLastSeriesFirstAndTheFilterCyclesBackToAll) {
  UI::Open<Window>(WindowReference(ca::zepho::ui::Collection::LEGACY_COLLECTION.guid));
  ASSERT_TRUE(Settle());
  auto* collection = UI::GetWindow<CollectionLegacy>();
  ASSERT_NE(collection, nullptr);
  const auto& series = DinosaurDatabase::_legacySeries;
  ASSERT_EQ(collection->sections().size(), series.size());
  // Sections run in the reverse of the catalogue order, so the last series in the list heads the
  // page.
  EXPECT_EQ(collection->sections().front()->_serie(), series.back());
  const size_t all = collection->filteredDinos().size();
  EXPECT_GT(all, 0u);

  auto* filter = In(collection, "Filter")->GetComponent<LegacyDinoFilterButton>();
  // The filter index runs from -1 for all, through the paddocks, then the series. With 2 paddocks
  // and 3 series, filters is 5 and the first series has index 2. The loop below presses paddocks +
  // 1 times, here 3, which takes the index from -1 to 2.
  const int filters = static_cast<int>(filter->_paddocks.size() + filter->_series.size());
  ASSERT_GE(filters, 2);
  // The first series filter keeps only that series' section and dinosaurs.
  for (size_t i = 0; i <= filter->_paddocks.size(); ++i) ASSERT_TRUE(Press(collection, "Filter"));
  EXPECT_EQ(filter->filterIndex(), static_cast<int>(filter->_paddocks.size()));
  auto* first = filter->_series.front().get();
  EXPECT_EQ(Names(collection->filteredDinos()), Names(first->_dinosaurs2()));
  // Filtering switches the other series' sections off but leaves them in the list, so every
  // section is checked and exactly those of the chosen series must be active.
  for (const auto& section : collection->sections())
    EXPECT_EQ(section->gameObject()->activeSelf(), section->_serie() == first);
  EXPECT_FALSE(In(collection, "Filter/All")->activeSelf());
  // Round the cycle to all.
  for (int i = filter->filterIndex() + 1; i <= filters; ++i) ASSERT_TRUE(Press(collection, "Filter"));
  // From index 2 of 5 filters, the loop presses for i = 3, 4 and 5. The first two presses reach
  // indices 3 and 4, and the third wraps round to -1.
  EXPECT_EQ(filter->filterIndex(), -1);
  EXPECT_EQ(collection->filteredDinos().size(), all);
  EXPECT_TRUE(In(collection, "Filter/All")->activeSelf());
  for (const auto& section : collection->sections()) EXPECT_TRUE(section->gameObject()->activeSelf());
}

// The filter button's background on the frame the button starts: transparent while its
// picture loads, or at once fully opaque when a filter button already holds it loaded.
TEST_F(LegacyTest, TheFilterShowsItsNormalBackgroundAtOnceWhenItIsAlreadyLoaded) {
  // The loading round comes first, before any holder has been created that could keep the picture
  // loaded.
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "already loaded" : "loading");
    engine::GameObject* holder = nullptr;
    if (held) {
      // Another filter button over the same picture, its load finished.
      holder = engine::GameObject::Create("OtherFilter");
      holder->AddComponent<engine::ui::Image>();
      auto* other = holder->AddComponent<LegacyDinoFilterButton>();
      // Borrows a background from the paddocks themselves. Once the reference has a sub-object
      // name, later paddocks no longer replace it, so the first named one wins. Null dinosaurs and
      // paddocks of other types fall through the cast.
      for (auto* serie : DinosaurDatabase::_legacySeries)
        for (auto* d : serie->_dinosaurs2())
          if (auto* p = dynamic_cast<ca::zepho::legacy::PaddockLegacy*>(d ? d->_paddock() : nullptr);
              p && other->_normalBackground.SubObjectName().empty())
            other->_normalBackground = ca::zepho::SpriteLoader::AsAtlased(p->_backgroundIcon);
      ASSERT_TRUE(Settle());
      // Without a loaded sprite on the holder, this round would only repeat the loading case.
      ASSERT_FALSE(holder->GetComponent<engine::ui::Image>()->sprite().empty());
    }
    UI::Open<Window>(WindowReference(ca::zepho::ui::Collection::LEGACY_COLLECTION.guid));
    // Both pointers stay null until the window exists. The loop steps single frames, at most 120,
    // since Settle would run past the load and miss the transparent frame.
    engine::ui::Image* background = nullptr;
    engine::GameObject* icon = nullptr;
    // Step to the frame in which the button has started (it hides the series icon).
    for (int i = 0; i < 120 && !(icon && !icon->activeSelf()); ++i) {
      Step();
      if (auto* collection = UI::GetWindow<CollectionLegacy>()) {
        background = In(collection, "Filter")->GetComponent<engine::ui::Image>();
        icon = In(collection, "Filter/SerieIcon");
      }
    }
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(icon && !icon->activeSelf());
    if (held) {
      EXPECT_FLOAT_EQ(background->color().a, 1.f);
      // The same sprite as the holder's shows that the background came from the picture already
      // loaded, not just that the alpha was set.
      EXPECT_EQ(background->sprite(), holder->GetComponent<engine::ui::Image>()->sprite());
    } else {
      EXPECT_FLOAT_EQ(background->color().a, 0.f);
    }
    ASSERT_TRUE(Settle());
    // Both rounds must end alike, opaque and with a sprite. Only the first frame may differ.
    EXPECT_FLOAT_EQ(background->color().a, 1.f);
    EXPECT_FALSE(background->sprite().empty());
    // The window has to go before the next round. In one left open the series icon would already
    // be hidden, and the stepping loop would stop without seeing a button start.
    UI::CloseInstant(WindowLayers::Foreground, {});
    ASSERT_TRUE(Settle());
    if (holder) engine::Object::Destroy(holder);
    Step();
  }
}

// The broken state lives on the dinosaur, while the cage object and the two buttons reflect it.
// The test drives the state from the cage, then from the button, then by setting it before the
// card opens.
TEST_F(LegacyTest, TheCageLinesButtonsFollowTheCageAndItsStateIsKept) {
  auto* card = dynamic_cast<LegacyQuarnetWindow*>(OpenLegacyCard("Leg_007"));
  ASSERT_NE(card, nullptr);
  auto* dino = dynamic_cast<ca::zepho::legacy::DinosaurCageBreak*>(Legacy("Leg_007"));
  auto* spawner = engine::GameObject::FindObjectOfType<CageInstantiator>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->cage(), nullptr);
  EXPECT_FALSE(spawner->cage()->_isCageBroken);
  EXPECT_FALSE(Shown(card, "Buttons/Cage"));
  EXPECT_FALSE(Shown(card, "Buttons/Observation"));

  // Broken open in the paddock.
  spawner->cage()->_onCageOpen();
  // Checked with no frame stepped in between, so the cage's callback has to update the dinosaur
  // and both buttons synchronously.
  EXPECT_TRUE(dino->GetCageBroken());
  EXPECT_TRUE(Shown(card, "Buttons/Cage"));
  EXPECT_TRUE(Shown(card, "Buttons/Observation"));

  ASSERT_TRUE(Press(card, "Buttons/Cage"));
  // The cage button puts the cage back: the flag is cleared, and both buttons, itself included,
  // disappear again.
  EXPECT_FALSE(dino->GetCageBroken());
  EXPECT_FALSE(Shown(card, "Buttons/Cage"));
  EXPECT_FALSE(Shown(card, "Buttons/Observation"));

  // Opened again once broken: both at once, the cage broken from the start.
  dino->SetCageBroken(true);
  card = dynamic_cast<LegacyQuarnetWindow*>(OpenLegacyCard("Leg_007"));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(Shown(card, "Buttons/Cage"));
  // Looked up again because the pointer found earlier belongs to the first opening of the paddock.
  spawner = engine::GameObject::FindObjectOfType<CageInstantiator>();
  ASSERT_NE(spawner->cage(), nullptr);
  EXPECT_TRUE(spawner->cage()->_isCageBroken);
}

TEST_F(LegacyTest, TheCageSoundsItsLandingAndItsBurstFromItsOwnClips) {
  using engine::audio::AudioManager;
  for (const char* group : {"CageDrop", "CageBreak"}) AudioManager::CreateSoundGroup(group, {1.f});
  ASSERT_NE(OpenLegacyCard("Leg_007"), nullptr);
  auto* spawner = engine::GameObject::FindObjectOfType<CageInstantiator>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->cage(), nullptr);
  // Opening the card may already have played sounds, so the checks below compare against these
  // counts and not against zero.
  int drops = AudioManager::PlayCount("CageDrop");
  int breaks = AudioManager::PlayCount("CageBreak");
  spawner->cage()->CageSpawn();
  // The landing has to fall between the 20th and the 40th step. At 30 steps a second, those are
  // about 0.67 s and 1.33 s, on either side of the 1 s descent.
  Step(20);  // the descent takes 1 s and lands with its sound
  EXPECT_EQ(AudioManager::PlayCount("CageDrop"), drops);
  Step(20);
  EXPECT_EQ(AudioManager::PlayCount("CageDrop"), drops + 1);
  EXPECT_EQ(AudioManager::PlayCount("CageBreak"), breaks);
  // Opened again once broken, the cage bursts and lifts away at once.
  dynamic_cast<ca::zepho::legacy::DinosaurCageBreak*>(Legacy("Leg_007"))->SetCageBroken(true);
  ASSERT_NE(OpenLegacyCard("Leg_007"), nullptr);
  Step(3);
  // The earlier count is still a valid baseline, since the landing was just shown to leave it
  // unchanged.
  EXPECT_EQ(AudioManager::PlayCount("CageBreak"), breaks + 1);
}

TEST_F(LegacyTest, TheFunFactsPageHoldsOneOpenFactAtATime) {
  // Only facts 2 and 4 get a text, as these are the ones the test opens and reads.
  Terms({{"Legacy/FunFacts/ID_FUNFACT_ID5_2", "Fact two"}, {"Legacy/FunFacts/ID_FUNFACT_ID5_4", "Fact four"}});
  DinoWindowLegacy* card = OpenLegacyCard("Leg_005");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Shown(card, "Buttons/FunFacts"));
  ASSERT_TRUE(Press(card, "Buttons/FunFacts"));
  auto* page = UI::GetWindow<FunFactsLegacyWindow>();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(card->gameObject()->activeSelf());
  std::vector<std::string> ids;
  for (auto& f : page->_funFacts) ids.push_back(f->textBackup());
  // Each fact carries a short id, the dinosaur's number and the fact's position, which
  // DinoFunFactsStr turns into a full term key. For example, "5_2" becomes the first key
  // registered above.
  EXPECT_EQ(ids, (std::vector<std::string>{"5_1", "5_2", "5_3", "5_4", "5_5"}));
  EXPECT_EQ(FunFactsLegacy::DinoFunFactsStr("12_3"), "Legacy/FunFacts/ID_FUNFACT_ID12_3");

  // Takes the open flags in page order, so one comparison covers the fact that was pressed and the
  // ones that should have closed.
  auto open = [&] {
    std::vector<bool> out;
    for (auto& f : page->_funFacts) out.push_back(f->open());
    return out;
  };
  ASSERT_TRUE(Press(page, "Facts/Fact2"));
  EXPECT_EQ(TextOf(page, "Facts/Fact2/Text"), "Fact two");
  ASSERT_TRUE(Press(page, "Facts/Fact4"));
  // Opening fact 4 closes fact 2 and empties its text. Pressing an open fact closes it, which
  // leaves none open.
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(TextOf(page, "Facts/Fact2/Text"), "");
  EXPECT_EQ(TextOf(page, "Facts/Fact4/Text"), "Fact four");
  ASSERT_TRUE(Press(page, "Facts/Fact4"));
  EXPECT_EQ(open(), (std::vector<bool>(5, false)));
  EXPECT_EQ(TextOf(page, "Facts/Fact4/Text"), "");
  ASSERT_TRUE(Press(page, "Facts/Fact2"));
  EXPECT_EQ(open(), (std::vector<bool>{false, true, false, false, false}));

  ASSERT_TRUE(Press(page, "Back"));
  EXPECT_EQ(UI::GetWindow<FunFactsLegacyWindow>(), nullptr);
  // The page only deactivated the card, so the same card object comes back and the pointer held
  // since the start is still the one to check.
  EXPECT_TRUE(card->gameObject()->activeSelf());
}

TEST_F(LegacyTest, TheDuelStatisticsShowEachValueOutOfTen) {
  DinoWindowLegacy* card = OpenLegacyCard("Leg_008");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Press(card, "Buttons/Stats"));
  auto* page = UI::GetWindow<ca::zepho::legacy::StasZandrelPanel>();
  ASSERT_NE(page, nullptr);
  auto* dino = dynamic_cast<ca::zepho::legacy::DinosaurZandrel*>(Legacy("Leg_008"));
  // The order matters: the panel's list and its sliders are matched to these values by index. A
  // slider shows a tenth of its value, so a strength of 7 would stand at 0.7.
  const std::vector<float> expected{dino->_strength, dino->_speed, dino->_intelligence, dino->_agression};
  EXPECT_EQ(page->statsList(), expected);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(page->_statsDino[i]->_statsSlider->value(), expected[i] / 10.f, 1e-5);
  ASSERT_TRUE(Press(page, "Back"));
  EXPECT_TRUE(card->gameObject()->activeSelf());
}

TEST_F(LegacyTest, ObservationFilmsTheModelOverAShimmeringBackdropAndRoarsOncePerSecond) {
  DinoWindowLegacy* card = OpenLegacyCard("Leg_008");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Press(card, "Buttons/Observation"));
  // Observation has two parts: an overlay object with its own camera and backdrop, and a window
  // with the buttons. Both must exist before the checks below.
  auto* overlay = engine::GameObject::FindObjectOfType<ObservationBehaviour>();
  ASSERT_NE(overlay, nullptr);
  auto* window = UI::GetWindow<LegacyObservation>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(hud->Blocked());
  // Its camera is first on the main camera's stack, with the model's lens.
  auto* main = engine::Camera::main();
  ASSERT_NE(main, nullptr);
  auto stack = main->GetComponent<engine::PipelineCameraData>()->cameraStack();
  ASSERT_FALSE(stack.empty());
  EXPECT_EQ(stack.front(), overlay->GetComponent<engine::Camera>());
  // Faded in after half a second; the hue ramps up from 1 towards 2.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FLOAT_EQ(overlay->_group->alpha(), 1.f);
  auto material = overlay->backgroundMaterial();
  ASSERT_NE(material, nullptr);
  // The animated material must not be the assigned _backgroundMat itself, or each change of
  // brightness would be written into that shared material.
  EXPECT_NE(material, overlay->_backgroundMat);
  for (int i = 0; i < 15; ++i) Step();
  EXPECT_GT(material->GetFloat("_HsvBright"), 1.f);
  // The extra 1/30 lets the ramp overshoot 2 by a small step, to about 2.033, before it turns.
  EXPECT_LE(material->GetFloat("_HsvBright"), 2.f + 1.f / 30.f);

  ASSERT_NE(window->animator(), nullptr);
  auto* roar = In(window, "Buttons/Roar")->GetComponent<engine::ui::Image>();
  // While the image is no raycast target it takes no taps, which keeps a second roar from being
  // started. Forty steps later it must accept them again.
  window->Roar();
  EXPECT_FALSE(roar->raycastTarget());
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_TRUE(roar->raycastTarget());

  // Back to the card: the overlay fades out and goes.
  ASSERT_TRUE(Press(window, "Buttons/Back", false));
  // The press above did not wait for the screens to settle, so these frames give the fade its
  // time.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(engine::GameObject::FindObjectOfType<ObservationBehaviour>(), nullptr);
  // The overlay's camera must leave the stack along with it, with no null entry left behind on the
  // main camera.
  for (auto* camera : main->GetComponent<engine::PipelineCameraData>()->cameraStack())
    EXPECT_NE(camera, nullptr);
}

// Unlike the Back button, which returns to the card, the back key leaves the dinosaur altogether:
// the selection is cleared and the main scene comes up with the collection open.
TEST_F(LegacyTest, TheBackKeyInObservationReturnsToTheLegacyCollection) {
  DinoWindowLegacy* card = OpenLegacyCard("Leg_008");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Press(card, "Buttons/Observation"));
  ASSERT_NE(UI::GetWindow<LegacyObservation>(), nullptr);
  UiDriver::PressBack();
  // The scene load ends a few frames after the layers fall quiet.
  for (int i = 0; i < 120 && Showing(WindowLayers::Foreground) != "CollectionLegacy"; ++i) Step();
  EXPECT_EQ(ca::zepho::DinoSelection::_current(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
  EXPECT_EQ(Showing(WindowLayers::Foreground), "CollectionLegacy") << Layers();
}

}  // namespace
}  // namespace kuvo::testing
