#include "scan/paddock/paddock_initializer.h"

#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

void PaddockInitializer::Init(DinosaurPrefab* dino) {
  _model = dino;
  ++_inits;
}

void PaddockInitializer::Start() { StartCoroutine(WaitForModel()); }

engine::Routine PaddockInitializer::WaitForModel() {
  while (!_model) {
    if (auto* model = engine::GameObject::FindObjectOfType<DinosaurPrefab>()) {
      Init(model);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void EmberfallPaddockInit::Init(DinosaurPrefab* dino) {
  if (fromScan) {
    ++_reveals;
    fromScan = false;
  }
  PaddockInitializer::Init(dino);
}

}  // namespace ca::zepho
