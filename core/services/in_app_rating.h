#pragma once
// Asks the store for an in-app review on the fourth, fifth and sixth counted starts of the
// component's scene, at most once per run. The counter "RatingKeyCount" persists across runs;
// whether the store really shows its dialog is the store's decision.
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class InAppRating : public engine::Behaviour {
 public:
  static inline const std::string RATING_KEY_COUNT = "RatingKeyCount";
  static constexpr int START_RATING_WINDOW_PROMPT = 3;
  static constexpr int END_RATING_WINDOW_PROMPT = 6;
  static inline const std::string ENVIRONMENT_FILE = "kuvo-app-environment";

  // The review decision has been taken in this run.
  static bool _alreadyPrompt();

  void Start() override;
  // Asks for a review now (bound to a button).
  void RateMe();

 private:
  engine::Routine ReviewRoutine();
};

}  // namespace ca::zepho
