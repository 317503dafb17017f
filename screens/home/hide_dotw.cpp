/*
 * Applies the base class's fade decisions to one canvas group; Fade changes only the alpha, while
 * Hide and Show also switch interaction.
 */
#include "screens/home/hide_dotw.h"

namespace ca::zepho {

void HideDOTW::Fade(float dot) {
  if (auto* group = _canvasGroup()) group->SetAlpha(FadeAlpha(dot));
}

void HideDOTW::Hide() {
  if (auto* group = _canvasGroup()) {
    group->SetAlpha(0);
    group->SetInteractable(false);
  }
}

void HideDOTW::Show() {
  if (auto* group = _canvasGroup()) {
    group->SetAlpha(1);
    group->SetInteractable(true);
  }
}

}  // namespace ca::zepho
