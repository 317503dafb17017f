#pragma once
// The Android status and navigation bars: window flags, system-UI visibility flags, bar
// colours and light or dark bar content.
//
// The setters only change the configuration; ApplySettings hands it to the current
// activity's window, every call posted to the Android UI thread in order (the caller does
// not wait). Starts on first use by taking the activity's window; a failing bridge is
// passed on to the caller, and the next use tries again.
#include <cstdint>
#include <functional>

#include "platform/device/android.h"

namespace ca::zepho::mobile {

class AndroidChromeTemplate;

class AndroidChrome {
 public:
  // Android window flags.
  enum class WindowFlag : std::int32_t {
    None = -1,  // no flags to apply
    HideStatusBar = 1024,
    ShowStatusBar = 2048,
    TranslucentStatusBar = 67108864,
    TranslucentNavBar = 134217728,
    Transparent = 512,
  };

  // Android system-UI visibility flags.
  enum class ViewSystemFlags : std::int32_t {
    None = -1,  // no flags to apply
    HideNavBar = 6,
    RemoveNavLayout = 512,
    Dimmed = 1,
    Immersive = 2048,
    ImmersiveSticky = 4096,
    ViewStable = 256,
    OverContent = 1792,
  };

  // Light asks for dark icons on a light bar.
  enum class ContentColor : std::int32_t { Default = 0, Light = 1 };

  static constexpr std::uint32_t DEFAULT_BACKGROUND_COLOR = 0xFF000000u;
  static constexpr std::int32_t WINDOW_FLAG_LAYOUT_IN_SCREEN = 256;
  static constexpr std::int32_t WINDOW_FLAG_LAYOUT_NO_LIMITS = 512;
  static constexpr std::int32_t WINDOW_FLAG_FULLSCREEN = 1024;
  static constexpr std::int32_t WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 2048;
  static constexpr std::int32_t WINDOW_FLAG_TRANSLUCENT_STATUS = 67108864;
  static constexpr std::int32_t WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 134217728;
  static constexpr std::int32_t WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = INT32_MIN;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_VISIBLE = 0;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_FULLSCREEN = 4;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_LIGHT_NAVIGATION_BAR = 16;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE = 2048;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
  static constexpr std::int32_t VIEW_SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;
  static constexpr const char* METHOD_SET_FLAGS = "setFlags";

  // Takes the whole configuration from a template and applies it.
  static void LoadTemplate(const AndroidChromeTemplate& chromeTemplate);

  static void SetWindowFlags(WindowFlag state);
  static void AddWindowFlags(WindowFlag state);
  static void RemoveWindowFlags(WindowFlag state);
  static void SetViewFlags(ViewSystemFlags view);
  static void AddViewFlags(ViewSystemFlags view);
  static void RemoveViewFlags(ViewSystemFlags view);
  static void SetStatusContentColor(ContentColor color);
  static void SetNavigationContentColor(ContentColor color);
  // ARGB.
  static void SetStatusBackgroundColor(std::uint32_t color);
  static void SetNavigationBackgroundColor(std::uint32_t color);

  static void ApplySettings();
  // Calls setFitsSystemWindows on the window's decor view, from the calling thread.
  static void FitWindows(bool fits);
  // Runs `target` later on the Android UI thread; the caller does not wait.
  static void RunOnAndroidUiThread(std::function<void()> target);

  // The state, for diagnostics and tests.
  static engine::android::Window* _window();
  static std::int32_t _windowFlagsValue();
  static std::int32_t _viewSystemUIValues();
  static WindowFlag _windowFlags();
  static ViewSystemFlags _viewSystemUIFlags();
  static ContentColor _statusContentColor();
  static ContentColor _navContentColor();
  static std::uint32_t _statusBarColor();
  static std::uint32_t _navigationBarColor();

  static void ResetForTests();
};

constexpr AndroidChrome::WindowFlag operator|(AndroidChrome::WindowFlag a, AndroidChrome::WindowFlag b) {
  return static_cast<AndroidChrome::WindowFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AndroidChrome::ViewSystemFlags operator|(AndroidChrome::ViewSystemFlags a, AndroidChrome::ViewSystemFlags b) {
  return static_cast<AndroidChrome::ViewSystemFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace ca::zepho::mobile
