#pragma once
// The authored audio configuration: sound groups (with their variations' lengths and bus),
// playlists (with their clips' lengths), the cross-fade time, and the playlist controllers
// the app keeps for the whole run.
//
//   {"crossFadeTime": 1.0,
//    "soundGroups": [{"name": "General", "bus": "", "variations": [0.2, 0.25]}],
//    "playlists": [{"name": "Theme", "clips": [{"name": "MenuTheme", "length": 95.0}]}],
//    "playlistControllers": [{"name": "Theme", "playlist": "Theme"}]}
#include <nlohmann/json.hpp>
#include <vector>

namespace engine::audio {

class PlaylistController;

class AudioConfigurationFile {
 public:
  // Creates the groups and playlists of `doc` in the audio manager. Throws
  // std::invalid_argument (naming the entry) on a malformed document; nothing is created then.
  static void Apply(const nlohmann::json& doc);
  // Creates one object per listed controller (named after it, kept across scene loads),
  // holding its playlist without playing it.
  static std::vector<PlaylistController*> CreatePlaylistControllers(const nlohmann::json& doc);
};

}  // namespace engine::audio
