/*
 * Exercises per-type single instances of two kinds, components and assets, plus typed asset
 * references. Component tests go through Instance(), then load scenes or shut the engine down to
 * see whether the same object is still given. Asset tests load settings from JSON and check which
 * copy Instance() returns. The types under test keep their instance in state that outlives a
 * single call, so the order of requests, loads and shutdowns inside a test matters.
 */
#include "framework/kit/singleton.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "framework/kit/asset_references.h"
#include "framework/kit/mobile.h"
#include "framework/kit/unique_scriptable_object.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "tests/support/engine_fixture.h"

namespace kit_tests {

// The object created for this type is named after its namespace and class, so moving or renaming
// it changes the "kit_tests.Manager" expected below. The counter belongs to the component, so a
// value of 1 means that this very instance woke once.
class Manager : public ca::zepho::Singleton<Manager> {
 public:
  int awakenings = 0;
  void Awake() override {
    // The override replaces the base Awake, so without this call the base class's own wake-up work
    // would be skipped for Manager.
    Singleton<Manager>::Awake();
    ++awakenings;
  }
};

// Never instantiated before quitting in the test that uses it.
class LateManager : public ca::zepho::Singleton<LateManager> {};

struct Settings : ca::zepho::UniqueScriptableObject<Settings> {
  int columns = 3;
  std::string title = "default";
  // A key that is absent keeps the field's current value: {"title": "first"} leaves columns at 3.
  // A key holding the wrong type makes value() throw.
  void FromJson(const nlohmann::json& doc) override {
    columns = doc.value("columns", columns);
    title = doc.value("title", title);
  }
};

// Serves only as the type argument of a ComponentReference, so it needs no members.
struct Card {};

}  // namespace kit_tests

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using kit_tests::LateManager;
using kit_tests::Manager;
using kit_tests::Settings;

class SingletonTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Scenes are registered under a name with a callback that fills them. "Empty" adds nothing,
    // while "WithDuplicate" brings a second Manager on an object of its own.
    SceneManager::RegisterScene("Empty", [](engine::Scene&) {});
    SceneManager::RegisterScene("WithDuplicate",
                                [](engine::Scene&) { GameObject::Create("SceneManager")->AddComponent<Manager>(); });
  }
  // Counts through the engine and not through Instance(), which could create the very object being
  // counted.
  static size_t LiveManagers() { return GameObject::FindObjectsOfType<Manager>(true).size(); }
};

TEST_F(SingletonTest, FirstRequestCreatesOnePersistentObjectNamedAfterTheType) {
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "kit_tests.Manager");
  EXPECT_EQ(first->awakenings, 1);
  EXPECT_EQ(first->gameObject()->scene(), SceneManager::PersistentScene());
  EXPECT_EQ(Manager::Instance(), first);

  // The manager sits in the persistent scene, so replacing the loaded scene must neither destroy
  // it nor lead to a second one.
  SceneManager::LoadScene("Empty");
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(LiveManagers(), 1u);
}

TEST_F(SingletonTest, FrameworkHostsAreNamedWithTheirNamespace) {
  EXPECT_EQ(ca::zepho::Mobile::Instance()->gameObject()->name(), "ca.zepho.Mobile");
}

TEST_F(SingletonTest, AnInstancePlacedInTheSceneIsTheOneGiven) {
  auto* placed = GameObject::Create("Placed")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), placed);
  EXPECT_EQ(LiveManagers(), 1u);
  // No object with the generated name exists, which shows that the placed component was adopted
  // and no host was created beside it.
  EXPECT_EQ(GameObject::Find("kit_tests.Manager"), nullptr);
}

TEST_F(SingletonTest, ADuplicateInALaterSceneRemovesItselfAndKeepsItsObject) {
  Manager* first = Manager::Instance();
  SceneManager::LoadScene("WithDuplicate");
  GameObject* holder = GameObject::Find("SceneManager");
  ASSERT_NE(holder, nullptr);
  // Only the extra component goes. Its object stays, since in a real scene it may carry other
  // components.
  EXPECT_EQ(holder->GetComponent<Manager>(), nullptr);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(LiveManagers(), 1u);
}

TEST_F(SingletonTest, AfterQuitNothingIsGivenOrCreated) {
  // The instance has to exist before Shutdown, because the quit mark is made through a live
  // instance.
  ASSERT_NE(Manager::Instance(), nullptr);
  engine::Engine::Shutdown();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(GameObject::Find("kit_tests.Manager"), nullptr);
  // The flag belongs to each type's own live instance: a type that never had one goes on.
  EXPECT_NE(LateManager::Instance(), nullptr);
}

TEST_F(SingletonTest, TheQuitFlagIsClearedWhenTheEngineResets) {
  ASSERT_NE(Manager::Instance(), nullptr);
  engine::Engine::Shutdown();
  // Confirms that the mark was set. Without this check the last expectation could pass even if the
  // reset did nothing.
  ASSERT_EQ(Manager::Instance(), nullptr);
  engine::Engine::ResetForTests();
  EXPECT_NE(Manager::Instance(), nullptr);
}

using UniqueAssetTest = kuvo::testing::EngineTest;

TEST_F(UniqueAssetTest, ABlankInstanceStandsInUntilTheAuthoredOneLoads) {
  Settings* blank = Settings::Instance();
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->columns, 3);
  EXPECT_EQ(blank->title, "default");
  // A second request gives the same blank, so changes made to it are not lost between calls.
  EXPECT_EQ(Settings::Instance(), blank);

  auto* authored = engine::Resources::LoadAssetFromJson<Settings>({{"columns", 5}, {"title", "Grid"}});
  EXPECT_EQ(Settings::Instance(), authored);
  EXPECT_EQ(Settings::Instance()->columns, 5);
}

TEST_F(UniqueAssetTest, TheLastEnabledWinsAndADestroyedOneIsReplaced) {
  engine::Resources::LoadAssetFromJson<Settings>({{"title", "first"}});
  auto* second = engine::Resources::LoadAssetFromJson<Settings>({{"title", "second"}});
  EXPECT_EQ(Settings::Instance(), second);

  engine::Object::DestroyImmediate(second);
  Settings* fresh = Settings::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, second);
  // The title is "default" and not "first": after the current asset is destroyed, the one enabled
  // earlier is not brought back.
  EXPECT_EQ(fresh->title, "default");
}

// Runs without the engine fixture. The key must be the GUID text unchanged, including its mix of
// lower and upper case, and text that is not a GUID gives a key reported as invalid.
TEST(AssetReferenceTest, TypedReferencesKeepTheGuidAsTheirKey) {
  const std::string guid = "0123456789abcdef0123456789ABCDEF";
  ca::zepho::ComponentReference<kit_tests::Card> window(guid);
  ca::zepho::ScriptableObjectReference<Settings> asset(guid);
  EXPECT_EQ(window.AssetGUID(), guid);
  EXPECT_EQ(window.RuntimeKey(), guid);
  EXPECT_TRUE(window.RuntimeKeyIsValid());
  EXPECT_EQ(asset.RuntimeKey(), guid);
  EXPECT_FALSE(ca::zepho::ComponentReference<kit_tests::Card>("not-a-guid").RuntimeKeyIsValid());
}

}  // namespace
