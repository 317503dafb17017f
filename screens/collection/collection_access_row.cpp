/*
 * Puts the row into its open-only state once, at start; references left empty in the template are
 * skipped.
 */
#include "screens/collection/collection_access_row.h"

namespace ca::zepho {

void CollectionAccessRow::Start() {
  if (auto* b = _openButton.get()) b->gameObject()->SetActive(true);
  if (auto* b = _downloadButton.get()) b->gameObject()->SetActive(false);
  for (const auto& c : _disableOnNoDownload)
    if (auto* component = c.get()) component->SetEnabled(false);
}

}  // namespace ca::zepho
