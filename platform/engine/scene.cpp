#include "platform/engine/scene.h"

#include <algorithm>
#include <map>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace engine {
namespace {

struct PendingLoad {
  std::string name;
  LoadSceneMode mode;
};

struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes, in load order
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::vector<PendingLoad> pending;
  std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads;
  int nextHandle = 1;
  int asyncFrames = 2;
  Event<Scene*, LoadSceneMode> loaded;
  Event<Scene*> unloaded;
};

SceneState& S() {
  static SceneState s;
  return s;
}

Scene* NewScene() {
  auto sc = std::make_unique<Scene>();
  Scene* raw = sc.get();
  S().scenes.push_back(std::move(sc));
  return raw;
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : _roots)
    if (!r->IsDestroyed()) out.push_back(r.get());
  return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  if (Engine::InFrame()) {
    S().pending.push_back({name, mode});
  } else {
    DoLoad(name, mode);
  }
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->_sceneName = name;
  op->_mode = mode;
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    op->Finish(true);
    return op;
  }
  op->_framesLeft = std::max(1, S().asyncFrames);
  S().asyncLoads.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  auto& scenes = S().scenes;
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s->name() == name; });
  if (it == scenes.end() || scenes.size() == 1) {
    Debug::LogError("Unloading the scene '" + name + "' is not possible");
    op->Finish(true);
    return op;
  }
  Scene* sc = it->get();
  auto roots = SceneFriend::Roots(sc);
  for (auto& r : roots) Object::DestroyImmediate(r.get());
  SceneFriend::MarkUnloaded(sc);
  S().unloaded.Invoke(sc);
  std::unique_ptr<Scene> hold = std::move(*it);
  scenes.erase(it);
  if (S().active == sc) S().active = scenes.front().get();
  op->Finish();
  return op;
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
  auto& st = S();
  Builder builder = st.builders[name];
  if (mode == LoadSceneMode::Single) {
    auto old = std::move(st.scenes);
    st.scenes.clear();
    st.active = nullptr;
    for (auto& sc : old) {
      auto roots = SceneFriend::Roots(sc.get());
      for (auto& r : roots) Object::DestroyImmediate(r.get());
      SceneFriend::MarkUnloaded(sc.get());
      st.unloaded.Invoke(sc.get());
    }
  }
  Scene* sc = NewScene();
  SceneFriend::Init(sc, name, st.nextHandle++);
  Scene* previousActive = st.active;
  st.active = sc;  // objects the builder creates go into the new scene
  try {
    if (builder) builder(*sc);
  } catch (const std::exception& e) {
    Debug::LogError("Exception while building scene '" + name + "': " + e.what());
  }
  if (mode == LoadSceneMode::Additive && previousActive) st.active = previousActive;
  st.loaded.Invoke(sc, mode);
}

void SceneManager::PollAsyncLoads() {
  auto& st = S();
  if (st.asyncLoads.empty()) return;
  auto ops = st.asyncLoads;
  for (auto& op : ops) {
    if (op->_framesLeft > 0) {
      --op->_framesLeft;
      int total = std::max(1, st.asyncFrames);
      op->SetProgress(0.9f * static_cast<float>(total - op->_framesLeft) / static_cast<float>(total));
    }
    if (op->_framesLeft == 0 && op->_allowSceneActivation) {
      std::erase(st.asyncLoads, op);
      DoLoad(op->_sceneName, op->_mode);
      op->Finish();
    } else if (op->_framesLeft == 0) {
      // Held back: later loads wait behind this one, as the engine activates in order.
      break;
    }
  }
}

void SceneManager::RunPendingLoads() {
  auto pending = std::move(S().pending);
  S().pending.clear();
  for (auto& p : pending) DoLoad(p.name, p.mode);
}

Scene* SceneManager::GetActiveScene() {
  auto& st = S();
  if (!st.active) {
    if (st.scenes.empty()) {
      Scene* sc = NewScene();
      SceneFriend::Init(sc, "Untitled", st.nextHandle++);
    }
    st.active = st.scenes.front().get();
  }
  return st.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  for (auto& s : S().scenes) {
    if (s.get() == scene) {
      S().active = scene;
      return true;
    }
  }
  return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : S().scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : S().scenes) out.push_back(s.get());
  if (S().persistent) out.push_back(S().persistent.get());
  return out;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }
void SceneManager::SetAsyncLoadFrames(int frames) { S().asyncFrames = std::max(1, frames); }
Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return S().unloaded; }

Scene* SceneManager::PersistentScene() {
  auto& st = S();
  if (!st.persistent) {
    st.persistent = std::make_unique<Scene>();
    SceneFriend::Init(st.persistent.get(), "DontDestroyOnLoad", st.nextHandle++);
  }
  return st.persistent.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* o) {
  if (!o || o->IsDestroyed()) return;
  GameObject* root = o;
  while (root->parentObject()) root = root->parentObject();
  Scene* target = PersistentScene();
  Scene* from = root->scene();
  if (from == target) return;
  auto& fromRoots = SceneFriend::Roots(from);
  auto it = std::find_if(fromRoots.begin(), fromRoots.end(), [root](auto& p) { return p.get() == root; });
  if (it == fromRoots.end()) return;
  auto keep = *it;
  fromRoots.erase(it);
  SceneFriend::Roots(target).push_back(keep);
  root->_scene = target;
}

void DontDestroyOnLoad(GameObject* o) { SceneManager::DontDestroyOnLoad(o); }

void SceneManager::Reset() {
  auto& st = S();
  st.pending.clear();
  st.asyncLoads.clear();
  std::vector<std::unique_ptr<Scene>> all = std::move(st.scenes);
  st.scenes.clear();
  if (st.persistent) all.push_back(std::move(st.persistent));
  st.active = nullptr;
  for (auto& sc : all) {
    auto roots = SceneFriend::Roots(sc.get());
    for (auto& r : roots) Object::DestroyImmediate(r.get());
  }
  all.clear();
  st.builders.clear();
  st.loaded.Clear();
  st.unloaded.Clear();
  st.nextHandle = 1;
  st.asyncFrames = 2;
}

}  // namespace engine
