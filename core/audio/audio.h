#pragma once
// The app's audio facade over the audio manager: sound groups by name, one music theme on
// the playlist controller named "Theme" (and which theme that is), scene music that ends
// when the next theme starts, and the user's two switches, stored in the preferences.
#include <functional>
#include <string>

namespace ca::zepho {

class Audio {
 public:
  static inline const std::string PLAYLIST_MAIN = "Theme";
  static inline const std::string THEME = "Theme";
  static inline const std::string THEME_MENU = "MenuTheme";
  static inline const std::string THEME_HOME = "HomeTheme";
  static inline const std::string GENERAL_BUTTON = "General";
  static inline const std::string SOUNDS_ENABLED = "soundsEnabled";
  static inline const std::string PLAYLIST_ENABLED = "playlistEnabled";

  // Music is on.
  static inline bool _playlistEnabled = true;
  // Sound effects are on.
  static inline bool _soundsEnabled = true;

  static void PlayGeneralBtn();
  // Plays the group once; `callback` runs when the variation that started finishes.
  static void PlaySound(const std::string& soundName, std::function<void()> callback = {});
  static void PlayMenuTheme();
  // Starts a theme on the "Theme" controller (nothing when it already plays `soundName`).
  // Unless `skipSaveAndCallback`, it becomes the remembered theme, the previous scene
  // music's end action runs, and `callback` becomes the new end action.
  static void PlayTheme(const std::string& playlistName, const std::string& soundName, bool skipSaveAndCallback,
                        std::function<void()> callback);
  static void ReplayPlaylist();
  // Ends the scene music (its end action) without starting another theme.
  static void StopPlaylist();
  static void FadePlaylist(float volume);
  // Fades out every playlist but the theme.
  static void HeaderHUD();
  static void StopSound(const std::string& sound);
  static bool IsSoundPlaying(const std::string& sound);
  static void ToggleMixer(bool overrideSave);
  static void TogglePlaylist();
  // Restores the switches at start-up.
  static void SetAudio();
  static void ToggleBus(const std::string& busName, bool pause);

  static const std::string& _currentPlaylist() { return _currentPlaylistName; }
  static const std::string& _currentThemeSound() { return _currentThemeSoundName; }
  static bool HasCallback() { return static_cast<bool>(_callback); }
  static void ResetForTests();

 private:
  static inline std::string _currentPlaylistName = "Theme";
  static inline std::string _currentThemeSoundName = "HomeTheme";
  static inline std::function<void()> _callback;
};

}  // namespace ca::zepho
