/*
 * Chains the first-step window to its neighbours: the loading window's callback opens the lab
 * window through a weak reference.
 */
#include "scan/ar/lab_first_step.h"

#include "framework/ui/ui.h"

namespace ca::zepho {

void LabFirstStep::FirstStepDone() {
  engine::Ref<LabFirstStep> self(this);
  ui::UI::Open(_loadingRef, {}, [self] {
    if (auto* s = self.get()) s->OpenLabWindow();
  });
}

void LabFirstStep::OpenLabWindow() { ui::UI::Open(_labWindow); }

void LabFirstStep::BackToDino() { ui::UI::Open(_emberfallDinoWindow); }

}  // namespace ca::zepho
