// The download windows on their own: the progress display's smoothing and texts, the
// answer of a question window, the settings round trip of an error window, and the
// numbers as the windows print them.
#include <gtest/gtest.h>

#include "content/asset_download.h"
#include "content/asset_download_progress.h"
#include "content/asset_error.h"
#include "content/asset_size_window.h"
#include "content/display_format.h"
#include "platform/device/android.h"
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/content/flow/flow_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::assets::AssetDownload;
using ca::zepho::assets::AssetDownloadHandle;
using ca::zepho::assets::AssetDownloadProgress;
using ca::zepho::assets::AssetError;
using ca::zepho::assets::AssetInput;
using ca::zepho::assets::AssetSizeHandle;
using ca::zepho::assets::AssetsControllerBase;
using ca::zepho::assets::DisplayFormat;
using ca::zepho::assets::DownloadWindowAddresses;
using ca::zepho::ui::WindowReference;
using engine::GameObject;

constexpr std::int64_t kMiB = 1024 * 1024;

// Builds progress displays without a window and measures the model bundle at a claimed size. The
// widget pointers are shared state: they belong to the display made last, so ExpectFollows is only
// meaningful for that one.
class DownloadWindowsTest : public FlowTest {
 protected:
  // A progress display outside any window, with its two lines and its bar.
  AssetDownloadProgress* MakeDisplay() {
    GameObject* o = GameObject::Create("Display");
    auto* p = o->AddComponent<AssetDownloadProgress>();
    // "_MB" is a term of the fixture's texts, not the text itself; the English source turns it
    // into "MB".
    p->SetUnit(std::string("_MB"));
    auto line = [o](const char* name) {
      GameObject* c = GameObject::Create(name, o->transform());
      return c->AddComponent<engine::ui::Text>();
    };
    sizeText = line("Size");
    percentText = line("Percent");
    GameObject* bar = GameObject::Create("Bar", o->transform());
    bar->AddComponent<engine::ui::RectTransform>();
    slider = bar->AddComponent<engine::ui::Slider>();
    p->SetSizeText(sizeText);
    p->SetPercentText(percentText);
    p->SetSlider(slider);
    return p;
  }
  // A size query over the model bundle as the catalogue claims it.
  AssetSizeHandle MeasuredModel(std::int64_t claimedBytes) {
    // The claim must be in the catalogue before the query is made, as the query reads its size
    // from there. With the bundle already cached the result would be 0 instead.
    Describe({{"size", claimedBytes}});
    AssetSizeHandle size(AssetLabelReference("model"), false);
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(Pump([&] { return !size.keepWaiting(); }));
    return size;
  }
  // The display shows the smoothed value everywhere.
  void ExpectFollows(const AssetDownloadProgress& p) {
    // The expected texts come from the display's own value, so this proves that the three widgets
    // agree with it, not that the wording is right. The tests of the formats cover the wording.
    EXPECT_EQ(sizeText->text(), p.FormatSize(p.value()));
    EXPECT_EQ(percentText->text(), DisplayFormat::Percent(p.value()));
    EXPECT_FLOAT_EQ(slider->value(), p.value());
  }
  engine::ui::Text* sizeText = nullptr;
  engine::ui::Text* percentText = nullptr;
  engine::ui::Slider* slider = nullptr;
};

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A negative value that rounds to
// zero loses its sign, and rounding can open a new group: 999.999 with two decimals becomes
// 1,000.00.
TEST_F(DownloadWindowsTest, NumbersAsTheWindowsPrintThem) {
  struct Grouped {
    double value;
    int decimals;
    const char* text;
  } grouped[] = {{11.25, 0, "11"},        {2.5, 0, "3"},         {-2.5, 0, "-3"},        {1234, 0, "1,234"},
                 {1234567.891, 2, "1,234,567.89"}, {11.25, 2, "11.25"}, {0.004, 2, "0.00"}, {-0.004, 2, "0.00"},
                 {999.999, 2, "1,000.00"}};
  for (const auto& g : grouped) EXPECT_EQ(DisplayFormat::Grouped(g.value, g.decimals), g.text) << g.value;
  // The fraction is multiplied by 100 and then rounded: 0.005 is 0.5 and gives 1 %, 0.0049 is 0.49
  // and gives 0 %. Values above 1 are not capped, so 12.5 reads 1,250 %.
  struct Percent {
    double fraction;
    const char* text;
  } percents[] = {{0.25, "25 %"}, {1, "100 %"}, {0.005, "1 %"}, {0.0049, "0 %"}, {12.5, "1,250 %"}};
  for (const auto& p : percents) EXPECT_EQ(DisplayFormat::Percent(p.fraction), p.text) << p.fraction;
  EXPECT_EQ(DisplayFormat::FillPlaceholder("{0} of {0}", "45MB"), "45MB of 45MB");
  // Downloaded texts with other braces are shown as they stand.
  EXPECT_EQ(DisplayFormat::FillPlaceholder("{1} {0 } {", "x"), "{1} {0 } {");
}

TEST_F(DownloadWindowsTest, TheSizeLineReadsDoneOfTotalInTheCompactUnit) {
  struct Case {
    std::int64_t claimedBytes;
    float lerp;
    const char* text;
  } cases[] = {{45 * kMiB, 0.25f, "11MB / 45MB"},
               {45 * kMiB, 0.f, "0MB / 45MB"},
               {1010 * 1024, 0.5f, "505MB / 1,010MB"},  // 1,010 KB: the unit text is the same
               {500, 1.f, "500MB / 500MB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* display = MakeDisplay();
    AssetDownloadHandle download(MeasuredModel(c.claimedBytes));
    display->Init(download);
    // The fraction is passed in directly, so the smoothing of the display plays no part in these
    // texts.
    EXPECT_EQ(display->FormatSize(c.lerp), c.text);
    engine::Object::DestroyImmediate(display->gameObject());
    // A download left running when the engine goes down would keep its state for ever.
    ASSERT_TRUE(Pump([&] { return !download.keepWaiting(); }));
    // A cached bundle would measure 0 bytes, and the next case could not show its claimed total.
    engine::content::Addressables::ClearCache();
  }
}

TEST_F(DownloadWindowsTest, TheDisplayFollowsTheSmoothedValueNeverTheRawProgress) {
  // A download stalled half-way holds its raw progress still.
  host->StallNext(1);
  AssetSizeHandle size = MeasuredModel(model.size);
  AssetDownloadHandle download(size);
  // Waits for the stall and for some data to have arrived. With progress still at 0, the
  // comparisons with fractions of it below would mean nothing.
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1 && download.progress() > 0.1f; }));
  Step(3);
  float raw = download.progress();
  ASSERT_LT(raw, 0.99f);
  auto* display = MakeDisplay();
  display->Init(download);
  Step(5);
  ASSERT_FLOAT_EQ(download.progress(), raw);
  EXPECT_GT(display->value(), 0.f);
  // With a raw progress of 0.5 the display must be below 0.125 after five frames, and between 0.2
  // and 0.4 after the thirty frames reached further down.
  EXPECT_LT(display->value(), raw / 4);  // a second's smoothing: five frames cover little
  ExpectFollows(*display);
  Step(25);
  EXPECT_GT(display->value(), raw * 0.4f);
  EXPECT_LT(display->value(), raw * 0.8f);
  ExpectFollows(*display);

  // Finished, the raw progress jumps to 1; the display rises over about a tenth of a second.
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return !download.keepWaiting(); }));
  // A new display starts at 0 while the download already stands at 1, which gives the fast rise
  // its full distance. From here on the shared widget pointers belong to this display.
  auto* settled = MakeDisplay();
  settled->Init(download);
  float last = 0.f;
  int frames = 0;
  // The limit of 100 frames ends the loop if the value gets stuck, and the frame count below then
  // reports it.
  while (settled->value() < 0.99f && frames < 100) {
    Step();
    ++frames;
    EXPECT_GT(settled->value(), last);
    last = settled->value();
    ExpectFollows(*settled);
  }
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 15);
  // The loop stops at 0.99, which still prints 99 %. The value has to reach 0.995 before it rounds
  // to 100 %.
  Step(30);
  EXPECT_EQ(percentText->text(), "100 %");
}

// An argument of the wrong type leaves the window open but bare: no handle, no abort, and a back
// key that does nothing. A list with the handle and the abort flag, in that order, fills it in.
TEST_F(DownloadWindowsTest, TheProgressWindowTakesItsListOrShowsNothing) {
  auto h = UI::Open<Window>(WindowReference(DownloadWindowAddresses::DOWNLOAD), std::string("not a list"));
  ASSERT_TRUE(WaitForPopup("AssetDownload"));
  auto* window = static_cast<AssetDownload*>(h->_window());
  EXPECT_FALSE(window->allowAbortDownload());
  EXPECT_FALSE(window->progress()->handle().has_value());
  EXPECT_EQ(window->BackButton(), nullptr);
  Step(5);
  EXPECT_EQ(Popup(), "AssetDownload");

  AssetDownloadHandle download(MeasuredModel(model.size));
  UI::Open<Window>(WindowReference(DownloadWindowAddresses::DOWNLOAD),
                   std::vector<std::any>{download, true});
  ASSERT_TRUE(WaitForPopup("AssetDownload"));
  // The pointer comes from the first opening, so the test relies on the layer showing the same
  // window object again with its new arguments.
  EXPECT_TRUE(window->allowAbortDownload());
  EXPECT_TRUE(window->transform()->Find("Cancel")->gameObject()->activeSelf());
  EXPECT_TRUE(window->progress()->handle().has_value());
  EXPECT_EQ(Text("Title"), "Downloading");
  ASSERT_TRUE(Pump([&] { return !download.keepWaiting(); }));
}

TEST_F(DownloadWindowsTest, AQuestionIsAnsweredOnceAndOnlyAfterItClosed) {
  struct Case {
    const char* name;
    bool retryFirst;
  } cases[] = {{"retry", true}, {"back", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test shares ownership of the options with the window, so the answer can still be read
    // after the window has closed.
    auto options = std::make_shared<AssetsControllerBase::DownloadOptions>();
    auto h = UI::Open<Window>(WindowReference(DownloadWindowAddresses::CONFIRMATION), options);
    ASSERT_TRUE(WaitForPopup("AssetConfirm"));
    auto* window = static_cast<AssetInput*>(h->_window());
    EXPECT_EQ(window->options(), options);
    if (c.retryFirst) window->Retry();
    else EXPECT_NE(window->BackButton(), nullptr);
    // A second tap of either kind changes nothing.
    window->Retry();
    // A null result means the back key was refused, as the window already has its answer. The
    // first back press of the other case returns something else.
    EXPECT_EQ(window->BackButton(), nullptr);
    // The answer is held until the window has closed, so whoever waits for it cannot open the next
    // window over one that is still closing.
    EXPECT_FALSE(options->answered());  // still closing
    ASSERT_TRUE(WaitForPopup(""));
    // The first answer stands: in the "back" case the later Retry leaves approve false and exit
    // true.
    EXPECT_EQ(options->_approve, c.retryFirst);
    EXPECT_EQ(options->_exit, !c.retryFirst);
  }
  // Without options a question still closes.
  UI::Open<Window>(WindowReference(DownloadWindowAddresses::CANCELLATION));
  ASSERT_TRUE(WaitForPopup("AssetCancelled"));
  ASSERT_TRUE(Tap("Ok"));
  ASSERT_TRUE(WaitForPopup(""));
}

TEST_F(DownloadWindowsTest, AnErrorWindowRetriesWhenTheAppComesBackFromTheSettings) {
  struct Case {
    const char* name;
    // A pointer to the member function lets both cases share one body. Both run on the no-network
    // template, whichever settings screen they open.
    void (AssetError::*open)();
    const char* action;
  } cases[] = {{"wifi", &AssetError::OpenWifi, "android.settings.WIFI_SETTINGS"},
               {"storage", &AssetError::OpenStorage, "android.settings.MANAGE_APPLICATIONS_SETTINGS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto options = std::make_shared<AssetsControllerBase::DownloadOptions>();
    auto h = UI::Open<Window>(WindowReference(DownloadWindowAddresses::NO_INTERNET), options);
    ASSERT_TRUE(WaitForPopup("AssetNoInternet"));
    auto* window = static_cast<AssetError*>(h->_window());
    // Focus coming back before any settings screen was opened answers nothing.
    engine::Engine::SetFocused(false);
    engine::Engine::SetFocused(true);
    // Focus alone must not count as an answer. Only opening a settings screen sets retryOnFocus,
    // and the next return of focus then approves.
    EXPECT_FALSE(window->working());
    (window->*c.open)();
    EXPECT_TRUE(window->retryOnFocus());
    EXPECT_EQ(engine::android::Android::startedActivities().back().action, c.action);
    engine::Engine::SetFocused(false);
    Step();
    engine::Engine::SetFocused(true);
    // The window closes without a tap here; the regained focus has already answered it.
    ASSERT_TRUE(WaitForPopup(""));
    EXPECT_TRUE(options->_approve);
    EXPECT_FALSE(options->_exit);
  }
}

}  // namespace
}  // namespace kuvo::testing
