#pragma once
// Makes sure a scene opened on its own (in the editor, or a test) can be tapped: when no
// event system is current at its start, one with the standard input module is added here.
#include "platform/engine/object.h"

namespace ca::zepho {

class AddEventSystemIfNull : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace ca::zepho
