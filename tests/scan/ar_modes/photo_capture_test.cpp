// The photo: the storage permission granted, denied or refused for good; the picture in
// the gallery album (a PNG of the screen's size) with the interface hidden and the series
// logo shown; the interface back after it; a second press while it runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/startup/main.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "platform/render/picture/gallery.h"
#include "platform/render/picture/screen_picture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_driver.h"
#include "scan/ar/screenshot.h"
#include "tests/scan/ar_modes/ar_modes_fixture.h"

namespace kuvo::testing {
namespace {

namespace fs = std::filesystem;
using ca::zepho::diyr::ScreenShotController;
using ca::zepho::diyr::ScreenShotDIYR;
using ca::zepho::diyr::VuforiaDIYR;
using engine::android::PermissionAnswer;

constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

class PhotoCaptureTest : public ArModesTest {
 protected:
  void SetUp() override {
    ArModesTest::SetUp();
    // The main scene's permission prompt, as the app installs it (no popup to ask in).
    engine::GameObject::Create("Main")->AddComponent<ca::zepho::Main>();
    Terms({{ca::zepho::ArScenes::GALLERY_TERM, "Kuvo Photos"}});
    pictures.clear();
    ca::zepho::Analytics::_onEventRecorded().Add([this](const nlohmann::ordered_json& r) {
      if (r.value("event_name", "") == "picture") pictures.push_back(r.value("dino_name", ""));
    });
  }
  void TearDown() override {
    engine::NativeGallery::WaitForPendingSaves();
    ArModesTest::TearDown();
  }

  VuforiaDIYR* PlacedScene() {
    VuforiaDIYR* scene = EnterPhoto("Emb_M401", "emberfall");
    if (!scene) return nullptr;
    TapFloor({0.f, -1.f, 2.5f});
    Step(90);
    return scene;
  }
  // A phone that asks for storage (below API level 29), asked afresh.
  static void OldPhone() {
    engine::device::Device::SetAndroidApiLevel(28);
    engine::PlayerPrefs::DeleteKey("Storage");
    ca::zepho::mobile::Permissions::ResetForTests();
  }
  static fs::path Album() { return engine::NativeGallery::AlbumFolder("Kuvo Photos"); }
  static std::vector<fs::path> AlbumFiles() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(Album(), ec)) out.push_back(e.path());
    return out;
  }
  static bool PressPhoto() { return engine::ui::UiDriver::Tap(InWindow("Photo/Shutter")); }
  // Frames until the photo window has gone again (the whole capture lasts about 7 s).
  static bool WaitForPhotoWindowClosed(ScreenShotController* controller) {
    return StepUntil([&] { return !controller->_IsWorking(); }, 30 * 12) > 0;
  }
  // A press of the photo button, once it has been taken up.
  static bool Press(ScreenShotController* controller) {
    return PressPhoto() && StepUntil([&] { return controller->_IsWorking(); }, 10) > 0;
  }
  static std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::uint32_t BigEndian(const std::string& s, size_t at) {
    return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
  }

  std::vector<std::string> pictures;
};

TEST_F(PhotoCaptureTest, APhotoGoesIntoTheAlbumWithOnlyTheRoomTheDinosaurAndTheLogo) {
  // A device that needs no storage permission.
  engine::device::Device::SetAndroidApiLevel(33);
  VuforiaDIYR* scene = PlacedScene();
  ASSERT_NE(scene, nullptr);
  ScreenShotController* controller = scene->_screenShotController.get();
  // What the screen shows with the interface: the back button's dark corner.
  engine::Color32 backShown = engine::render::ScreenPicture::Draw().GetPixel(108, 1920 - 135);

  ASSERT_TRUE(PressPhoto());
  ScreenShotDIYR* window = nullptr;
  ASSERT_GT(StepUntil([&] { return (window = UI::GetWindow<ScreenShotDIYR>()) && window->_Texture(); }, 60), 0);
  EXPECT_EQ(pictures, std::vector<std::string>{"Allosaur"});
  // A second press while the photo runs does nothing.
  ASSERT_TRUE(PressPhoto());
  Step(3);
  EXPECT_EQ(pictures.size(), 1u);

  // The captured picture: the screen's size; the interface hidden, the logo there.
  const auto& texture = window->_Texture();
  EXPECT_EQ(texture->width(), 1080);
  EXPECT_EQ(texture->height(), 1920);
  engine::Color32 backInPhoto = engine::Color32(texture->GetPixel(108, 1920 - 135));
  EXPECT_NE(backInPhoto.r, backShown.r) << "the back button is not in the photo";
  engine::Color32 logo = engine::Color32(texture->GetPixel(350, static_cast<int>(1920 * 0.9f)));
  EXPECT_EQ(logo.r, 255);
  EXPECT_EQ(logo.g, 255);
  // Shown again right after the capture.
  Step();
  EXPECT_FLOAT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(InWindow("Back")), 1.f);

  ASSERT_TRUE(WaitForPhotoWindowClosed(controller));
  EXPECT_EQ(UI::GetWindow<ScreenShotDIYR>(), nullptr);
  engine::NativeGallery::WaitForPendingSaves();
  Step();
  auto files = AlbumFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  EXPECT_NE(files[0].filename().string().find(", "), std::string::npos) << files[0];
  std::string png = ReadFile(files[0]);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(BigEndian(png, 16), 1080u);
  EXPECT_EQ(BigEndian(png, 20), 1920u);
  EXPECT_EQ(png[24], 8) << "8 bits per channel";
  EXPECT_EQ(png[25], 2) << "RGB";
  // The album lives in the data folder.
  EXPECT_EQ(Album().parent_path().parent_path(), engine::Application::persistentDataPath());

  // The button works again.
  ASSERT_TRUE(Press(controller));
  ASSERT_TRUE(WaitForPhotoWindowClosed(controller));
  engine::NativeGallery::WaitForPendingSaves();
  Step();
  EXPECT_EQ(AlbumFiles().size(), 2u) << "a photo never overwrites the one before";
}

TEST_F(PhotoCaptureTest, ARefusedStoragePermissionEndsTheAttemptWithNoFile) {
  struct Case {
    const char* what;
    PermissionAnswer answer;
  };
  for (const Case& c : {Case{"denied", PermissionAnswer::Deny}, Case{"never again", PermissionAnswer::DenyAndDontAskAgain}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    OldPhone();
    engine::android::RuntimePermissions::SetAnswer(kStoragePermission, c.answer);
    VuforiaDIYR* scene = PlacedScene();
    ASSERT_NE(scene, nullptr);
    ScreenShotController* controller = scene->_screenShotController.get();
    ASSERT_TRUE(Press(controller));
    ASSERT_GT(StepUntil([&] { return !controller->_IsWorking(); }, 120), 0);
    EXPECT_EQ(UI::GetWindow<ScreenShotDIYR>(), nullptr);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(Showing(WindowLayers::Popup), "none");
    engine::NativeGallery::WaitForPendingSaves();
    EXPECT_TRUE(AlbumFiles().empty());
    // The model stays in the room: the permission dialog's focus change does not leave.
    EXPECT_FALSE(scene->_Clicked());

    // Granted later (in the system settings): the next press takes the photo.
    engine::android::RuntimePermissions::SetGranted(kStoragePermission, true);
    ASSERT_TRUE(Press(controller));
    ASSERT_TRUE(WaitForPhotoWindowClosed(controller));
    EXPECT_EQ(pictures.size(), 1u);
  }
}

TEST_F(PhotoCaptureTest, TheFocusThatAPermissionDialogTakesDoesNotLeaveTheScene) {
  OldPhone();
  engine::android::RuntimePermissions::SetAnswer(kStoragePermission, PermissionAnswer::None);
  VuforiaDIYR* scene = PlacedScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(PressPhoto());
  Step(2);
  ASSERT_TRUE(scene->_screenShotController->_IsWorking());
  engine::Engine::SetFocused(false);
  Step();
  engine::Engine::SetFocused(true);
  Step();
  EXPECT_FALSE(scene->_Clicked());
}

TEST_F(PhotoCaptureTest, AFailedWriteIsLoggedAndLeavesTheAlbumAsItWas) {
  // An album whose folder cannot be made: a file stands where it should be.
  fs::create_directories(Album().parent_path());
  std::ofstream(Album()) << "not a folder";
  engine::render::ScreenImage image(4, 4);
  std::optional<engine::NativeGallery::Result> result;
  engine::NativeGallery::SaveImageToGallery(std::move(image), "Kuvo Photos", "x.png",
                                            [&](const engine::NativeGallery::Result& r) { result = r; });
  engine::NativeGallery::WaitForPendingSaves();
  Step();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->saved);
  EXPECT_FALSE(result->error.empty());
  EXPECT_EQ(ReadFile(Album()), "not a folder");
}

TEST_F(PhotoCaptureTest, AlbumAndFileNamesAreCleanedBeforeTheyBecomePaths) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"Kuvo Photos", "Kuvo Photos"}, {"../../etc", "....etc"}, {"..", ""}, {" . ", ""},
                        {"a/b\\c", "abc"},           {"\x01tab\tbed", "tabbed"},      {"  ", ""}};
  for (const Case& c : cases) EXPECT_EQ(engine::NativeGallery::CleanName(c.in), c.out) << c.in;
  EXPECT_EQ(engine::NativeGallery::AlbumFolder("..").filename(), engine::NativeGallery::DEFAULT_ALBUM);
  EXPECT_LE(engine::NativeGallery::CleanName(std::string(500, 'x')).size(), engine::NativeGallery::MAX_NAME_LENGTH);
  std::tm t{};
  t.tm_year = 123;
  t.tm_mon = 11;
  t.tm_mday = 26;
  t.tm_wday = 2;
  t.tm_hour = 9;
  t.tm_min = 44;
  t.tm_sec = 7;
  EXPECT_EQ(engine::FullDateTime(t), "Tuesday, 26 December 2023 09:44:07");
}

}  // namespace
}  // namespace kuvo::testing
