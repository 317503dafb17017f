/*
 * Keeps the wanted look of the Android window, meaning its flags, system UI visibility and bar
 * colours, and pushes it to the window in one go. The setters change stored values, and nothing of
 * theirs reaches the screen until ApplySettings runs; LoadTemplate fills in the values and applies
 * them itself. The state is shared by the whole class and starts itself on first use by fetching
 * the activity's window. What was last applied is remembered beside what is wanted, so the next
 * apply can take it off first.
 */
#include "framework/mobile/android_chrome.h"

#include <optional>
#include <string_view>

#include "framework/kit/service_state.h"
#include "framework/mobile/android_chrome_template.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"

namespace ca::zepho::mobile {
namespace {

using engine::android::Android;

// The two fields ending in Value hold what the last apply sent to the window; the flags, content
// colours and bar colours hold what is wanted next. The window pointer is borrowed, not owned.
struct ChromeState {
  bool initialized = false;
  engine::android::Window* window = nullptr;
  std::int32_t windowFlagsValue = 0;
  std::int32_t viewSystemUIValues = 0;
  AndroidChrome::WindowFlag windowFlags = static_cast<AndroidChrome::WindowFlag>(0);
  AndroidChrome::ViewSystemFlags viewSystemUIFlags = static_cast<AndroidChrome::ViewSystemFlags>(0);
  AndroidChrome::ContentColor statusContentColor = AndroidChrome::ContentColor::Default;
  AndroidChrome::ContentColor navContentColor = AndroidChrome::ContentColor::Default;
  std::uint32_t statusBarColor = AndroidChrome::DEFAULT_BACKGROUND_COLOR;
  std::uint32_t navigationBarColor = AndroidChrome::DEFAULT_BACKGROUND_COLOR;
};

// Gives the state without starting the service, for the reset and for code that already holds the
// window.
ChromeState& Raw() { return ServiceState<ChromeState>(&AndroidChrome::ResetForTests); }

ChromeState& S() {
  ChromeState& s = Raw();
  if (!s.initialized) {
    s.statusBarColor = AndroidChrome::DEFAULT_BACKGROUND_COLOR;
    s.navigationBarColor = AndroidChrome::DEFAULT_BACKGROUND_COLOR;
    // Throws when the bridge fails; the service then stays unstarted.
    s.window = &Android::currentActivity().getWindow();
    // Set after the window has been fetched, so a failed start is tried again on the next call.
    s.initialized = true;
  }
  return s;
}

// An unsigned 32-bit hexadecimal number: digits only (no prefix, no sign), blanks around
// them allowed. None when the text is not one.
std::optional<std::uint32_t> ParseHex(std::string_view text) {
  // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // Wider than the result so that overflow shows: FF gives 15 and then 255, while 100000000 passes
  // the 32-bit limit at its ninth digit and is refused. Leading zeros do no harm, because the
  // value is limited and not the length.
  std::uint64_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Text that is not plain hexadecimal gives the default colour, including text that starts with #
// or 0x.
std::uint32_t ParseColor(const std::string& text) {
  return ParseHex(text).value_or(AndroidChrome::DEFAULT_BACKGROUND_COLOR);
}

std::int32_t Bits(AndroidChrome::WindowFlag f) { return static_cast<std::int32_t>(f); }
std::int32_t Bits(AndroidChrome::ViewSystemFlags f) { return static_cast<std::int32_t>(f); }

// Runs on the Android UI thread: the decor view's own visibility listener would fight the
// value, so it goes first.
void PostSystemUiVisibility(engine::android::Window* window, std::int32_t visibility) {
  // Pointer and number are captured by value, as the call may run after this function has
  // returned.
  AndroidChrome::RunOnAndroidUiThread([window, visibility] {
    engine::android::View& decor = window->getDecorView();
    decor.setOnSystemUiVisibilityChangeListener(nullptr);
    decor.setSystemUiVisibility(visibility);
  });
}

}  // namespace

// Overwrites all six settings, so nothing set earlier by hand survives a template.
void AndroidChrome::LoadTemplate(const AndroidChromeTemplate& chromeTemplate) {
  ChromeState& s = S();
  s.windowFlags = chromeTemplate.WindowFlags();
  s.viewSystemUIFlags = chromeTemplate.ViewFlags();
  s.statusBarColor = ParseColor(chromeTemplate.StatusBackgroundColor());
  s.navigationBarColor = ParseColor(chromeTemplate.NavigationBackgroundColor());
  s.statusContentColor = chromeTemplate.StatusContentColor();
  s.navContentColor = chromeTemplate.NavigationContentColor();
  ApplySettings();
}

// Replaces the whole set, where the two methods below change single bits of it.
void AndroidChrome::SetWindowFlags(WindowFlag state) { S().windowFlags = state; }
void AndroidChrome::AddWindowFlags(WindowFlag state) {
  S().windowFlags = static_cast<WindowFlag>(Bits(S().windowFlags) | Bits(state));
}
void AndroidChrome::RemoveWindowFlags(WindowFlag state) {
  // Taking 0x4 from 0x6 leaves 0x2, and bits that are not in the set are ignored.
  S().windowFlags = static_cast<WindowFlag>(Bits(S().windowFlags) & ~Bits(state));
}
void AndroidChrome::SetViewFlags(ViewSystemFlags view) { S().viewSystemUIFlags = view; }
void AndroidChrome::AddViewFlags(ViewSystemFlags view) {
  S().viewSystemUIFlags = static_cast<ViewSystemFlags>(Bits(S().viewSystemUIFlags) | Bits(view));
}
void AndroidChrome::RemoveViewFlags(ViewSystemFlags view) {
  S().viewSystemUIFlags = static_cast<ViewSystemFlags>(Bits(S().viewSystemUIFlags) & ~Bits(view));
}
void AndroidChrome::SetStatusContentColor(ContentColor color) { S().statusContentColor = color; }
void AndroidChrome::SetNavigationContentColor(ContentColor color) { S().navContentColor = color; }
void AndroidChrome::SetStatusBackgroundColor(std::uint32_t color) { S().statusBarColor = color; }
void AndroidChrome::SetNavigationBackgroundColor(std::uint32_t color) { S().navigationBarColor = color; }

// Works in a fixed order: take off the previous values, work out the new ones, then send them.
// Android runs calls posted from one thread in the order they were posted, so the clearing comes
// before the setting.
void AndroidChrome::ApplySettings() {
  ChromeState& s = S();
  engine::android::Window* window = s.window;

  // Clear what was applied last time.
  std::int32_t applied = s.windowFlagsValue;
  // Uses a copy, because the field is set to 0 just below, possibly before the UI thread gets to
  // this call.
  RunOnAndroidUiThread([window, applied] { window->clearFlags(applied); });
  PostSystemUiVisibility(window, 0);
  s.windowFlagsValue = 0;
  s.viewSystemUIValues = 0;

  // Android paints the bars in the window's colours when this flag is set, so one colour other
  // than the default is enough to need it.
  if (s.statusBarColor != DEFAULT_BACKGROUND_COLOR || s.navigationBarColor != DEFAULT_BACKGROUND_COLOR)
    s.windowFlagsValue |= WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS;
  if (s.navContentColor == ContentColor::Light) s.viewSystemUIValues |= VIEW_SYSTEM_UI_FLAG_LIGHT_NAVIGATION_BAR;
  if (s.statusContentColor == ContentColor::Light) s.viewSystemUIValues |= VIEW_SYSTEM_UI_FLAG_LIGHT_STATUS_BAR;

  // A set configured as None is not applied, so nothing of it is remembered as applied
  // either: or-ing its -1 in would make the next clear wipe every flag of the window,
  // those the app never set included.
  if (s.windowFlags != WindowFlag::None) {
    s.windowFlagsValue |= Bits(s.windowFlags);
    std::int32_t flags = s.windowFlagsValue;
    // The mask of -1 covers all 32 bits, so these flags replace the window's whole set and are not
    // merged into it.
    RunOnAndroidUiThread([window, flags] { window->setFlags(flags, -1); });
  } else {
    s.windowFlagsValue = 0;
  }
  if (s.viewSystemUIFlags != ViewSystemFlags::None) {
    s.viewSystemUIValues |= Bits(s.viewSystemUIFlags);
    PostSystemUiVisibility(window, s.viewSystemUIValues);
  } else {
    s.viewSystemUIValues = 0;
  }

  engine::device::Screen::SetFullScreen(false);

  // The colours are read when the call runs, so the latest configuration wins.
  RunOnAndroidUiThread([window] {
    // Looks the state up inside the call instead of capturing values, and uses Raw because the
    // window is already at hand.
    ChromeState& now = Raw();
    // The cast keeps the bits and changes how they are read: 0xFF000000 becomes -16777216, the
    // signed form Android uses for colours.
    window->setStatusBarColor(static_cast<std::int32_t>(now.statusBarColor));
    window->setNavigationBarColor(static_cast<std::int32_t>(now.navigationBarColor));
  });
}

// Acts on the decor view directly, with no need for ApplySettings.
void AndroidChrome::FitWindows(bool fits) { S().window->getDecorView().setFitsSystemWindows(fits); }

void AndroidChrome::RunOnAndroidUiThread(std::function<void()> target) {
  // Called for its effect: it starts the service, and throws here if the window cannot be fetched.
  S();
  Android::currentActivity().runOnUiThread(std::move(target));
}

// These readers go through S(), so even a first read starts the service.
engine::android::Window* AndroidChrome::_window() { return S().window; }
std::int32_t AndroidChrome::_windowFlagsValue() { return S().windowFlagsValue; }
std::int32_t AndroidChrome::_viewSystemUIValues() { return S().viewSystemUIValues; }
AndroidChrome::WindowFlag AndroidChrome::_windowFlags() { return S().windowFlags; }
AndroidChrome::ViewSystemFlags AndroidChrome::_viewSystemUIFlags() { return S().viewSystemUIFlags; }
AndroidChrome::ContentColor AndroidChrome::_statusContentColor() { return S().statusContentColor; }
AndroidChrome::ContentColor AndroidChrome::_navContentColor() { return S().navContentColor; }
std::uint32_t AndroidChrome::_statusBarColor() { return S().statusBarColor; }
std::uint32_t AndroidChrome::_navigationBarColor() { return S().navigationBarColor; }

// Goes through Raw so that a reset does not fetch a window. The next call to S() fetches it anew.
void AndroidChrome::ResetForTests() { Raw() = ChromeState{}; }

}  // namespace ca::zepho::mobile
