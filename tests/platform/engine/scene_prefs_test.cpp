/*
 * Loads scenes, writes preference files, raises events and loads data assets, then checks what
 * survives each step. Scenes are registered as functions that build their objects, and a static
 * count of destroyed markers tells when an unload really took them away. The preference tests work
 * on prefs.json in the test's data folder and reopen the store to read back from disk what was
 * written. The path test and the first event test need no engine and so use no fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/event.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using kuvo::testing::EngineTest;

namespace {

struct Marker : Behaviour {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Marker::destroyed = 0;
    SceneManager::RegisterScene("Paddock", [](Scene&) { GameObject::Create("PaddockRoot")->AddComponent<Marker>(); });
    SceneManager::RegisterScene("Lab", [](Scene&) { GameObject::Create("LabRoot"); });
  }
};

TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects) {
  auto* keep = GameObject::Create("Manager");
  auto* keepChild = GameObject::Create("ManagerChild", keep->transform());
  DontDestroyOnLoad(keepChild);  // marks the whole root
  auto* gone = GameObject::Create("Scenery");
  gone->AddComponent<Marker>();
  Ref<GameObject> hKeep(keep), hGone(gone);

  // Outside a frame the load takes effect before the call returns, so the checks need no Step. The
  // first count of 1 is the marker on Scenery; the second, after Lab replaces Paddock, is the one
  // on PaddockRoot.
  SceneManager::LoadScene("Paddock");
  EXPECT_TRUE(hKeep);
  EXPECT_FALSE(hGone);
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Paddock");
  EXPECT_NE(GameObject::Find("PaddockRoot"), nullptr);
  EXPECT_EQ(keep->scene(), SceneManager::PersistentScene());

  SceneManager::LoadScene("Lab");
  EXPECT_EQ(Marker::destroyed, 2);
  EXPECT_EQ(GameObject::Find("PaddockRoot"), nullptr);
  EXPECT_TRUE(hKeep);
}

TEST_F(SceneTest, LoadsAskedForDuringAFrameHappenAtItsEnd) {
  struct Loader : Behaviour {
    bool sawOldScene = false;
    void Update() override {
      // Update runs inside a frame, so the load asked for here is put off to the frame's end and
      // Find still sees no PaddockRoot. The test on the frame number keeps the request to one.
      if (Time::frameCount() != 1) return;
      SceneManager::LoadScene("Paddock");
      sawOldScene = GameObject::Find("PaddockRoot") == nullptr;
    }
  };
  auto* loaderObj = GameObject::Create("Loader");
  // The loader must outlive the load it asks for, since its flag is read afterwards.
  DontDestroyOnLoad(loaderObj);
  auto* loader = loaderObj->AddComponent<Loader>();
  Step();
  EXPECT_TRUE(loader->sawOldScene);
  EXPECT_NE(GameObject::Find("PaddockRoot"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadsKeepTheActiveScene) {
  auto* first = SceneManager::GetActiveScene();
  SceneManager::LoadScene("Lab", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::GetActiveScene(), first);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(GameObject::Find("LabRoot"), nullptr);
}

TEST_F(SceneTest, AsyncLoadsReportProgressAndWaitForActivation) {
  auto op = SceneManager::LoadSceneAsync("Paddock");
  // Held back, the load stops at 0.9 and builds nothing while the five frames pass; once allowed,
  // one more Step finishes it.
  op->SetAllowSceneActivation(false);
  Step(5);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("PaddockRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("PaddockRoot"), nullptr);

  LogCapture log;
  auto bad = SceneManager::LoadSceneAsync("Nowhere");
  // An unknown scene gives an operation that is already done and marked as failed, not a null
  // pointer, so a caller can query it like any other.
  EXPECT_TRUE(bad->isDone());
  EXPECT_TRUE(bad->failed());
  EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
}

TEST_F(SceneTest, RoutinesCanWaitForAnAsyncLoad) {
  auto* host = GameObject::Create("Host")->AddComponent<Marker>();
  // A load that clears the scene would otherwise destroy the host, and the routine would stop
  // before it could record its frame.
  DontDestroyOnLoad(host->gameObject());
  std::uint64_t resumedAt = 0;
  auto body = [](std::uint64_t* at) -> Routine {
    auto op = SceneManager::LoadSceneAsync("Lab");
    co_await op;
    *at = Time::frameCount();
  };
  host->StartCoroutine(body(&resumedAt));
  Step(5);
  EXPECT_EQ(resumedAt, 3u) << "done at the end of frame 2, resumed in frame 3";
}

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, ValuesSurviveARestart) {
  PlayerPrefs::SetInt("BootstrapCompleted", 1);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("PREFERRED Zorlek HOST", "eu");
  Step();  // written at the end of the frame
  // Reopening stands in for a restart: what is read afterwards comes from the file, so the write
  // has to happen first, by Step or by Save.
  PlayerPrefs::ReopenForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("BootstrapCompleted"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("PREFERRED Zorlek HOST"), "eu");
  // A key read as another type gives the default, like a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("PREFERRED Zorlek HOST", 7), 7);
  PlayerPrefs::DeleteKey("volume");
  PlayerPrefs::Save();
  PlayerPrefs::ReopenForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
  EXPECT_TRUE(PlayerPrefs::HasKey("BootstrapCompleted"));
}

TEST_F(PrefsTest, ATornWriteLosesNothing) {
  PlayerPrefs::SetInt("AllUnlock", 1);
  PlayerPrefs::Save();
  // A crash mid-write leaves only a temporary file beside the store.
  {
    // The surrounding block closes the stream, so the cut-off text is on disk before the store
    // reopens. The value must still come from prefs.json, which this file leaves alone.
    std::ofstream torn(dataFolder() / "prefs.json.tmp-dead", std::ios::binary);
    torn << "{\"values\": {\"AllUnlock\": {\"ty";
  }
  PlayerPrefs::ReopenForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("AllUnlock"), 1);
}

// Numbers beyond the stored type's range are as unreadable as text that is not JSON.
TEST_F(PrefsTest, ACorruptStoreIsSetAsideNotLost) {
  // 4294967396 is 2^32 + 100: cut to 32 bits it would read as a believable 100, so the range has
  // to be checked before narrowing.
  const std::pair<const char*, std::string> stores[] = {
      {"not json", "not json"},
      {"an int beyond int", R"({"values": {"a": {"type": "int", "value": 1e300}}})"},
      {"an integer beyond int", R"({"values": {"a": {"type": "int", "value": 4294967396}}})"},
      {"a float beyond float", R"({"values": {"a": {"type": "float", "value": -1e300}}})"},
  };
  for (const auto& [name, text] : stores) {
    SCOPED_TRACE(name);
    LogCapture log;
    // The file set aside by the previous case goes first, so that the check below sees only what
    // this case produced.
    std::filesystem::remove(dataFolder() / "prefs.json.corrupt");
    files::WriteAllBytesAtomic(dataFolder() / "prefs.json", text);
    PlayerPrefs::ReopenForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(files::TryReadAllText(dataFolder() / "prefs.json.corrupt"), text);
    EXPECT_TRUE(log.Contains(LogType::Error, "preferences"));
  }
  // The largest values of the types are kept.
  files::WriteAllBytesAtomic(dataFolder() / "prefs.json",
                             std::string(R"({"values": {"i": {"type": "int", "value": -2147483648},)") +
                                 R"("f": {"type": "float", "value": 3.4e38}}})");
  // -2147483648 is the lowest 32-bit int and 3.4e38 lies just under the float limit of about
  // 3.4028e38, so the range check must let both through.
  PlayerPrefs::ReopenForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("i"), -2147483648);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 3.4e38f);
}

// What interrupted writes left goes with the next write of the same file; the temporaries
// of a process still running and those of other files stay.
TEST_F(PrefsTest, TheNextWriteRemovesStaleTemporariesOfItsFile) {
  const auto target = dataFolder() / "prefs.json";
  // A temporary's name is the target's name, then .tmp-, a process id and a number. This process's
  // own id marks a write that may still be going on, so that file stays. The one for events.bin
  // stays even though its process is gone, because the write is to another file.
  const std::string own = std::to_string(::getpid());
  struct Case {
    const char* why;
    std::string name;
    bool kept;
  } cases[] = {
      {"a process that is gone", "prefs.json.tmp-999999999-3", false},
      {"the older form without a process id", "prefs.json.tmp-5e1f00a2c4", false},
      {"this process, still writing", "prefs.json.tmp-" + own + "-999999", true},
      {"another file's", "events.bin.tmp-999999999-1", true},
      {"a file merely named alike", "prefs.json.tmpfile", true},
  };
  for (const auto& c : cases) std::ofstream(dataFolder() / c.name) << "{";
  files::WriteAllBytesAtomic(target, std::string("{}"));
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dataFolder() / c.name), c.kept) << c.why;
  EXPECT_EQ(files::ReadAllText(target), "{}");
}

TEST(FilesTest, RelativePathsCannotLeaveTheirFolder) {
  // The path a/./b stays inside, while a/../../x goes down one level and up two, which ends above
  // the folder. An empty path is accepted.
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {{"cms/manifest.json", true}, {"a/./b", true}, {"../x", false}, {"a/../../x", false},
               {"/etc/passwd", false},      {"", true}};
  for (auto& c : cases) EXPECT_EQ(files::IsSafeRelativePath(c.path), c.safe) << c.path;
  EXPECT_THROW(files::SafeJoin("/data", "../etc"), std::invalid_argument);
}

TEST(EventTest, ListenersMayChangeTheListDuringARaise) {
  Event<int> ev;
  std::vector<std::string> calls;
  ListenerId second = 0;
  // This listener captures second by reference, because the id exists only after the next Add. On
  // the second raise it adds yet another listener, which again is not called in that raise, so
  // "added" appears just once.
  ev.Add([&](int) {
    calls.push_back("first");
    ev.Remove(second);  // not yet called: skipped
    ev.Add([&](int) { calls.push_back("added"); });
  });
  second = ev.Add([&](int) { calls.push_back("second"); });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

class ScopedEventTest : public EngineTest {};

TEST_F(ScopedEventTest, ADestroyedSubscriberIsNeverCalled) {
  Event<> ev;
  int calls = 0;
  auto* o = GameObject::Create("Listener");
  ev.AddScoped(o, [&] { ++calls; });
  ev.Invoke();
  Object::DestroyImmediate(o);
  ev.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ev.Empty());
}

struct Tuning : ScriptableObject {
  int speed = 3;
  int enabledCount = 0;
  void OnEnable() override { ++enabledCount; }
  // A missing key keeps the present value, so a file may name only the fields it changes.
  void FromJson(const nlohmann::json& doc) override { speed = doc.value("speed", speed); }
};

class ResourcesTest : public EngineTest {};

TEST_F(ResourcesTest, DataAssetsLoadFromJsonOnce) {
  Resources::SetFolder(dataFolder());
  Resources::RegisterType<Tuning>("Tuning");
  files::WriteAllBytesAtomic(dataFolder() / "Game" / "Tuning.json", std::string(R"({"type":"Tuning","speed":9})"));
  // The path is relative to the folder set above and leaves off .json, and the type field matches
  // the name the class was registered under. A second load returns the same pointer, while a
  // missing file or a path out of the folder gives null.
  auto* t = Resources::Load<Tuning>("Game/Tuning");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->speed, 9);
  EXPECT_EQ(t->enabledCount, 1);
  EXPECT_EQ(t->name(), "Tuning");
  EXPECT_EQ(Resources::Load<Tuning>("Game/Tuning"), t);
  EXPECT_EQ(Resources::Load<Tuning>("Game/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<Tuning>("../outside"), nullptr);
  auto* blank = ScriptableObject::CreateInstance<Tuning>();
  EXPECT_EQ(blank->speed, 3);
}

}  // namespace
