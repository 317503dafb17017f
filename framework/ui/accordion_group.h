#pragma once
// A group of accordions of which at most one is open: the first that starts opened, in
// list order; opening one closes the others.
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho::ui {

class Accordion;

class AccordionGroup : public engine::Behaviour {
 public:
  void Awake() override;
  void Set(Accordion* accordion);

  std::vector<Accordion*> _Accordions() const;
  Accordion* _OpenAccordion() const;
  void SetAccordions(const std::vector<Accordion*>& accordions);

 private:
  std::vector<engine::Ref<Accordion>> _accordions;
  engine::Ref<Accordion> _openAccordion;
};

}  // namespace ca::zepho::ui
