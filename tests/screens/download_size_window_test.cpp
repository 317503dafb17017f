// The download-size window and the no-space popup's component.
#include <gtest/gtest.h>

#include "content/size_format.h"
#include "framework/ui/kuvo_ui_content.h"
#include "screens/templates/template_kit.h"
#include "screens/windows/download_size_window.h"
#include "screens/windows/no_space_on_device.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DownloadSizeInfo;
using ca::zepho::addressables::SizeFormatMath;
using ca::zepho::ui::DownloadSizeWindow;
using engine::ui::UiDriver;

// Fixture for the size window: supplies the texts it needs, opens a window through its reference,
// and taps controls by path.
class DownloadSizeWindowTest : public ScreensTest {
 protected:
  // The base set-up has to run first. The unit text " MB" carries its own leading space, which is
  // why megabytes read "45 MB" while the other units stand directly after the number.
  void SetUp() override {
    ScreensTest::SetUp();
    Terms({{ca::zepho::ui::ScreenTerms::DOWNLOAD_SIZE_TEXT, "Download {0}?"}, {"_MB", " MB"},
           {"NoSpace/Size", "Free up {0}"}});
  }
  // Takes the parameter as std::any, so a test can also pass the wrong type. The window is looked
  // up by type once everything has settled; callers check the result for null.
  DownloadSizeWindow* Open(const WindowReference* ref, std::any parameter) {
    EXPECT_NE(ref, nullptr);
    UI::Open<Window>(*ref, std::move(parameter));
    EXPECT_TRUE(Settle());
    return UI::GetWindow<DownloadSizeWindow>();
  }
  // Settles only if the tap found its target, so false means either that nothing could be tapped
  // or that the screen did not come to rest.
  bool Tap(const std::string& path) { return UiDriver::Tap(path) && Settle(); }
};

// Opens the window for three sizes and taps its controls, counting how often each action runs.
TEST_F(DownloadSizeWindowTest, ShowsTheSizeInItsUnitAndRunsTheChosenAction) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  };
  // The unit word is the megabyte's; other units name themselves.
  const Case cases[] = {{45ll * 1024 * 1024, "Download 45 MB?"},
                        {512ll * 1024, "Download 512KB?"},
                        {3ll * 1024 * 1024 * 1024, "Download 3GB?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // gtest has already run SetUp once and runs TearDown once more at the end, so this pair gives
    // every row a fresh start and keeps the calls balanced.
    TearDown();
    SetUp();
    int declined = 0, accepted = 0, cancelled = 0;
    // The actions come in the order decline, accept, cancel. They hold references to the counters
    // of this pass, so the window has to be closed before the pass ends. 45 * 1024 * 1024 bytes
    // become 45 with the unit MB.
    DownloadSizeInfo info(SizeFormatMath::ConvertToMostCompactFormat(c.bytes), [&] { ++declined; },
                          [&] { ++accepted; }, [&] { ++cancelled; });
    DownloadSizeWindow* w = Open(ca::zepho::ui::KuvoUIContent::GetDownloadWindow(), std::any(info));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(UiDriver::ReadText("Panel/Size"), c.text);
    // Declining and accepting do not close the window: both the Accept and the Close control can
    // still be tapped afterwards.
    ASSERT_TRUE(Tap("Panel/Decline"));
    ASSERT_TRUE(Tap("Panel/Accept"));
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(cancelled, 0);
    // Back closes the window, then cancels.
    ASSERT_TRUE(Tap("Panel/Close"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(UI::GetWindow<DownloadSizeWindow>(), nullptr);
  }
}

// The same taps with nothing behind them: first a proper size with three empty actions, then a
// parameter of the wrong type.
TEST_F(DownloadSizeWindowTest, MissingActionsAndParametersDoNothing) {
  DownloadSizeInfo info(SizeFormatMath::ConvertToMostCompactFormat(5ll * 1024 * 1024), {}, {}, {});
  DownloadSizeWindow* w = Open(ca::zepho::ui::KuvoUIContent::GetDownloadWindowLandscape(), std::any(info));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Tap("Panel/Accept"));
  ASSERT_TRUE(Tap("Panel/Decline"));
  ASSERT_TRUE(Tap("Panel/Close"));
  EXPECT_EQ(UI::GetWindow<DownloadSizeWindow>(), nullptr);

  // The string does not match the type the window looks for, so it opens without a size and
  // _Info() stays empty.
  w = Open(ca::zepho::ui::KuvoUIContent::GetDownloadWindow(), std::any(std::string("not a size")));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->_Info().has_value());
  ASSERT_TRUE(Tap("Panel/Accept"));
  ASSERT_TRUE(Tap("Panel/Close"));
  EXPECT_EQ(UI::GetWindow<DownloadSizeWindow>(), nullptr);
}

// Tests the popup's component on a bare object, with no window around it.
TEST_F(DownloadSizeWindowTest, NoSpacePopupWritesTheSizeAndRetriesNothingWithoutAConfirmation) {
  auto* root = engine::GameObject::Create("NoSpace");
  auto* text = ca::zepho::ui::templates::AddText(*root, "Size", ca::zepho::ui::templates::Place::Fill());
  auto* popup = root->AddComponent<ca::zepho::NoSpaceOnDevice>();
  popup->SetSizeText(text);
  popup->SetSizeFormat(engine::localization::LocalizedString("NoSpace/Size"),
                       engine::localization::LocalizedString("_MB"));
  // Init alone writes nothing; the text appears with SetTextSize, which joins 120 and the unit "
  // MB" and puts them in place of {0}.
  popup->Init(120, nullptr);
  EXPECT_EQ(text->text(), "");
  popup->SetTextSize(120);
  EXPECT_EQ(text->text(), "Free up 120 MB");
  popup->Retry();  // no confirmation window is open
  EXPECT_TRUE(Settle());
}

// Opens each shared window through its reference and checks the key, the result of the opening and
// the layer it lands on.
TEST_F(DownloadSizeWindowTest, TheLayerContentNamesTheSharedWindows) {
  using ca::zepho::ui::KuvoUIContent;
  struct Case {
    const WindowReference* ref;
    // A reference, not a copy: the table points at the named screen addresses, which outlive it.
    const ScreenAddress& address;
    WindowLayers layer;
  };
  const Case cases[] = {
      {KuvoUIContent::GetBehindHUDLoading(), screens::BEHIND_HUD_LOADING, WindowLayers::Foreground},
      {KuvoUIContent::GetInstructionsWindow(), screens::INSTRUCTIONS, WindowLayers::Popup},
      {KuvoUIContent::GetInstructionsWindowLoadingLayer(), screens::INSTRUCTIONS_LOADING_LAYER,
       WindowLayers::Loading},
      {KuvoUIContent::GetInstructionsWindowLandscape(), screens::INSTRUCTIONS_LANDSCAPE, WindowLayers::Popup},
      {KuvoUIContent::GetDownloadWindow(), screens::DOWNLOAD_SIZE, WindowLayers::Popup},
      {KuvoUIContent::GetDownloadWindowLandscape(), screens::DOWNLOAD_SIZE_LANDSCAPE, WindowLayers::Popup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.address);
    ASSERT_NE(c.ref, nullptr);
    EXPECT_EQ(c.ref->RuntimeKey(), c.address.guid);
    WindowHandlePtr h = UI::Open<Window>(*c.ref);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(h->_status(), ca::zepho::ui::WindowHandle::Status::Succeeded);
    EXPECT_EQ(UI::GetWindow(c.layer), h->_window());
    // Four of the rows share the Popup layer, so each window is closed before the next row asks
    // which window the layer holds.
    UI::CloseInstant(h->_window());
    ASSERT_TRUE(Settle());
  }
}

}  // namespace
}  // namespace kuvo::testing
