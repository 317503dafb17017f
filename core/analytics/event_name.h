/*
 * Holds the fixed texts of analytics records as compile-time string constants, grouped by their
 * role in a record: key, value, event name or game name.
 */
#pragma once
// The vocabulary the analytics service receives, letter for letter: parameter keys,
// parameter values, event names and game names.
namespace ca::zepho {

// The members are pointers to characters, so comparing one with == against another char pointer
// compares addresses; compare the contents instead, for example through std::string. As static
// constexpr members they need no definition in a .cpp file.
struct EventName {
  // Parameter keys.
  static constexpr const char* DINO_NAME = "dino_name";
  static constexpr const char* VUMARK_ID = "vumark_id";
  static constexpr const char* STATUS = "status";
  static constexpr const char* TIME_SPENT = "time_spent";
  static constexpr const char* VIDEO_ID = "video_id";
  static constexpr const char* ID = "id";
  static constexpr const char* VIDEO_NAME = "video_name";
  // The text carries a prefix that the constant's name lacks, so search for "total_video_length"
  // when matching received records.
  static constexpr const char* VIDEO_LENGTH = "total_video_length";
  static constexpr const char* EVENT_INFO = "event_info";
  static constexpr const char* OWNERSHIP = "ownership";
  static constexpr const char* DETAIL = "detail";
  static constexpr const char* DETAIL_JSON = "detail_json";
  static constexpr const char* TROPHY = "trophy";
  static constexpr const char* BADGE = "badge";
  static constexpr const char* LOCATION_FROM = "location_from";
  static constexpr const char* LOCATION_TO = "location_to";
  // The two feature keys form a from/to pair, like the two location keys above; FEATURE further
  // down is an event name and not a key.
  static constexpr const char* FEATURE_FROM = "feature_from";
  static constexpr const char* FEATURE_TO = "feature_to";
  static constexpr const char* SKU = "sku";
  static constexpr const char* CURRENCY = "currency";
  static constexpr const char* DISTANCE = "distance";

  // Parameter values.
  static constexpr const char* LOCKED = "locked";
  static constexpr const char* DOTW = "weekly";
  // Capitalised, unlike LOCKED, so a case-sensitive match on "unlocked" does not find it.
  static constexpr const char* UNLOCKED = "Unlocked";
  static constexpr const char* ALREADY_OWNED = "already_owned";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* QUIT = "quit";
  static constexpr const char* ADDED = "added";
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* GAME_OVER = "game_over";
  static constexpr const char* MANUALLY_REMOVED = "manually_removed";
  static constexpr const char* SCANNED = "scanned";
  static constexpr const char* RESTART = "restart";
  static constexpr const char* NEW = "new";
  static constexpr const char* CHANGE_DINO = "change_dino";

  // Event names.
  static constexpr const char* NAVIGATION = "navigation";
  static constexpr const char* SCAN = "scan";
  static constexpr const char* WISHLIST = "wishlist";
  static constexpr const char* PICTURE = "picture";
  static constexpr const char* VIDEO_START = "video_start";
  static constexpr const char* VIDEO_END = "video_end";
  static constexpr const char* GAME_START = "game_start";
  static constexpr const char* GAME_END = "game_end";
  static constexpr const char* RECORDING = "recording";
  static constexpr const char* FEATURE = "feature";
  static constexpr const char* CAGE_DETAIL = "cages_detail";

  // Game names (values of "event_info").
  static constexpr const char* ORVINET_GAME = "orvinet_game";
  // The texts of the game names do not follow from the constants' names: this one is sent as
  // "recues_game" and RUNNER_GAME as "dash_n_dodge". Renaming a constant is harmless to the
  // records, while editing its text changes what is received.
  static constexpr const char* NURTURING_GAME = "recues_game";
  static constexpr const char* RUNNER_GAME = "dash_n_dodge";
  static constexpr const char* SOUNDSCAPE = "soundscape";

  // The SDK's own events and the record's first member.
  static constexpr const char* NEW_INSTALL = "new_install";
  static constexpr const char* SESSION_START = "session_start";
  static constexpr const char* SESSION_END = "session_end";
  // This one is a key, although it stands among event names: the name of the event is stored under
  // it.
  static constexpr const char* EVENT_NAME = "event_name";
};

}  // namespace ca::zepho
