/*
 * Keeps the panels of a group in step. Awake links each accordion to the group and lets only the
 * first one flagged keep its opened start; later, a toggled accordion calls Set, which closes the
 * rest.
 */
#include "framework/ui/accordion_group.h"

#include <algorithm>

#include "framework/ui/accordion.h"

namespace ca::zepho::ui {

void AccordionGroup::Awake() {
  // Children are searched only when no list was given through SetAccordions.
  if (_accordions.empty())
    for (auto* a : GetComponentsInChildren<Accordion>()) _accordions.emplace_back(a);
  for (auto& ref : _accordions) {
    Accordion* a = ref.get();
    if (!a) continue;
    a->SetGroup(this);
    if (!a->_StartOpened()) continue;
    if (!_openAccordion) _openAccordion = a;
    else a->SetStartOpened(false);
  }
}

void AccordionGroup::Set(Accordion* accordion) {
  // An accordion not yet listed is added, so later calls close it too.
  if (std::none_of(_accordions.begin(), _accordions.end(), [accordion](auto& r) { return r.get() == accordion; }))
    _accordions.emplace_back(accordion);
  _openAccordion = accordion;
  for (auto& ref : _accordions)
    if (Accordion* a = ref.get(); a && a != accordion) a->Close();
}

std::vector<Accordion*> AccordionGroup::_Accordions() const {
  std::vector<Accordion*> out;
  // Leaves out references whose accordion is gone.
  for (auto& r : _accordions)
    if (r) out.push_back(r.get());
  return out;
}

Accordion* AccordionGroup::_OpenAccordion() const { return _openAccordion.get(); }

void AccordionGroup::SetAccordions(const std::vector<Accordion*>& accordions) {
  _accordions.clear();
  for (auto* a : accordions) _accordions.emplace_back(a);
}

}  // namespace ca::zepho::ui
