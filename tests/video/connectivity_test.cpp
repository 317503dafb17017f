// The connectivity gate, the release-date label, thumbnails and the playlist's paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/assets_controller.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/texture/download_handler_texture.h"
#include "platform/texture/raw_image.h"
#include "platform/texture/texture2d.h"
#include "platform/ui/ui_driver.h"
#include "screens/windows/instructions.h"
#include "screens/windows/instructions_window.h"
#include "tests/screens/screens_fixture.h"
#include "tests/video/video_fixture.h"
#include "video/manage_internet_error.h"
#include "video/release_date.h"
#include "video/thumbnail_video_gallery.h"
#include "video/video_thumbnails_instantiator.h"

namespace ca::zepho {
namespace {

using engine::device::Device;
using Reach = engine::device::NetworkReachability;
using engine::ui::UiDriver;
using kuvo::testing::Png;
using kuvo::testing::VideoService;

// ---- the gate ----

class GateTest : public kuvo::testing::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The consent is a static flag that outlives a test, so it is cleared here and again in
    // TearDown. Otherwise the press in the mobile data test would open the gate for the tests
    // after it.
    assets::AssetsController::_isLTEDownloadAllowed = false;
    Terms({{"Gate/LTE", "Mobile data?"},
           {"Gate/Retry", "No network"},
           {"Gate/Cancel", "Still no network"},
           {"Gate/Ok", "Ok"}});
    RegisterAllSections();
    OpenShell();
    gate = engine::GameObject::Create("Videos")->AddComponent<ManageInternetError>();
    // The three prompts have different titles, and Prompt() reads the title, so a test can tell
    // which of them the gate has opened.
    gate->_lTE = Data("Gate/LTE");
    gate->_noInternetRetry = Data("Gate/Retry");
    gate->_noInternetCancel = Data("Gate/Cancel");
  }
  void TearDown() override {
    assets::AssetsController::_isLTEDownloadAllowed = false;
    ScreensTest::TearDown();
  }
  // Builds a prompt of one page whose text is also its title. It has a single button, which is why
  // Press can tap Button0 without asking which prompt is showing.
  static Instructions* Data(const std::string& title) {
    auto* data = engine::ScriptableObject::CreateInstance<Instructions>();
    data->_title = engine::localization::LocalizedString(title);
    Instructions::Instruction page;
    page._text = engine::localization::LocalizedString(title);
    data->_instructions = {page};
    data->_buttons = {engine::localization::LocalizedString("Gate/Ok")};
    return data;
  }
  // Both callbacks only count, so a test sees how often each ran as well as whether it ran. Settle
  // then gives the prompt time to open before Prompt() looks for it.
  void Start() {
    gate->Init([this] { ++played; }, [this] { ++refused; });
    Settle();
  }
  // The prompt's title, "none" without one.
  static std::string Prompt() {
    // "none" means that no prompt window is open, while "?" means that one is open but its title
    // could not be read. Keeping them apart stops a failed read from passing as a closed prompt.
    if (!ui::UI::GetWindow<ui::InstructionsWindow>()) return "none";
    return UiDriver::ReadText("Panel/Title").value_or("?");
  }
  bool Press() { return TapAndSettle("Panel/Buttons/Button0"); }

  ManageInternetError* gate = nullptr;
  // refused goes up when a prompt appears, not when the player turns it down: in the tests below
  // it is already 1 before the first press, and later presses leave it at 1.
  int played = 0, refused = 0;
};

TEST_F(GateTest, OnALocalNetworkTheActionRunsAtOnce) {
  Device::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
  // Init is called directly here, without the Settle in Start(), so the count of 1 on the next
  // line shows that the action ran inside the call itself.
  gate->Init([this] { ++played; }, [this] { ++refused; });
  EXPECT_EQ(played, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(gate->_isBusy);
  // The second callback may be left out. This call also shows that a finished pass leaves nothing
  // behind that would block the next one.
  gate->Init([this] { ++played; });
  EXPECT_EQ(played, 2) << "the gate is free again";
}

TEST_F(GateTest, MobileDataNeedsTheConsentThatDownloadsShare) {
  Device::SetInternetReachability(Reach::ReachableViaCarrierDataNetwork);
  Start();
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(played, 0);
  EXPECT_EQ(Prompt(), "Mobile data?");
  // This action adds 100 instead of 1, so if the busy gate kept it and ran it after the press,
  // played would not be the 1 expected below.
  gate->Init([this] { played += 100; });
  EXPECT_EQ(played, 0) << "a busy gate ignores another start";
  ASSERT_TRUE(Press());
  // The press writes the consent to the flag in AssetsController, the one SetUp clears. The second
  // Start() below then plays without a prompt, taking played to 2 and leaving refused at 1.
  EXPECT_TRUE(assets::AssetsController::_isLTEDownloadAllowed);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(Prompt(), "none") << "the prompt closes when the gate opens";
  EXPECT_FALSE(gate->_isBusy);
  // For the rest of the run, mobile data is allowed.
  Start();
  EXPECT_EQ(played, 2);
  EXPECT_EQ(refused, 1);
}

// The first press, still without network, counts one retry and swaps the prompt for the last one.
// The second press closes that and goes to the home screen. The action does not run, refused is
// not called a second time, and the gate is still busy at the end.
TEST_F(GateTest, WithoutNetworkTwoPromptsThenHome) {
  Device::SetInternetReachability(Reach::NotReachable);
  Start();
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(Prompt(), "No network");
  ASSERT_TRUE(Press());
  EXPECT_EQ(Prompt(), "Still no network");
  EXPECT_EQ(gate->_noInternetRetryCount, 1);
  ASSERT_TRUE(Press());
  EXPECT_EQ(Prompt(), "none");
  EXPECT_EQ(Showing(ui::WindowLayers::Middleground), "HomeWindow") << "back to the home screen";
  EXPECT_EQ(played, 0);
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(gate->_isBusy);
}

TEST_F(GateTest, EachPressLooksAtTheNetworkAgain) {
  Device::SetInternetReachability(Reach::NotReachable);
  Start();
  EXPECT_EQ(Prompt(), "No network");
  // The network comes back while the prompt is open. The prompt does not react by itself; it is
  // the press that reads the reachability again and runs the waiting action.
  Device::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(Press());
  EXPECT_EQ(played, 1);
  EXPECT_EQ(Prompt(), "none");
  EXPECT_FALSE(gate->_isBusy);
}

TEST_F(GateTest, APromptClosedWithoutItsButtonFreesTheGate) {
  Device::SetInternetReachability(Reach::NotReachable);
  Start();
  ASSERT_EQ(Prompt(), "No network");
  // This taps the window's own close control, not Button0, so the gate gets no answer and has to
  // notice the closing itself. If it stayed busy, the Start() below would be ignored. played ends
  // at 1, not 2, so the abandoned action is dropped.
  ASSERT_TRUE(TapAndSettle("Panel/Close"));
  EXPECT_EQ(Prompt(), "none");
  EXPECT_FALSE(gate->_isBusy);
  Device::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
  Start();
  EXPECT_EQ(played, 1);
}

// ---- the release date ----

class ReleaseDateTest : public kuvo::testing::EngineTest {};

TEST_F(ReleaseDateTest, AgesReadAsLocalisedTerms) {
  auto& source = engine::localization::Localization::AddSource();
  source.AddLanguage("English", "en");
  std::map<std::string, std::string> terms = {{"D/Today", "today"},           {"D/Yesterday", "yesterday"},
                                              {"D/Days", "{0} days ago"},     {"D/Week", "a week ago ({0})"},
                                              {"D/Weeks", "{0} weeks ago"},   {"D/Month", "a month ago ({0})"},
                                              {"D/Months", "{0} months ago"}, {"D/Year", "more than a year ago"}};
  for (const auto& [term, text] : terms) source.SetTranslation(term, "English", text);
  engine::localization::Localization::SetCurrentLanguage("English");

  auto* o = engine::GameObject::Create("Date");
  auto* text = o->AddComponent<engine::ui::Text>();
  auto* label = o->AddComponent<ReleaseDate>();
  label->_today = {"D/Today"};
  label->_yesterday = {"D/Yesterday"};
  label->_daysAgo = {"D/Days"};
  label->_aWeekAgo = {"D/Week"};
  label->_weeksAgo = {"D/Weeks"};
  label->_aMonthAgo = {"D/Month"};
  label->_monthsAgo = {"D/Months"};
  label->_moreThanAYear = {"D/Year"};

  const UtcTime published = *ReleaseDate::ParseDate("03/15/2024");
  // Weeks are whole sevens and months whole thirties, both rounded down: 20 days give 2 weeks,
  // 29.9 days still give 4 weeks, 70 days give 2 months and 359 give 11. From 360 days on, the
  // text has no number. The pairs 0.99 and 1.5, and 359 and 360, sit on either side of a change of
  // wording.
  struct Case {
    double daysLater;
    std::string shown;
  } cases[] = {
      {0, "today"},
      {0.99, "today"},
      {1.5, "yesterday"},
      {3, "3 days ago"},
      {10, "a week ago (1)"},
      {20, "2 weeks ago"},
      {29.9, "4 weeks ago"},
      {40, "a month ago (1)"},
      {70, "2 months ago"},
      {359, "11 months ago"},
      {360, "more than a year ago"},
      {400, "more than a year ago"},
      {-3, "today"},  // a date still to come
  };
  for (const auto& c : cases) {
    // The clock is moved and the published date stays fixed, so each case gives the same age on
    // whatever day the test runs. Fractions of a day become whole seconds.
    ReleaseDate::SetClock(
        [&] { return published + std::chrono::seconds(static_cast<long long>(c.daysLater * ReleaseDate::DAY)); });
    label->SetReleaseDate("03/15/2024");
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(text->text(), c.shown) << c.daysLater << " days";
  }

  // Only two-digit month, two-digit day and four-digit year are accepted, in that order, and the
  // day must exist: month 13 and 30 February are refused just like a wrong layout.
  for (const char* bad : {"2024-03-15", "3/15/2024", "13/01/2024", "02/30/2024", "", "03/15/24"}) {
    label->SetReleaseDate(std::string(bad));
    EXPECT_FALSE(o->activeSelf()) << "'" << bad << "' hides the label";
    // The label is switched on again so that the next bad date has to hide it itself; otherwise
    // every case after the first would pass without doing anything.
    o->SetActive(true);
  }
  label->SetReleaseDate(std::nullopt);
  EXPECT_FALSE(o->activeSelf());
}

// ---- thumbnails and paging ----

class ThumbnailTest : public kuvo::testing::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // Twenty videos make two full pages of eight and a last one of four, which the paging test
    // needs. Each has its own picture address, so a test can replace the answer for one video
    // alone.
    for (int i = 0; i < 20; ++i) {
      service->Set("/thumb/" + std::to_string(i) + ".png", VideoService::Answer::Open(Png(640, 360)));
      VideoData v;
      v.VideoTitle = "Video " + std::to_string(i);
      v.ThumbnailURL = service->Url("thumb/" + std::to_string(i) + ".png");
      v.PublishedDate = "01/01/2024";
      videos.push_back(v);
    }
  }

  // A playlist row as the window's template builds it.
  static void BuildRow(engine::GameObject& root) {
    // The same builder serves MakeRow and the paging test's prefab, so both get identical rows.
    // The child objects are made before the row component because its fields point at them.
    root.AddComponent<engine::ui::RectTransform>();
    auto* picture = engine::GameObject::Create("Picture", root.transform());
    picture->AddComponent<engine::ui::RectTransform>();
    auto* spinner = engine::GameObject::Create("Loading", root.transform());
    auto* title = engine::GameObject::Create("Title", root.transform());
    title->AddComponent<engine::ui::RectTransform>();
    auto* date = engine::GameObject::Create("Date", root.transform());
    date->AddComponent<engine::ui::Text>();
    date->AddComponent<ReleaseDate>();
    auto* row = root.AddComponent<ThumbnailVideoGallery>();
    row->_thumbnail = picture->AddComponent<engine::ui::RawImage>();
    row->_loading = spinner;
    row->_title = title->AddComponent<engine::ui::Text>();
  }

  ThumbnailVideoGallery* MakeRow() {
    auto* o = engine::GameObject::Instantiate("Row", BuildRow);
    return o->GetComponent<ThumbnailVideoGallery>();
  }

  std::vector<VideoData> videos;
};

// The JPEG's length of 17 is passed explicitly because its bytes include zeros, at which a plain C
// string would end.
TEST(PictureTest, APictureIsKnownByItsHeader) {
  // A JPEG: start of image, an APP0 segment, then the frame with height 480 and width 640.
  std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80", 17);
  struct Case {
    std::string bytes;
    int width, height;  // 0: not a picture
  } cases[] = {
      {Png(640, 360), 640, 360},
      {jpeg, 640, 480},
      {Png(0, 10), 0, 0},
      {Png(640, 360).substr(0, 20), 0, 0},
      {"GIF89a....", 0, 0},
      {std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), 0, 0},  // scan data before any frame
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    auto size = engine::ReadImageSize(c.bytes);
    // A width of 0 in the table stands for "no size at all". A header that can be read but gives a
    // width of 0 must therefore yield nothing, just like a header cut short.
    ASSERT_EQ(size.has_value(), c.width > 0) << c.bytes.size() << " bytes";
    if (size) {
      EXPECT_EQ(size->width, c.width);
      EXPECT_EQ(size->height, c.height);
    }
  }
}

TEST_F(ThumbnailTest, APictureIsShrunkTo256OrShownAsItCame) {
  int loaded = 0;
  ThumbnailVideoGallery* row = MakeRow();
  row->Init(3, videos, [&loaded] { ++loaded; });
  // Checked before any frame has run: Init returns at once and the picture arrives later, during
  // StepNet.
  EXPECT_FALSE(row->_textureLoaded());
  EXPECT_EQ(row->_thumbnail->color().a, 0.f) << "transparent until the picture is there";
  ASSERT_TRUE(StepNet([row] { return row->_textureLoaded(); }));
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(row->_thumbnail->texture());
  EXPECT_EQ(row->_thumbnail->texture()->width(), ThumbnailBase::THUMBNAIL_RESOLUTION);
  EXPECT_EQ(row->_thumbnail->texture()->height(), ThumbnailBase::THUMBNAIL_RESOLUTION);
  EXPECT_EQ(row->_thumbnail->color().a, 1.f);
  EXPECT_FALSE(row->_loading->activeSelf());
  EXPECT_EQ(row->_title->text(), "Video 3");
  EXPECT_EQ(engine::Texture2D::LiveCount(), 1) << "the downloaded picture is let go once shrunk";

  // The 640 wide picture is now over the limit of 512, so it cannot be shrunk. The row logs that
  // and shows the original, and still counts as loaded.
  engine::SystemInfo::SetMaxTextureSize(512);
  engine::LogCapture log;
  ThumbnailVideoGallery* big = MakeRow();
  big->Init(4, videos, {});
  ASSERT_TRUE(StepNet([big] { return big->_textureLoaded(); }));
  EXPECT_TRUE(log.Contains("Could not compress thumbnail: High resolution Texture"));
  ASSERT_TRUE(big->_thumbnail->texture());
  EXPECT_EQ(big->_thumbnail->texture()->width(), 640) << "shown as it came";

  // At this point two textures are alive, the shrunk one of the first row and the full-size one of
  // the second. The count of 0 shows that each row lets go of its own.
  engine::Object::Destroy(row->gameObject());
  engine::Object::Destroy(big->gameObject());
  Step();
  EXPECT_EQ(engine::Texture2D::LiveCount(), 0) << "a destroyed thumbnail takes its picture with it";
}

TEST_F(ThumbnailTest, APictureThatCannotBeHadStillCountsAsArrived) {
  struct Case {
    const char* name;
    VideoService::Answer answer;
  } cases[] = {
      {"missing", VideoService::Answer::Open("", 404)},
      {"not a picture", VideoService::Answer::Open("<html></html>")},
      {"too large to decode", VideoService::Answer::Open(Png(20000, 100))},
      {"too many bytes", VideoService::Answer::Open(Png(10, 10) + std::string(9 * 1024 * 1024, 'x'))},
  };
  engine::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service->Set("/thumb/5.png", c.answer);
    int loaded = 0;
    ThumbnailVideoGallery* row = MakeRow();
    row->Init(5, videos, [&loaded] { ++loaded; });
    ASSERT_TRUE(StepNet([row] { return row->_textureLoaded(); }));
    // The callback must come once for a failed picture too. The next page of a playlist waits for
    // the pictures of the last one, so a failure that went unreported would hold up the paging.
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(row->_thumbnail->texture());
    EXPECT_FALSE(row->_loading->activeSelf());
  }
}

TEST_F(ThumbnailTest, RowsComeEightAtATimeOnceAPageHasArrived) {
  auto* o = engine::GameObject::Create("Playlist");
  auto* layout = engine::GameObject::Create("Layout", o->transform());
  auto* spinner = engine::GameObject::Create("Spinner", layout->transform());
  auto* pages = o->AddComponent<VideoThumbnailsInstantiator>();
  pages->_layoutRoot = layout->transform();
  pages->_loading = spinner;
  pages->_thumbnailsPrefab = {"Row", BuildRow};
  int callbacks = 0;
  auto load = [&] { pages->LoadThumbnails(videos, [&callbacks] { ++callbacks; }); };

  load();
  // The rows exist as soon as the call returns and their pictures follow, so sizes are checked
  // right after load() while the callbacks need StepNet.
  EXPECT_EQ(pages->_thumbnails.size(), 8u);
  load();
  EXPECT_EQ(pages->_thumbnails.size(), 8u) << "no new page before the pictures arrived";
  // The spinner is a child of the same layout as the rows, so it has to be moved behind each new
  // page or it would end up above the rows.
  EXPECT_EQ(layout->transform()->GetChild(layout->transform()->childCount() - 1), spinner->transform())
      << "the spinner stays last";
  ASSERT_TRUE(StepNet([&] { return callbacks == 8; }));
  load();
  EXPECT_EQ(pages->_thumbnails.size(), 16u);
  EXPECT_TRUE(spinner->activeSelf());
  ASSERT_TRUE(StepNet([&] { return callbacks == 16; }));
  load();
  // The third page has 20 - 16 = 4 rows. The spinner goes as soon as those rows exist, before
  // their pictures have arrived.
  EXPECT_EQ(pages->_thumbnails.size(), 20u);
  EXPECT_FALSE(spinner->activeSelf()) << "the last video has its row";
  ASSERT_TRUE(StepNet([&] { return callbacks == 20; }));
  // With every video shown, another call adds no rows. The loop after it checks that the pages
  // joined up in playlist order, with no video skipped or repeated.
  load();
  EXPECT_EQ(pages->_thumbnails.size(), 20u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(pages->_thumbnails[i]->_currentVideoID(), static_cast<int>(i));
}

}  // namespace
}  // namespace ca::zepho
