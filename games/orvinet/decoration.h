#pragma once
// A prop without effect.
#include "games/orvinet/orvinet_props.h"

namespace ca::zepho::orvinet {

class Decoration : public OrvinetProps {
 public:
  // The visible object.
  engine::Ref<engine::GameObject> _obj;

  void Activate() override;
  void Remove() override;
};

}  // namespace ca::zepho::orvinet
