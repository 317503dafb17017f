#pragma once
// The video player window's template, built in code and registered as addressable content
// under the address the menu shell's Video button opens (screens::VIDEO_PLAYER_PANEL, by
// its address and its GUID). The app calls RegisterVideoTemplates at start, after the
// screens' templates (and again after an engine reset).
//
// Object names inside the template, for tests and the app host to tap and read:
//   "Small/Holder/Display" (the video surface; moves to "Fullscreen" in full screen)
//   "Small/Holder/Display/Touch", ".../Controls/Play", ".../Controls/Time", ".../Controls/TimeText",
//   ".../Skip/Previous", ".../Skip/Next", ".../FullScreen"
//   "Infos/Title", "Infos/Date", "Infos/DescriptionButton", "Infos/Description/Viewport/Content/Text"
//   "Playlist/Viewport/Content" (the rows, "Row(Clone)", each with "Title", "Date", "Picture")
//   "End/Caption", "End/Next", "End/Replay", "End/PlayNext"
// Its terms are listed in VideoTerms.
#include "platform/engine/object.h"

namespace ca::zepho {

struct VideoTerms {
  static constexpr const char* TODAY = "Video/Date/Today";
  static constexpr const char* YESTERDAY = "Video/Date/Yesterday";
  static constexpr const char* DAYS_AGO = "Video/Date/DaysAgo";
  static constexpr const char* A_WEEK_AGO = "Video/Date/AWeekAgo";
  static constexpr const char* WEEKS_AGO = "Video/Date/WeeksAgo";
  static constexpr const char* A_MONTH_AGO = "Video/Date/AMonthAgo";
  static constexpr const char* MONTHS_AGO = "Video/Date/MonthsAgo";
  static constexpr const char* MORE_THAN_A_YEAR = "Video/Date/MoreThanAYear";
  static constexpr const char* REPLAY = "Video/End/Replay";  // with {Time}
  static constexpr const char* PLAY_NEXT = "Video/End/PlayNext";
  static constexpr const char* MOBILE_DATA_TITLE = "Video/MobileData/Title";
  static constexpr const char* MOBILE_DATA_TEXT = "Video/MobileData/Text";
  static constexpr const char* MOBILE_DATA_ACCEPT = "Video/MobileData/Accept";
  static constexpr const char* NO_INTERNET_TITLE = "Video/NoInternet/Title";
  static constexpr const char* NO_INTERNET_TEXT = "Video/NoInternet/Text";
  static constexpr const char* NO_INTERNET_RETRY = "Video/NoInternet/Retry";
  static constexpr const char* NO_INTERNET_LAST_TEXT = "Video/NoInternet/LastText";
};

void RegisterVideoTemplates();
// Builds the player window into `root` (what the registered template does).
void BuildVideoPlayerPanel(engine::GameObject& root);

}  // namespace ca::zepho
