#include "games/orvinet/collectible_generator.h"

namespace ca::zepho::orvinet {

void CollectibleGenerator::Initialize() { ++_initialized; }

}  // namespace ca::zepho::orvinet
