#pragma once
// Scenes: named builder functions that fill a fresh scene with objects.
//
// A single-mode load destroys every object of the loaded scenes except those marked
// with DontDestroyOnLoad, then builds the new scene; an additive load builds it beside
// the others. Loads requested during a frame are carried out at the end of that frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/async_operation.h"
#include "platform/engine/event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
 public:
  const std::string& name() const { return _name; }
  bool isLoaded() const { return _loaded; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return _roots; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int handle() const { return _handle; }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  friend struct SceneFriend;
  std::string _name;
  bool _loaded = false;
  int _handle = 0;
  std::vector<std::shared_ptr<GameObject>> _roots;
};

// Engine-internal access to a scene's root list.
struct SceneFriend {
  static void Init(Scene* s, const std::string& name, int handle) {
    s->_name = name;
    s->_handle = handle;
    s->_loaded = true;
  }
  static void MarkUnloaded(Scene* s) { s->_loaded = false; }
  static std::vector<std::shared_ptr<GameObject>>& Roots(Scene* s) { return s->_roots; }
};

// A scene load in progress. Progress stops at 0.9 while activation is held back.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool allowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool v) { _allowSceneActivation = v; }
  const std::string& sceneName() const { return _sceneName; }
  LoadSceneMode mode() const { return _mode; }

 private:
  friend class SceneManager;
  std::string _sceneName;
  LoadSceneMode _mode = LoadSceneMode::Single;
  bool _allowSceneActivation = true;
  int _framesLeft = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  // Loads at the end of the current frame (at once when no frame is running).
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads over a few frames; the scene is built once the load is done and activation
  // is allowed. An unknown name fails the operation at once (logged).
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                           LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static std::vector<Scene*> LoadedScenes();  // the persistent scene last
  static int sceneCount();
  // Frames an asynchronous load takes before it is ready to activate (default 2).
  static void SetAsyncLoadFrames(int frames);

  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();

  static void DontDestroyOnLoad(GameObject* o);
  static Scene* PersistentScene();

 private:
  friend class Engine;
  friend class GameObject;
  static void RunPendingLoads();
  static void PollAsyncLoads();
  static void DoLoad(const std::string& name, LoadSceneMode mode);
  static void Reset();
};

void DontDestroyOnLoad(GameObject* o);

}  // namespace engine
