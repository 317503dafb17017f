#pragma once
// Replaces the app's translated texts with the CMS channel file "kuvo-localization", a
// table of terms and translations (the localisation package's layout, "," separated).
//
// Each run lives on an object of its own, "LocalizationUpdater", that survives scene loads:
// it checks that a release of the channel was received (its release record exists), waits
// one frame at a time while another party holds the file, imports it into the first
// language source (replacing that source's terms) and destroys itself.
#include <filesystem>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class LocalizationUpdater : public engine::Behaviour {
 public:
  static inline const std::string FILENAME = "kuvo-localization";

  // Starts a run (returns at once); nothing when the start-up skips the CMS.
  static void UpdateLocalization(bool editorSkipCMS);
  // Imports one file; a missing file does nothing, a failure is logged as an error.
  static void UpdateFromCSV(const std::filesystem::path& path);

 private:
  engine::Routine UpdateRoutine();
};

}  // namespace ca::zepho
