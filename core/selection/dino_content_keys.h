#pragma once
// What the download flow fetches before a dinosaur can be shown: its model and, for a
// dinosaur of the current lines, its paddock's scene, in that order.
#include <vector>

#include "platform/content/addressables.h"

namespace ca::zepho {

class DinosaurBase;

std::vector<engine::content::AssetReference> DinoContentKeys(const DinosaurBase& dino);

}  // namespace ca::zepho
