#include "platform/content/addressables.h"

#include <cctype>
#include <map>
#include <set>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine::content {
namespace {

struct Template {
  std::string name;
  TemplateBuilder build;
  int latency = 0;
  bool fail = false;
};

struct Pending {
  std::string key;
  Ref<Transform> parent;
  bool hasParent = false;
  int framesLeft = 0;
  AsyncOperationHandle<GameObject*> handle;
};

struct State {
  std::map<std::string, Template> templates;
  std::vector<Pending> pending;
  std::set<std::uint64_t> instances;
  bool hooked = false;
};

void Tick();

State& S() {
  static State s;
  if (!s.hooked) {
    s.hooked = true;
    Engine::onInputStep().Add([] { Tick(); });
    Engine::onReset().Add([] { Addressables::ResetForTests(); });
  }
  return s;
}

void Finish(Pending& p) {
  auto& s = S();
  auto it = s.templates.find(p.key);
  if (it == s.templates.end() || it->second.fail) {
    p.handle.Fail("Instantiating '" + p.key + "' failed: no such content");
    return;
  }
  if (p.hasParent && !p.parent) {
    p.handle.Fail("Instantiating '" + p.key + "' failed: its parent was destroyed");
    return;
  }
  try {
    GameObject* o = GameObject::Instantiate(it->second.name, it->second.build, p.parent.get());
    if (!o) {
      p.handle.Fail("Instantiating '" + p.key + "' failed");
      return;
    }
    s.instances.insert(o->GetInstanceID());
    p.handle.Succeed(o);
  } catch (const std::exception& e) {
    p.handle.Fail("Instantiating '" + p.key + "' failed: " + e.what());
  }
}

void Tick() {
  auto& s = S();
  if (s.pending.empty()) return;
  auto batch = std::move(s.pending);
  s.pending.clear();
  std::vector<Pending> later;
  for (auto& p : batch) {
    if (p.framesLeft > 0) {
      --p.framesLeft;
      later.push_back(std::move(p));
      continue;
    }
    Finish(p);
  }
  for (auto& p : later) s.pending.push_back(std::move(p));
}

}  // namespace

void Addressables::RegisterTemplate(const std::string& key, const std::string& name, TemplateBuilder build,
                                    int latencyFrames) {
  S().templates[key] = Template{name, std::move(build), latencyFrames, false};
}

bool Addressables::HasTemplate(const std::string& key) { return S().templates.count(key) > 0; }

void Addressables::SetTemplateFailure(const std::string& key, bool fail) {
  if (auto it = S().templates.find(key); it != S().templates.end()) it->second.fail = fail;
}

void Addressables::SetTemplateLatency(const std::string& key, int frames) {
  if (auto it = S().templates.find(key); it != S().templates.end()) it->second.latency = frames;
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
  auto handle = AsyncOperationHandle<GameObject*>::Make();
  auto& s = S();
  int latency = 0;
  if (auto it = s.templates.find(key); it != s.templates.end()) latency = it->second.latency;
  s.pending.push_back(Pending{key, Ref<Transform>(parent), parent != nullptr, latency, handle});
  return handle;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  if (!instance || instance->IsDestroyed()) return false;
  auto& s = S();
  if (s.instances.erase(instance->GetInstanceID()) == 0) return false;
  Object::Destroy(instance);
  return true;
}

void Addressables::ResetForTests() {
  auto& s = S();
  s.templates.clear();
  s.pending.clear();
  s.instances.clear();
}

bool AssetReference::RuntimeKeyIsValid() const {
  if (_guid.size() != 32) return false;
  for (char c : _guid)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace engine::content
