/*
 * Counts at most one start per run in the stored preferences and launches the store's review flow
 * when the count falls inside the prompt window. RateMe goes straight to the same routine, past
 * both the count and the per-run flag.
 */
#include "core/services/in_app_rating.h"

#include "platform/engine/engine.h"
#include "platform/engine/prefs.h"
#include "platform/store/review_service.h"

namespace ca::zepho {

using engine::operator co_await;

namespace {
bool& AlreadyPrompt() {
  static bool prompted = false;
  static const bool hooked = (engine::Engine::onReset().Add([] { prompted = false; }), true);
  (void)hooked;
  return prompted;
}
}  // namespace

bool InAppRating::_alreadyPrompt() { return AlreadyPrompt(); }

void InAppRating::Start() {
  if (AlreadyPrompt()) return;
  AlreadyPrompt() = true;
  // The first counted start only stores 1 and can never prompt.
  if (!engine::PlayerPrefs::HasKey(RATING_KEY_COUNT)) {
    engine::PlayerPrefs::SetInt(RATING_KEY_COUNT, 1);
    return;
  }
  int count = engine::PlayerPrefs::GetInt(RATING_KEY_COUNT, 0) + 1;
  engine::PlayerPrefs::SetInt(RATING_KEY_COUNT, count);
  // Both bounds work on the new count: a stored 3 becomes 4 and prompts, a stored 6 becomes 7 and
  // does not.
  if (count > START_RATING_WINDOW_PROMPT && count < END_RATING_WINDOW_PROMPT + 1) StartCoroutine(ReviewRoutine());
}

void InAppRating::RateMe() { StartCoroutine(ReviewRoutine()); }

engine::Routine InAppRating::ReviewRoutine() {
  // Lives in the coroutine's frame, so it lasts across both waits.
  engine::store::ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  co_await request;
  // The store reports no reason worth showing: a failed step simply ends the review.
  if (request->error() != engine::store::ReviewErrorCode::NoError) co_return;
  auto launch = manager.LaunchReviewFlow(request->info());
  co_await launch;
}

}  // namespace ca::zepho
