#pragma once
// Marks the root of a composite object, so that picking any of its parts in an editor picks
// the root. It has no behaviour at run time.
#include "platform/engine/object.h"

namespace ca::zepho {

class SelectionBasePrefab : public engine::Behaviour {};

}  // namespace ca::zepho
