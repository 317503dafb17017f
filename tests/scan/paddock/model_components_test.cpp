// The components on dinosaur models: the root's controller child, the reveal on the
// animator, organs and gear, the sound relay, the shake forwarder, blinks and idle breaks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "platform/audio/audio_manager.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "scan/paddock/dinosaur_animator_blinks.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_camera_shake.h"
#include "scan/paddock/dinosaur_idle_break.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/dinosaur_prefab_lab.h"
#include "scan/paddock/dinosaur_prefab_legacy.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using ca::zepho::DinosaurAnimatorBlinks;
using ca::zepho::DinosaurAudioEvents;
using ca::zepho::DinosaurCameraShake;
using ca::zepho::DinosaurPrefab;
using engine::GameObject;
using engine::audio::AudioManager;
using engine::ui::Animator;
using engine::ui::AnimatorControllerParameterType;
using engine::ui::RuntimeAnimatorController;
using kuvo::testing::CatalogueTest;
using kuvo::testing::EngineTest;
using kuvo::testing::kFrame;

// Declares both families of reveal parameters, Unlocked with Action and BoolReveal with
// TriggerReveal, so a test can check that one kind of model sets its own pair and leaves the other
// alone. IdlebreakIndex is the integer the idle break behaviours write.
std::shared_ptr<RuntimeAnimatorController> ModelController() {
  auto c = std::make_shared<RuntimeAnimatorController>();
  c->AddState("Idle", 1.f, true);
  for (const char* b : {"Unlocked", "BoolReveal"}) c->AddParameter(b, AnimatorControllerParameterType::Bool);
  for (const char* t : {"Action", "TriggerReveal", "Roar"})
    c->AddParameter(t, AnimatorControllerParameterType::Trigger);
  c->AddParameter("IdlebreakIndex", AnimatorControllerParameterType::Int);
  return c;
}

// A model root with a body (carrying the animator) and, optionally, a controller child.
template <typename Root>
Root* MakeModel(bool withController, GameObject** controllerObject = nullptr) {
  auto* root = GameObject::Create("Model");
  // The Root component goes on before any child exists, so the enable that comes with adding it
  // finds no controller. Tests that want the controller taken have to disable and enable the model
  // afterwards.
  auto* model = root->AddComponent<Root>();
  auto* body = GameObject::Create("Body", root->transform());
  body->AddComponent<Animator>()->SetRuntimeAnimatorController(ModelController());
  if (withController) {
    // Added while the model is already enabled: the next enable takes it.
    auto* controller = GameObject::Create("Controllers", root->transform());
    controller->AddComponent<ca::zepho::ControllerParentNull>();
    // Written only when a controller is made, so a caller that passes false keeps whatever its
    // pointer held.
    if (controllerObject) *controllerObject = controller;
  }
  return model;
}

// The animator sits on the Body child, not on the root, hence the search through children.
Animator* AnimatorOf(engine::Component* model) { return model->GetComponentInChildren<Animator>(); }
// A trigger is read with the same call as a bool parameter. The tests do this straight after Init,
// before a frame runs in which the animator could use the trigger up.
bool TriggerSet(Animator* a, const std::string& name) { return a->GetBool(name); }

class ModelTest : public EngineTest {};

TEST_F(ModelTest, TheControllerChildIsDetachedAtEnableAndDestroyedWithTheModel) {
  GameObject* controller = nullptr;
  auto* model = MakeModel<DinosaurPrefab>(true, &controller);
  EXPECT_EQ(controller->transform()->parent(), model->transform()) << "not detached before an enable";
  // Turning the model off and on gives it an enable that happens after the child exists. The
  // detach is expected within that call, since no frame is stepped before the check.
  model->SetEnabled(false);
  model->SetEnabled(true);
  EXPECT_EQ(controller->transform()->parent(), nullptr) << "at the scene root";
  EXPECT_EQ(model->_controller.get(), controller->GetComponent<ca::zepho::ControllerParentNull>());

  // The Ref turns false once its object is destroyed, so it can still be asked after the raw
  // controller pointer has become unusable.
  engine::Ref<GameObject> kept(controller);
  engine::Object::Destroy(model->gameObject());
  // Destroy is deferred, so a frame has to pass before the result can be checked.
  Step();
  EXPECT_FALSE(kept) << "destroyed with the model although no longer its child";
}

TEST_F(ModelTest, AModelWithoutAControllerDetachesAndDestroysNothingElse) {
  auto* other = GameObject::Create("Other");
  // A controller that belongs to no model. It must survive, which shows that the model looks only
  // among its own children and not through the whole scene.
  other->AddComponent<ca::zepho::ControllerParentNull>();
  auto* model = MakeModel<DinosaurPrefab>(false);
  model->SetEnabled(false);
  model->SetEnabled(true);
  EXPECT_EQ(model->_controller.get(), nullptr);
  engine::Ref<GameObject> kept(other);
  engine::Object::Destroy(model->gameObject());
  Step();
  EXPECT_TRUE(kept);
}

TEST_F(ModelTest, ASpecialCardModelDetachesNothing) {
  GameObject* controller = nullptr;
  auto* model = MakeModel<ca::zepho::LegacySpecialCardPrefab>(true, &controller);
  // The same off and on that detaches the controller of a DinosaurPrefab, here with the opposite
  // result: the child keeps its parent.
  model->SetEnabled(false);
  model->SetEnabled(true);
  EXPECT_EQ(controller->transform()->parent(), model->transform());
}

TEST_F(ModelTest, LegacyModelsRevealThroughTheirOwnParameters) {
  // With false the bool is written as false and the trigger stays unset; with true both are set. A
  // new model for each value keeps a trigger left over from one round out of the next.
  for (bool unlocked : {false, true}) {
    auto* model = MakeModel<ca::zepho::DinosaurPrefabLegacy>(false);
    model->Init(unlocked);
    Animator* a = AnimatorOf(model);
    EXPECT_EQ(a->GetBool("BoolReveal"), unlocked);
    EXPECT_EQ(TriggerSet(a, "TriggerReveal"), unlocked);
    EXPECT_FALSE(a->GetBool("Unlocked")) << "the current lines' parameter is not touched";
  }
  auto* quarnet = MakeModel<ca::zepho::DinosaurPrefabLegacyQuarnet>(false);
  // Called through the base type, as code that knows only legacy models would do it.
  static_cast<ca::zepho::DinosaurPrefabLegacy*>(quarnet)->Init(true);
  EXPECT_TRUE(AnimatorOf(quarnet)->GetBool("BoolReveal")) << "the override keeps the reveal";
}

TEST_F(ModelTest, OrgansHangFromTheirHoldersInListOrderAtTheHoldersOrigin) {
  auto* model = MakeModel<ca::zepho::DinosaurPrefabLab>(false);
  // Before organs are assigned, both the list and the result are empty; that is a normal state,
  // not an error.
  EXPECT_TRUE(model->_Organs().empty());
  EXPECT_TRUE(model->InstantiateAndReturnOrgans().empty());

  auto* heart = GameObject::Create("Chest", model->transform());
  // The holder gets a position and scale of its own, so that an organ placed at the scene origin,
  // or keeping its template's values, would be told apart from one placed on the holder.
  heart->transform()->SetLocalPosition({0, 1, 0});
  heart->transform()->SetLocalScale({2, 2, 2});
  auto* head = GameObject::Create("Head", model->transform());
  // Each template moves itself to (5, 5, 5) and scales itself to 3. Both must be overwritten after
  // instantiation, to a local position of zero and a local scale of one.
  auto organ = [](const std::string& name) {
    return engine::content::PrefabAsset{name, [](GameObject& o) {
                                          o.transform()->SetLocalPosition({5, 5, 5});
                                          o.transform()->SetLocalScale({3, 3, 3});
                                        }};
  };
  // The middle entry has a holder but no template. Three entries therefore give two organs, and
  // Brain moves from index 2 in the list to index 1 in the result: the indexes of the two do not
  // match once an entry is skipped.
  model->_organs = {{organ("Heart"), heart->transform()},
                    {engine::content::PrefabAsset{}, head->transform()},
                    {organ("Brain"), head->transform()}};
  auto made = model->InstantiateAndReturnOrgans();
  ASSERT_EQ(made.size(), 2u) << "an organ without a template is left out";
  EXPECT_EQ(made[0]->name(), "Heart(Clone)");
  EXPECT_EQ(made[0]->transform()->parent(), heart->transform());
  EXPECT_EQ(made[0]->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(made[0]->transform()->localScale(), engine::Vector3::one());
  // A local position of zero puts the organ on the holder's world position, whatever the holder's
  // own scale is.
  EXPECT_EQ(made[0]->transform()->position(), heart->transform()->position());
  EXPECT_EQ(made[1]->name(), "Brain(Clone)");
  EXPECT_EQ(made[1]->transform()->parent(), head->transform());
}

TEST_F(ModelTest, RemovingTheGearHidesEveryPieceAndSkipsGoneOnes) {
  auto* model = MakeModel<ca::zepho::DinosaurPrefabOrvinet>(false);
  EXPECT_FLOAT_EQ(model->_RangeHead(), 0.6f);
  auto* harness = GameObject::Create("Harness", model->transform());
  auto* saddle = GameObject::Create("Saddle", model->transform());
  auto* gone = GameObject::Create("Gone", model->transform());
  // The piece that will vanish stands between two live ones, so stopping at it instead of skipping
  // it would leave the saddle visible.
  model->_gearToRemove = {harness, gone, saddle};
  // Destroyed at once rather than at the end of the frame, so the entry is already dead when
  // RemoveGear reaches it in this same frame.
  engine::Object::DestroyImmediate(gone);
  model->RemoveGear();
  EXPECT_FALSE(harness->activeSelf());
  EXPECT_FALSE(saddle->activeSelf());
  // Only the listed pieces are switched off; the model that carries them stays active.
  EXPECT_TRUE(model->gameObject()->activeSelf());
}

// ---- the reveal of the current lines, which follows the current dinosaur's state ----

class UpdatedModelTest : public CatalogueTest {};

TEST_F(UpdatedModelTest, InitShowsTheCurrentDinosaursUnlockState) {
  // The sample is loaded for a fixed date because the third case below counts on Orv_M101 being
  // the dinosaur of the week.
  ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
  auto* owned = Dino("Wild_M201", "wildmere");
  // Only this one is unlocked by hand, so a true result for Orv_M101 can come only from its being
  // the dinosaur of the week.
  ca::zepho::DinosaurDatabase::SetUnlocked(owned);
  struct Case {
    ca::zepho::DinosaurBase* dino;
    bool unlocked;
  } cases[] = {
      {owned, true},
      {Dino("Van_S304", "vantelo"), false},
      {Dino("Orv_M101", "orvinet"), true},  // the dinosaur of the week counts as unlocked
  };
  for (const auto& c : cases) {
    // Init takes no argument and reads the current selection, so the dinosaur has to be selected
    // before it is called.
    ca::zepho::DinoSelection::Set(c.dino);
    auto* model = MakeModel<ca::zepho::DinosaurPrefabUpdated>(false);
    EXPECT_EQ(model->_animator(), nullptr) << "taken by Init";
    model->Init();
    // The animator pointer is null until Init fetches it from the children. The ASSERT stops here
    // on a wrong pointer, before the lines below use it.
    ASSERT_EQ(model->_animator(), AnimatorOf(model));
    EXPECT_EQ(model->_animator()->GetBool("Unlocked"), c.unlocked) << c.dino->name();
    // The trigger follows the bool: a locked dinosaur gets neither, so it stays in its unrevealed
    // pose until a later Init.
    EXPECT_EQ(TriggerSet(model->_animator(), "Action"), c.unlocked) << c.dino->name();
    EXPECT_EQ(model->ACTION_STATE(), "Action");
  }
}

// ---- the sound relay ----

class RelayTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Dinobite, TailSmash, Flight and TailWhip are left out on purpose: the fallback test needs
    // them missing at first and creates them one by one.
    for (const char* g : {"Footsteps", "Grunts", "RoarLong", "RoarMedium", "RoarShort", "Roar", "Snif", "Special1",
                          "Special2", "Special3"})
      AudioManager::CreateSoundGroup(g, {1.f});
    auto* root = GameObject::Create("Model");
    shake = root->AddComponent<DinosaurCameraShake>();
    shake->_frequencyGain = 2.f;
    shake->_amplitudeGain = 3.f;
    // The installed action only records its arguments, in the order time, frequency, amplitude.
    // The gains 2 and 3 differ, so swapped arguments would show.
    shake->Init([this](float t, float f, float a) { shakes.push_back({t, f, a}); });
    relay = root->AddComponent<DinosaurAudioEvents>();
    // Has to be set before the Step below, because the relay decides at its start whether to take
    // the forwarder.
    relay->_shakeNeeded = true;
    Step();  // start: the relay takes the forwarder
  }
  // Sound groups started since the last call, with their counts.
  std::map<std::string, int> Played() {
    std::map<std::string, int> out;
    // This list also names groups that a test may not have created yet; such a group has to count
    // as 0 plays.
    for (const auto& g : kGroups) {
      // PlayCount is a running total, so the plays since the last call are the difference to the
      // total seen then. With 4 plays now and 3 seen before, the result is 1.
      int n = AudioManager::PlayCount(g) - _seen[g];
      // Silent groups are left out of the map. An empty map therefore means that nothing played,
      // and equality with a one-entry map also proves that no other group did.
      if (n) out[g] = n;
      _seen[g] += n;
    }
    return out;
  }

  struct Shook {
    float time, frequency, amplitude;
  };
  static inline const std::vector<std::string> kGroups = {
      "Footsteps", "Grunts",   "RoarLong", "RoarMedium", "RoarShort", "Roar",   "Snif",
      "Special1",  "Special2", "Special3", "Dinobite",   "TailSmash", "Flight", "TailWhip"};
  DinosaurCameraShake* shake = nullptr;
  DinosaurAudioEvents* relay = nullptr;
  std::vector<Shook> shakes;
  // Starts empty in each test, because the test framework builds a new fixture object for each
  // one. The first call to Played is right only when the audio totals start from zero as well.
  std::map<std::string, int> _seen;
};

TEST_F(RelayTest, AnimationEventNamesReachTheirOperations) {
  // Two event names may share an operation: Play_Footstep and Play_Stomp both play Footsteps and
  // shake for half a second. Play_Roar and Roar are not event names the relay knows, although it
  // has a Roar operation, so they are ignored like the empty name.
  struct Case {
    const char* event;
    const char* group;  // nullptr: nothing plays
    float shake;        // 0: no shake
  } cases[] = {
      {"Play_Grunt", "Grunts", 0},
      {"Play_Roar_short", "RoarShort", 0},
      {"Play_Roar_medium", "RoarMedium", 0},
      {"Play_Roar_long", "RoarLong", 0},
      {"Play_Footstep", "Footsteps", 0.5f},
      {"Play_Stomp", "Footsteps", 0.5f},
      {"Play_Snifs01", "Snif", 0},
      {"Play_Dino_Tail_Whip", "Special1", 0},
      {"Play_sfx_Tail_Smash", "Special1", 0},
      {"Play_Roar", nullptr, 0},
      {"Roar", nullptr, 0},
      {"", nullptr, 0},
  };
  for (const auto& c : cases) {
    // The recorded shakes have to be cleared by hand between cases, while Played moves its own
    // baseline on with each call.
    shakes.clear();
    relay->PlaySound(c.event);
    auto played = Played();
    if (c.group) {
      EXPECT_EQ(played, (std::map<std::string, int>{{c.group, 1}})) << c.event;
    } else {
      EXPECT_TRUE(played.empty()) << c.event;
    }
    if (c.shake > 0) {
      // An ASSERT, because the lines below read the first element and would run past the end of an
      // empty vector.
      ASSERT_EQ(shakes.size(), 1u) << c.event;
      EXPECT_FLOAT_EQ(shakes[0].time, c.shake);
      EXPECT_FLOAT_EQ(shakes[0].frequency, 2.f);
      EXPECT_FLOAT_EQ(shakes[0].amplitude, 3.f);
    } else {
      EXPECT_TRUE(shakes.empty()) << c.event;
    }
  }
}

TEST_F(RelayTest, OperationsPlayTheirGroupsAndTheHeavyOnesShake) {
  struct Case {
    // These are called directly, not through event names, which also reaches operations no listed
    // event leads to, such as Special2. Dynobite is an operation of its own beside DinoBite, which
    // is covered with the optional groups.
    void (DinosaurAudioEvents::*op)();
    const char* group;
    float shake;
  } cases[] = {
      {&DinosaurAudioEvents::Roar, "Roar", 1.0f},      {&DinosaurAudioEvents::Footstep, "Footsteps", 0.5f},
      {&DinosaurAudioEvents::Grunt, "Grunts", 0},      {&DinosaurAudioEvents::Special2, "Special2", 0},
      {&DinosaurAudioEvents::Special3, "Special3", 0}, {&DinosaurAudioEvents::Dynobite, "Special1", 0},
  };
  for (const auto& c : cases) {
    shakes.clear();
    (relay->*c.op)();
    EXPECT_EQ(Played(), (std::map<std::string, int>{{c.group, 1}})) << c.group;
    EXPECT_EQ(shakes.size(), c.shake > 0 ? 1u : 0u) << c.group;
    if (!shakes.empty()) {
      EXPECT_FLOAT_EQ(shakes[0].time, c.shake);
    }
  }
}

TEST_F(RelayTest, ClipEventsCallTheOperationsByNameWithTheirParameters) {
  // An animator beside the relay, one clip calling it in sequence, 0.1 s apart.
  std::vector<engine::ui::AnimationEvent> events = {
      {"PlaySound", 0.05f, "Play_Grunt"}, {"Roar_long", 0.15f},       {"CameraShake", 0.25f, "", 0.7f},
      {"Play", 0.35f, "Snif"},            {"Unknown", 0.45f},         {"Footstep", 0.55f},
  };
  auto controller = std::make_shared<RuntimeAnimatorController>();
  // The clip lasts one second while the six windows below cover 0.6 s, so it does not come round
  // and fire its events again.
  controller->AddState("Clip", 1.f);
  // The events name methods of the relay. The text of an event becomes the argument of PlaySound
  // or Play, and its number that of CameraShake, here 0.7 seconds. An unknown name must pass
  // without effect.
  controller->animationClips[0].events = events;
  // The animator has to sit on the relay's own object for its clip events to reach the relay's
  // methods.
  relay->gameObject()->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
  struct Heard {
    const char* group;  // nullptr: nothing plays
    float shake;        // 0: no shake
  } expected[] = {{"Grunts", 0}, {"RoarLong", 0}, {nullptr, 0.7f}, {"Snif", 0}, {nullptr, 0}, {"Footsteps", 0.5f}};
  for (const auto& e : expected) {
    shakes.clear();
    // Three frames make 0.1 s, and the events lie at 0.05, 0.15 and so on. Each window thus holds
    // exactly one event at its middle, clear of rounding at the edges.
    Step(3);
    auto played = Played();
    if (e.group) {
      EXPECT_EQ(played, (std::map<std::string, int>{{e.group, 1}})) << e.group;
    } else {
      EXPECT_TRUE(played.empty());
    }
    ASSERT_EQ(shakes.size(), e.shake > 0 ? 1u : 0u);
    if (!shakes.empty()) {
      EXPECT_FLOAT_EQ(shakes[0].time, e.shake);
    }
  }
}

TEST_F(RelayTest, TheOptionalGroupsFallBackToSpecial1UntilTheyExist) {
  struct Case {
    void (DinosaurAudioEvents::*op)();
    const char* group;
  } cases[] = {{&DinosaurAudioEvents::DinoBite, "Dinobite"},
               {&DinosaurAudioEvents::TailSmash, "TailSmash"},
               {&DinosaurAudioEvents::Flight, "Flight"},
               {&DinosaurAudioEvents::Tail_Whip, "TailWhip"}};
  for (const auto& c : cases) {
    (relay->*c.op)();
    EXPECT_EQ(Played(), (std::map<std::string, int>{{"Special1", 1}})) << c.group;
    // Creating the group between two calls of the same operation shows that the choice is made
    // anew at each call. A choice remembered from the first call would keep playing Special1.
    AudioManager::CreateSoundGroup(c.group, {1.f});
    (relay->*c.op)();
    EXPECT_EQ(Played(), (std::map<std::string, int>{{c.group, 1}})) << c.group;
  }
}

TEST_F(RelayTest, AMutedRelayPlaysNothingButDirectCallsStillShake) {
  // Muting works at two levels. PlaySound drops the event before it reaches an operation, so there
  // is no sound and no shake; an operation called directly stays silent but still shakes.
  relay->SetMute(true);
  for (const char* e : {"Play_Grunt", "Play_Footstep", "Play_Stomp", "Play_Snifs01"}) relay->PlaySound(e);
  EXPECT_TRUE(shakes.empty()) << "muted events reach no operation";
  relay->Roar();
  relay->Footstep();
  relay->Special1();
  relay->DinoBite();
  EXPECT_TRUE(Played().empty());
  // Of the four direct calls only Roar, with 1.0 s, and Footstep, with 0.5 s, shake; Special1 and
  // DinoBite add nothing.
  ASSERT_EQ(shakes.size(), 2u);
  EXPECT_FLOAT_EQ(shakes[0].time, 1.0f);
  EXPECT_FLOAT_EQ(shakes[1].time, 0.5f);

  relay->SetMute(false);
  relay->Grunt();
  EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Grunts"));
  // Muting does not end a sound that is already playing; it only makes later calls ineffective,
  // and Stop_Grunt is one of them. A caller that wants silence has to stop the grunt before it
  // mutes the relay.
  relay->SetMute(true);
  relay->Stop_Grunt();
  EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Grunts")) << "muted: the grunt is not stopped either";
  relay->SetMute(false);
  relay->Stop_Grunt();
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Grunts"));
}

TEST_F(RelayTest, WithoutAShakeLinkShakesDoNothing) {
  relay->CameraShake(2.f);
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_FLOAT_EQ(shakes[0].time, 2.f);

  // Passing null takes the action away while the relay keeps its link to the forwarder. The three
  // calls that follow come in by the relay and by the forwarder itself, and none may call the
  // empty action.
  shake->Init(nullptr);
  relay->CameraShake(2.f);
  shake->Shake(1.f);
  shake->ShakeLong();
  EXPECT_EQ(shakes.size(), 1u) << "no action installed";

  // A relay that needs no shake never takes the forwarder.
  auto* root = GameObject::Create("Quiet");
  auto* quietShake = root->AddComponent<DinosaurCameraShake>();
  // This forwarder does have an action, so the unchanged count at the end proves that the relay is
  // not linked to it, not merely that there was nothing to call.
  quietShake->Init([this](float t, float f, float a) { shakes.push_back({t, f, a}); });
  auto* quiet = root->AddComponent<DinosaurAudioEvents>();
  // The relay would take the forwarder at its start, so the null check means something only after
  // this frame.
  Step();
  EXPECT_EQ(quiet->_cameraShake.get(), nullptr);
  quiet->Roar();
  EXPECT_EQ(shakes.size(), 1u);
}

TEST_F(RelayTest, TheForwarderShakesForItsFixedTimesWithItsGains) {
  // ShakeShort and ShakeLong bring their own times, 0.5 and 1.5 s, while Shake passes on its
  // argument. The gains come from the forwarder's fields in all three.
  shake->ShakeShort();
  shake->ShakeLong();
  shake->Shake(0.25f);
  ASSERT_EQ(shakes.size(), 3u);
  EXPECT_FLOAT_EQ(shakes[0].time, 0.5f);
  EXPECT_FLOAT_EQ(shakes[1].time, 1.5f);
  EXPECT_FLOAT_EQ(shakes[2].time, 0.25f);
  for (const auto& s : shakes) {
    EXPECT_FLOAT_EQ(s.frequency, 2.f);
    EXPECT_FLOAT_EQ(s.amplitude, 3.f);
  }
}

// A subclass's overrides apply to the mapped events (the runner's relay relies on it).
struct LoudRelay : DinosaurAudioEvents {
  // Counts instead of calling the base version, so the test needs neither sound groups nor a
  // forwarder.
  void Footstep() override { ++footsteps; }
  int footsteps = 0;
};

TEST_F(ModelTest, MappedEventsGoThroughTheVirtualOperations) {
  auto* relay = GameObject::Create("Runner")->AddComponent<LoudRelay>();
  relay->PlaySound("Play_Stomp");
  relay->PlaySound("Play_Footstep");
  // Both events map to Footstep, so the count is 2. Had PlaySound played the group itself instead
  // of calling the virtual method, it would be 0.
  EXPECT_EQ(relay->footsteps, 2);
}

// ---- blinks ----

class BlinkTest : public EngineTest {
 protected:
  DinosaurAnimatorBlinks* MakeBlinks(int blendShapes) {
    auto* root = GameObject::Create("Model");
    auto* body = GameObject::Create("Mesh", root->transform());
    // The fixture remembers only the latest mesh: a second call to MakeBlinks in one test
    // redirects the weight checks to the new model.
    mesh = body->AddComponent<engine::render::SkinnedMeshRenderer>();
    std::vector<std::string> shapes;
    for (int i = 0; i < blendShapes; ++i) shapes.push_back("Eyelid" + std::to_string(i));
    mesh->SetSharedMesh(std::make_shared<engine::render::Mesh>("Body", shapes));
    return root->AddComponent<DinosaurAnimatorBlinks>();
  }
  // The frames of one blink, from its first frame: the weight each frame shows.
  std::vector<float> RecordWeights(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      // Read before stepping, so the first entry is the weight of the current frame. Asked for 3
      // frames, it returns the weights now, one and two frames on, and leaves the test three
      // frames on.
      out.push_back(mesh->GetBlendShapeWeight(0));
      Step();
    }
    return out;
  }
  engine::render::SkinnedMeshRenderer* mesh = nullptr;
};

TEST_F(BlinkTest, AMeshWithoutBlendShapesDisablesTheComponent) {
  auto* blinks = MakeBlinks(0);
  Step();
  EXPECT_FALSE(blinks->enabled());
  EXPECT_FALSE(blinks->_hasBlendShapes);

  // An object with no mesh renderer at all must end up the same way as one whose mesh has no
  // shapes, without failing on the missing renderer.
  auto* bare = GameObject::Create("NoMesh")->AddComponent<DinosaurAnimatorBlinks>();
  Step();
  EXPECT_FALSE(bare->enabled());
}

TEST_F(BlinkTest, AutomaticBlinksCloseQuinticallyAndOpenCubicallyOnEveryShape) {
  auto* blinks = MakeBlinks(2);
  Step();  // start
  EXPECT_EQ(blinks->_blendShapesCount, 2);
  // The pause before a blink is drawn at the start, between 4 and 6 seconds.
  EXPECT_GE(blinks->_nextBlink, 4.f);
  EXPECT_LE(blinks->_nextBlink, 6.f);
  EXPECT_FLOAT_EQ(blinks->_halfBlink, 0.175f);

  // 400 frames are about 13 seconds, more than twice the longest pause, so running into the limit
  // means that no blink came.
  int frames = StepUntil([&] { return blinks->_blinking; }, 400);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(frames * kFrame, blinks->_nextBlink, 2 * kFrame) << "after the drawn pause";
  float half = blinks->_halfBlink;
  // Closing at t = 0, dt, 2dt, ... while t < half; opening at a = half, half - dt, ... while a >= 0.
  std::vector<float> expected;
  for (float t = 0; t < half; t += static_cast<float>(kFrame)) expected.push_back(100.f * std::pow(t / half, 5.f));
  for (float a = half; a >= 0; a -= static_cast<float>(kFrame)) expected.push_back(100.f * std::pow(a / half, 3.f));
  auto weights = RecordWeights(static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(weights[i], expected[i], 0.01f) << "frame " << i;
  // The recording follows shape 0 only, so the other shape is compared with it here.
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(1), mesh->GetBlendShapeWeight(0));
  EXPECT_FALSE(blinks->_blinking) << "waiting again";
  EXPECT_FLOAT_EQ(blinks->_localTimer, 0.f);
  EXPECT_LT(mesh->GetBlendShapeWeight(0), 5.f) << "open again, up to the last cubic remainder";
}

TEST_F(BlinkTest, OverrideHoldsTheEyesAndStopOverrideLetsThemGoLinearly) {
  auto* blinks = MakeBlinks(2);
  Step();
  blinks->Override(100.f);
  float half = blinks->_halfBlink;
  // 0.175 s is 5.25 frames, rounded up to 6, and one more lets the movement reach its end: 7
  // readings.
  int frames = static_cast<int>(std::ceil(half / kFrame)) + 1;
  auto closing = RecordWeights(frames);
  // Compares readings 0 to 5 and leaves out the last one, where the movement is already over.
  // Reading 1 is about 19, reading 5 about 95.
  for (size_t i = 0; i + 1 < closing.size(); ++i)
    EXPECT_NEAR(closing[i], std::min(100.f, 100.f * static_cast<float>(i * kFrame) / half), 0.01f) << i;
  EXPECT_TRUE(blinks->_blinking) << "held away from rest: no automatic blinks";
  // The reached weight is read back rather than taken to be 100, and the opening below is measured
  // from it.
  float held = mesh->GetBlendShapeWeight(0);
  Step(300);  // ten seconds: well past any pause
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), held);

  blinks->StopOverride();
  auto opening = RecordWeights(frames);
  for (size_t i = 0; i + 1 < opening.size(); ++i)
    EXPECT_NEAR(opening[i], held - held * static_cast<float>(i * kFrame) / half, 0.01f) << i;
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(1), mesh->GetBlendShapeWeight(0));
  EXPECT_FALSE(blinks->_blinking) << "back at rest: blinking resumes";
  // Ten seconds again, beyond the longest pause of six, so an automatic blink must fall within
  // them.
  EXPECT_GT(StepUntil([&] { return blinks->_blinking; }, 300), 0);
}

TEST_F(BlinkTest, AnOverrideStopsARunningBlinkAndResetTimerRestartsThePause) {
  auto* blinks = MakeBlinks(1);
  Step();
  blinks->Blink();
  // Two frames into a blink that takes about ten, the lids are still moving when the override
  // takes over.
  Step(2);
  blinks->Override(40.f);
  // Twenty frames are 0.67 s, past both the 0.35 s of the interrupted blink and the 0.175 s the
  // override needs. A blink still running would have pulled the weight away from 40.
  Step(20);
  EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 40.f, 8.f) << "the blink no longer writes";
  EXPECT_TRUE(blinks->_blinking);
  // Clears the blinking flag and the timer even though the override left the lids away from rest,
  // so the pause before the next automatic blink starts over.
  blinks->ResetTimer();
  EXPECT_FALSE(blinks->_blinking);
  EXPECT_FLOAT_EQ(blinks->_localTimer, 0.f);
}

TEST_F(BlinkTest, ACustomBlinkTakesItsOwnLengthWithoutSuspendingAutomaticBlinks) {
  auto* blinks = MakeBlinks(1);
  Step();
  blinks->CustomBlink(1.f);
  EXPECT_FALSE(blinks->_blinking);
  // Closed (100) after half a second, open again after one.
  int closedAt = StepUntil([&] { return mesh->GetBlendShapeWeight(0) > 99.f; }, 60);
  EXPECT_NEAR(closedAt * kFrame, 0.5, 2 * kFrame);
  // A component authored as having blend shapes stays on without any; a blink of no length
  // takes the component's own.
  auto* none = MakeBlinks(0);
  none->_hasBlendShapes = true;  // authored on: the component stays on without shapes
  Step();
  EXPECT_TRUE(none->enabled());
  none->CustomBlink(0.f);
  // Long enough for a blink of the component's usual 0.35 s. With no shape to read, the point is
  // that it runs through without touching a missing one.
  Step(20);
}

// ---- idle breaks ----

TEST_F(ModelTest, IdleBreakDrawsStayInRangeWithTheirWeights) {
  auto* model = MakeModel<DinosaurPrefab>(false);
  Animator* animator = AnimatorOf(model);
  auto legacy = std::make_shared<ca::zepho::DinosaurIdleBreakLegacy>();
  auto state = std::make_shared<ca::zepho::DinosaurIdleBreakState>();
  constexpr int kDraws = 6000;
  std::map<int, int> legacyCounts, stateCounts;
  // Both behaviours write the same parameter, so each result has to be read before the other
  // behaviour draws.
  for (int i = 0; i < kDraws; ++i) {
    legacy->OnStateEnter(*animator, {}, 0);
    ++legacyCounts[animator->GetInteger("IdlebreakIndex")];
    state->OnStateEnter(*animator, {}, 0);
    ++stateCounts[animator->GetInteger("IdlebreakIndex")];
  }
  ASSERT_EQ(legacyCounts.size(), 3u);
  // Maps are ordered by key, so the last entry holds the highest index drawn: 2 out of three.
  EXPECT_EQ(legacyCounts.rbegin()->first, 2);
  EXPECT_NEAR(legacyCounts[0] / double(kDraws), 1 / 6.0, 0.03);
  EXPECT_NEAR(legacyCounts[1] / double(kDraws), 1 / 6.0, 0.03);
  // The last index gets four of six equal chances, the other two one each. Over 6000 draws the
  // share of 4/6 spreads by about 0.006, so a tolerance of 0.03 is nearly five times that and
  // chance failures are rare.
  EXPECT_NEAR(legacyCounts[2] / double(kDraws), 4 / 6.0, 0.03);
  ASSERT_EQ(stateCounts.size(), 2u);
  EXPECT_EQ(stateCounts.rbegin()->first, 1);

  struct Case {
    // The edge cases: with one index, extra chances for the last one must still give 0, and a
    // count of zero must give 0 as well. This is why the upper bound below is never less than 1.
    int idle, add, state;
  } cases[] = {{1, 0, 1}, {1, 5, 3}, {0, 3, 0}};
  for (const auto& c : cases) {
    legacy->_idleCount = c.idle;
    legacy->_addChanceToAction = c.add;
    state->SetStateCount(c.state);
    for (int i = 0; i < 200; ++i) {
      legacy->OnStateEnter(*animator, {}, 0);
      int index = animator->GetInteger("IdlebreakIndex");
      EXPECT_GE(index, 0);
      EXPECT_LT(index, std::max(1, c.idle));
      state->OnStateEnter(*animator, {}, 0);
      index = animator->GetInteger("IdlebreakIndex");
      EXPECT_GE(index, 0);
      EXPECT_LT(index, std::max(1, c.state));
    }
  }
}

TEST_F(ModelTest, AnIdleBreakRunsWhenItsStateIsEntered) {
  auto* model = MakeModel<DinosaurPrefab>(false);
  Animator* animator = AnimatorOf(model);
  auto legacy = std::make_shared<ca::zepho::DinosaurIdleBreakLegacy>();
  legacy->_idleCount = 1;  // always 0
  legacy->_addChanceToAction = 0;
  // A value no draw with these settings can give, so finding 0 afterwards proves that the
  // behaviour wrote it.
  animator->SetInteger("IdlebreakIndex", 7);
  animator->AddStateBehaviour("Idle", legacy);
  EXPECT_EQ(animator->GetBehaviour<ca::zepho::DinosaurIdleBreakLegacy>(), legacy.get());
  animator->Play("Idle");
  // The behaviour draws on entry to the state, and this frame gives the animator the chance to
  // enter Idle.
  Step();
  EXPECT_EQ(animator->GetInteger("IdlebreakIndex"), 0);
}

}  // namespace
