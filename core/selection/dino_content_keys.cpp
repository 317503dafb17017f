/*
 * Lists a dinosaur's model, then its paddock's scene, which is left out when the dinosaur is no
 * DinosaurUpdated or its paddock is null.
 */
#include "core/selection/dino_content_keys.h"

#include "core/catalogue/dinosaur.h"

namespace ca::zepho {

std::vector<engine::content::AssetReference> DinoContentKeys(const DinosaurBase& dino) {
  std::vector<engine::content::AssetReference> keys{dino._prefabRef};
  if (auto* updated = dynamic_cast<const DinosaurUpdated*>(&dino)) {
    if (const Paddock* paddock = updated->_paddock2.get()) keys.push_back(paddock->GetScene());
  }
  return keys;
}

}  // namespace ca::zepho
