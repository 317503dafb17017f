#include "scan/paddock/paddock_sample_content.h"

#include <memory>
#include <string>

#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/ui/animator.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_initializer.h"

namespace ca::zepho {
namespace {

constexpr const char* kScenePrefix = "scene:";
constexpr const char* kModelPrefix = "model:";

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void BuildModel(engine::GameObject& root) {
  root.AddComponent<DinosaurPrefab>();
  auto* body = engine::GameObject::Create("Body", root.transform());
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  for (const char* clip : PaddockSampleContent::ModelClips()) {
    if (controller->FindState(clip)) controller->animationClips.push_back(engine::ui::AnimationClip{clip, 1.f});
    else controller->AddState(clip, 1.f, true);
  }
  body->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
}

}  // namespace

const std::vector<const char*>& PaddockSampleContent::ModelClips() {
  static const std::vector<const char*> clips = {"Idle", "Walk", "Roar", "Idle"};
  return clips;
}

int PaddockSampleContent::Register(const nlohmann::json& contentCatalog) {
  int registered = 0;
  if (!contentCatalog.is_object() || !contentCatalog.contains("addresses")) return 0;
  for (const auto& address : contentCatalog["addresses"]) {
    if (!address.is_object()) continue;
    std::string key = address.value("key", "");
    std::string guid = address.value("guid", "");
    std::string type = address.value("type", "");
    if (guid.empty()) continue;
    if (type == "Scene" && StartsWith(key, kScenePrefix)) {
      std::string sceneName = key.substr(std::char_traits<char>::length(kScenePrefix));
      engine::content::Addressables::RegisterScene(guid, sceneName, [sceneName](engine::Scene&) {
        engine::GameObject::Create(sceneName + "Root")->AddComponent<EmberfallPaddockInit>();
      });
      ++registered;
    } else if (type == "GameObject" && StartsWith(key, kModelPrefix)) {
      engine::content::Addressables::RegisterTemplate(guid, key.substr(std::char_traits<char>::length(kModelPrefix)),
                                                      BuildModel);
      ++registered;
    }
  }
  return registered;
}

}  // namespace ca::zepho
