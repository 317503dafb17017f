/*
 * Pins the order in which behaviours receive their hooks and what happens to objects that are
 * created, deactivated or destroyed along the way. Most tests attach a Recorder, which appends a
 * tagged line to a shared log for each hook, then step frames and compare the log with an exact
 * list. Waking, enabling and disabling happen inside the call that causes them, while Start, the
 * updates and deferred destruction need a Step(). The rest cover handles, look-ups, transforms,
 * logged exceptions and application broadcasts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using kuvo::testing::EngineTest;

namespace {

// Kept outside the recorders so that entries outlive the component that wrote them, as OnDestroy
// lines must.
std::vector<std::string> g_log;

// Logs hooks under its tag. Where a hook has a callback, the line is written first, so it is there
// even when the callback throws or destroys something.
class Recorder : public Behaviour {
 public:
  std::string tag = "r";
  std::function<void(Recorder&)> onUpdate;
  // Only useful when Awake is delayed, since on an active object Awake has already run by the time
  // AddComponent returns the pointer.
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onStart;
  void Awake() override {
    g_log.push_back(tag + ":Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { g_log.push_back(tag + ":OnEnable"); }
  void Start() override {
    g_log.push_back(tag + ":Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    g_log.push_back(tag + ":Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { g_log.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { g_log.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag + ":OnDestroy"); }
};

// Two empty levels of inheritance, for the look-ups that search by base type.
class Base : public Behaviour {};
class Derived : public Base {};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
  }
  // On an active object Awake and OnEnable run before the tag is set and so are logged as "r". On
  // an inactive one they come later and carry the given tag.
  static Recorder* Add(GameObject* o, const std::string& tag) {
    auto* r = o->AddComponent<Recorder>();
    r->tag = tag;
    return r;
  }
  // Empties the log as it returns it, so each check sees only what happened since the previous
  // one.
  static std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
  auto* o = GameObject::Create("A");
  auto* r = o->AddComponent<Recorder>();
  // Awake runs inside AddComponent (the tag is set after, so it records the default).
  EXPECT_EQ(Take(), (V{"r:Awake", "r:OnEnable"}));
  r->tag = "a";
  Step();
  EXPECT_EQ(Take(), (V{"a:Start", "a:Update", "a:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (V{"a:Update", "a:LateUpdate"}));
  Object::Destroy(o);
  EXPECT_TRUE(Take().empty()) << "destroy is deferred to the end of the frame";
  // An object marked for destruction still gets the Update and LateUpdate of its last frame, and
  // is taken down after them.
  Step();
  EXPECT_EQ(Take(), (V{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivation) {
  auto* o = GameObject::Create("A");
  o->SetActive(false);
  auto* r = Add(o, "a");
  Step();
  EXPECT_TRUE(Take().empty());
  // The delayed Awake runs inside SetActive, without a Step(), and happens once: the later
  // activations log no second Awake.
  o->SetActive(true);
  EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (V{"a:Start", "a:Update", "a:LateUpdate"}));
  o->SetActive(false);
  EXPECT_EQ(Take(), (V{"a:OnDisable"}));
  // The object is already inactive here, so disabling the behaviour changes nothing it could be
  // told about and no second OnDisable is logged.
  r->SetEnabled(false);
  o->SetActive(true);
  EXPECT_TRUE(Take().empty()) << "a disabled behaviour stays quiet when its object activates";
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (V{"a:OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  Add(child, "c");
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched by its parent, which is why activating the parent is enough
  // to bring it back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (V{"c:OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (V{"c:OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
  auto* o = GameObject::Create("A");
  auto* a = Add(o, "a");
  bool spawned = false;
  a->onUpdate = [&](Recorder&) {
    // Update runs every frame, so without this guard the second Step() would add another B.
    if (spawned) return;
    spawned = true;
    Add(GameObject::Create("B"), "b");
  };
  Step();
  // B wakes at once, in the middle of A's Update, but takes no part in the rest of this frame, not
  // even LateUpdate. In the next frame b:Start comes before any Update.
  EXPECT_EQ(Take(), (V{"r:Awake", "r:OnEnable", "a:Start", "a:Update", "r:Awake", "r:OnEnable", "a:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (V{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingDuringUpdateIsSafe) {
  auto* a = Add(GameObject::Create("A"), "a");
  auto* bObj = GameObject::Create("B");
  Add(bObj, "b");
  auto* cObj = GameObject::Create("C");
  Add(cObj, "c");
  Step();
  Take();
  // A destroys B at once and C at the end of the frame, and then itself.
  a->onUpdate = [&](Recorder& self) {
    Object::DestroyImmediate(bObj);
    Object::Destroy(cObj);
    Object::Destroy(self.gameObject());
    self.onUpdate = nullptr;
  };
  // The handles are taken while both objects are alive; after the step they compare equal to
  // nullptr, which the raw pointers could not do.
  Ref<GameObject> b(bObj), c(cObj);
  // B is destroyed inside A's Update, so its own Update, due later in the same pass, never runs. C
  // is only marked, and still gets Update and LateUpdate.
  Step();
  // Deferred destroys run in the order they were asked for.
  EXPECT_EQ(Take(), (V{"a:Update", "b:OnDisable", "b:OnDestroy", "c:Update", "a:LateUpdate", "c:LateUpdate",
                       "c:OnDisable", "c:OnDestroy", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(c, nullptr);
}

TEST_F(LifecycleTest, HandlesCompareEqualToNoneAfterDestroy) {
  auto* o = GameObject::Create("A");
  auto* child = GameObject::Create("Child", o->transform());
  auto* r = Add(child, "c");
  Ref<GameObject> ho(o), hc(child);
  Ref<Recorder> hr(r);
  // A handle converted to a base type follows the same component and empties together with the
  // original.
  Ref<Behaviour> hb = hr;
  Ref<Transform> ht(child->transform());
  EXPECT_TRUE(ho && hc && hr && hb && ht);
  // Only the root is destroyed; the child, its component and its transform must go with it.
  Object::Destroy(o);
  EXPECT_TRUE(ho && hr) << "still alive until the end of the frame";
  Step();
  for (bool alive : {static_cast<bool>(ho), static_cast<bool>(hc), static_cast<bool>(hr), static_cast<bool>(hb),
                     static_cast<bool>(ht)})
    EXPECT_FALSE(alive);
  EXPECT_EQ(hr.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto* o = GameObject::Create("A");
  auto* r = Add(o, "a");
  Ref<Recorder> h(r);
  // OnDisable and OnDestroy run before this returns, with no frame needed.
  Object::DestroyImmediate(r);
  EXPECT_EQ(Take(), (V{"r:Awake", "r:OnEnable", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_FALSE(h);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(o->IsDestroyed());
}

TEST_F(LifecycleTest, ComponentDestroyingItselfInAwakeIsGone) {
  auto* o = GameObject::Create("A");
  Recorder* r = nullptr;
  struct SelfDestroy : Behaviour {
    void Awake() override { DestroyImmediate(this); }
  };
  // Awake runs inside AddComponent, so the component is already gone when the call ends. The
  // caller gets nullptr rather than a dangling pointer.
  EXPECT_EQ(o->AddComponent<SelfDestroy>(), nullptr);
  r = Add(o, "kept");
  EXPECT_NE(r, nullptr);
  EXPECT_EQ(o->GetComponent<SelfDestroy>(), nullptr);
}

TEST_F(LifecycleTest, TemplateCopiesAwakeAfterTheyAreBuilt) {
  // Starts at -1 so that an Awake that never ran differs from one that saw no children.
  int childrenSeenInAwake = -1;
  // Hooks are held back until the building function returns. The tag and callback set inside it
  // are therefore in place for Awake, which logs "root" instead of "r" and already counts Body as
  // a child.
  auto* copy = GameObject::Instantiate("Window", [&](GameObject& root) {
    auto* r = root.AddComponent<Recorder>();
    r->tag = "root";
    r->onAwake = [&](Recorder& self) { childrenSeenInAwake = self.transform()->childCount(); };
    GameObject::Create("Body", root.transform());
    EXPECT_TRUE(g_log.empty()) << "nothing wakes while the copy is built";
  });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Window(Clone)");
  EXPECT_EQ(childrenSeenInAwake, 1);
  EXPECT_EQ(Take(), (V{"root:Awake", "root:OnEnable"}));
}

TEST_F(LifecycleTest, LookUpsAreInheritanceAware) {
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root->transform());
  auto* b = GameObject::Create("B", a->transform());
  auto* d = b->AddComponent<Derived>();
  EXPECT_EQ(root->GetComponentInChildren<Base>(), d);
  EXPECT_EQ(b->GetComponentInParent<Derived>(), d);
  EXPECT_EQ(GameObject::FindObjectOfType<Base>(), d);
  // D's object stays active itself but is now inactive in the hierarchy. Searches skip it unless
  // the argument true asks for inactive objects as well.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
  EXPECT_EQ(GameObject::FindObjectOfType<Base>(), nullptr);
  EXPECT_EQ(root->transform()->Find("A/B"), b->transform());
  EXPECT_EQ(b->Path(), "Root/A/B");
  // The filling form gives what the returning one gives, in a vector cleared first.
  auto* e = a->AddComponent<Base>();
  // The vector starts with an entry so that a missing clear would show up as d, e, d instead of e,
  // d.
  std::vector<Base*> found{d};
  root->GetComponentsInChildren<Base>(true, found);
  EXPECT_EQ(found, root->GetComponentsInChildren<Base>(true));
  // A parent's components come before those of its children: e sits on A, d on B below it.
  EXPECT_EQ(found, (std::vector<Base*>{e, d}));
  root->GetComponentsInChildren<Base>(false, found);
  EXPECT_TRUE(found.empty());
  d->GetComponentsInChildren<Base>(false, found);
  EXPECT_TRUE(found.empty()) << "an inactive object's own components are not found either";
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacement) {
  auto* p = GameObject::Create("P");
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  auto* c = GameObject::Create("C");
  c->transform()->SetPosition({12, 4, 0});
  c->transform()->SetParent(p->transform(), true);
  // The world position is kept, so the local one is worked out from the parent: (12 - 10) / 2 = 1
  // and 4 / 2 = 2.
  EXPECT_EQ(c->transform()->position(), Vector3(12, 4, 0));
  EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 2, 0));
  auto* d = GameObject::Create("D");
  d->transform()->SetLocalPosition({1, 1, 1});
  d->transform()->SetParent(p->transform(), false);
  EXPECT_EQ(d->transform()->localPosition(), Vector3(1, 1, 1));
  // With false the local position is kept and the world one moves: 10 + 1 * 2 = 12 on x, and 1 * 2
  // = 2 on y and z.
  EXPECT_EQ(d->transform()->position(), Vector3(12, 2, 2));
  EXPECT_EQ(p->transform()->GetChild(0), c->transform());
  d->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->transform()->GetChild(0), d->transform());
}

TEST_F(LifecycleTest, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  LogCapture log;
  auto* a = Add(GameObject::Create("Thrower"), "a");
  a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Add(GameObject::Create("Other"), "b");
  Step();
  // The message names the hook and the game object, not the component's tag.
  EXPECT_TRUE(log.Contains(LogType::Error, "Exception in Update of 'Thrower': boom"));
  auto entries = Take();
  // B's Update belongs to the same frame as the exception, so one failing behaviour must not end
  // the pass for the others.
  EXPECT_NE(std::find(entries.begin(), entries.end(), "b:Update"), entries.end());
}

TEST_F(LifecycleTest, QuitAndPauseAreBroadcast) {
  struct App : Behaviour {
    // Has no initial value, so it must be set before the first pause or quit is broadcast.
    std::vector<std::string>* out;
    void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
  };
  std::vector<std::string> out;
  GameObject::Create("A")->AddComponent<App>()->out = &out;
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  Engine::Shutdown();
  EXPECT_EQ(out, (V{"pause", "resume", "quit"}));
}

}  // namespace
