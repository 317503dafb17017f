// The software picture of the screen: the camera picture's tint, renderers as flat
// silhouettes in their colour, farthest first, the interface by sorting order with canvas
// group alpha, texts in a real font, and the PNG it encodes.
#include "platform/render/picture/screen_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ar/ar_engine.h"
#include "platform/ar/ar_session.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using namespace engine::render;

class ScreenPictureTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The pixel positions in the tests, such as the middle at (100, 200), rest on this size.
    device::Screen::Simulate(200, 400, 160);
    Step();
  }
  static ui::Canvas* MakeCanvas(const std::string& name, int order) {
    auto* o = GameObject::Create(name);
    o->AddComponent<ui::RectTransform>();
    auto* canvas = o->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(order);
    return canvas;
  }
  // A rectangle in screen pixels (bottom-left origin) on a screen-covering canvas.
  template <typename T>
  static T* Add(GameObject* parent, const std::string& name, Rect r) {
    // With both anchors and the pivot at the bottom left, the anchored position is the rectangle's
    // lower left corner and the size delta its full size: {0, 300, 200, 80} covers rows 300 to
    // 379. The RectTransform is added before T, so T finds it already laid out.
    auto* o = GameObject::Create(name, parent->transform());
    auto* rect = o->AddComponent<ui::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchoredPosition({r.x, r.y});
    return o->AddComponent<T>();
  }
  static Camera* MainCamera() {
    auto* o = GameObject::Create("Main");
    // The tag marks this camera as the main one. Its blue of 0.5 comes out as 128 in a pixel,
    // which a test checks.
    o->SetTag("MainCamera");
    auto* c = o->AddComponent<Camera>();
    c->SetBackgroundColor({0, 0, 0.5f, 1});
    return c;
  }
  // Makes a new material on each call, so recolouring one renderer cannot change another.
  static std::shared_ptr<Material> Colored(Color c) {
    auto m = std::make_shared<Material>("Lit");
    m->SetColor("_BaseColor", c);
    return m;
  }
};

TEST_F(ScreenPictureTest, RenderersAreDrawnInTheirColourNearestInFront) {
  MainCamera();
  auto box = [](const std::string& name, Vector3 at, Color c) {
    auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
    r->transform()->SetPosition(at);
    // No mesh is given, so the silhouette has to come from these bounds: a cube of side 2 around
    // the object.
    r->SetLocalBounds(Bounds(Vector3::zero(), {2, 2, 2}));
    r->SetSharedMaterial(Colored(c));
    return r;
  };
  // Both boxes stand on the camera's axis, so they compete for the middle pixel; only the depth of
  // 10 against 20 decides which one shows.
  box("Far", {0, 0, 20}, {1, 0, 0, 1});
  auto* nearBox = box("Near", {0, 0, 10}, {0, 1, 0, 1});
  ScreenImage picture = ScreenPicture::Draw();
  ASSERT_EQ(picture.width(), 200);
  ASSERT_EQ(picture.height(), 400);
  // The near box covers the middle (shaded green); the background shows at the corner.
  Color32 middle = picture.GetPixel(100, 200);
  // Shading changes the brightness, so green has only a lower bound, while red must be exactly 0:
  // none of the far box may show through.
  EXPECT_GT(middle.g, 60);
  EXPECT_EQ(middle.r, 0);
  EXPECT_EQ(picture.GetPixel(2, 2).b, 128);
  // A disabled renderer is not drawn: the far one shows through.
  nearBox->SetEnabled(false);
  EXPECT_GT(ScreenPicture::Draw().GetPixel(100, 200).r, 60);
}

TEST_F(ScreenPictureTest, TheCameraPictureTakesItsTint) {
  MainCamera();
  ar::ArEngine::Initialize();
  Step(3);
  // Asserted, not just expected, because the background is dereferenced further down.
  ASSERT_NE(ar::ArEngine::videoBackground(), nullptr);
  Color32 plain = ScreenPicture::Draw().GetPixel(10, 10);
  EXPECT_EQ(plain, Color32(ScreenPicture::CAMERA_FEED));
  // The colour is set on the shared material, so no private copy is made and the picture reads the
  // same object.
  ar::ArEngine::videoBackground()->sharedMaterial()->SetColor(ar::ArEngine::COLOR_PROPERTY, {0, 0, 1, 1});
  Color32 tinted = ScreenPicture::Draw().GetPixel(10, 10);
  // A pure blue tint takes out red and green and leaves the feed's blue, as a multiplication by
  // channel would.
  EXPECT_EQ(tinted.r, 0);
  EXPECT_EQ(tinted.g, 0);
  EXPECT_GT(tinted.b, 90);
}

TEST_F(ScreenPictureTest, TheInterfaceIsDrawnBySortingOrderWithGroupAlpha) {
  // The canvas with the higher order is created first, so drawing in order of creation would put
  // white over red and fail.
  ui::Canvas* top = MakeCanvas("Top", 10);
  ui::Canvas* bottom = MakeCanvas("Bottom", 0);
  Add<ui::Image>(top->gameObject(), "Red", {0, 0, 100, 100})->SetColor({1, 0, 0, 1});
  Add<ui::Image>(bottom->gameObject(), "White", {0, 0, 200, 200})->SetColor({1, 1, 1, 1});
  ScreenImage picture = ScreenPicture::Draw();
  // Both images cover (50, 50), only the white one reaches (150, 150), and (150, 300) lies above
  // both. There is no camera in this test, so the uncovered part is black.
  EXPECT_EQ(picture.GetPixel(50, 50), (Color32{255, 0, 0, 255})) << "the higher order is on top";
  EXPECT_EQ(picture.GetPixel(150, 150), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(picture.GetPixel(150, 300), (Color32{0, 0, 0, 255})) << "nothing there: black";

  // Half a group's alpha lets half of what is below through; an inactive object is not drawn.
  top->gameObject()->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
  Color32 blended = ScreenPicture::Draw().GetPixel(50, 50);
  // Red at half alpha over white: red stays 255, green becomes 0.5 * 0 + 0.5 * 255 = 127.5. The
  // tolerances leave room for rounding.
  EXPECT_NEAR(blended.r, 255, 1);
  EXPECT_NEAR(blended.g, 128, 2);
  bottom->gameObject()->SetActive(false);
  // With the white canvas gone, the half-transparent red lies over black, so no green is left.
  EXPECT_NEAR(ScreenPicture::Draw().GetPixel(50, 50).g, 0, 1);
}

TEST_F(ScreenPictureTest, TextsAndSpriteNamesAreSetInAFont) {
  ui::Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* text = Add<ui::Text>(canvas->gameObject(), "Title", {0, 300, 200, 80});
  text->SetFontSize(40);
  text->SetColor({1, 1, 1, 1});
  // Counts the pixels with red above 128 in rows y0 up to but not including y1, over the full
  // width. It measures text only while the background stays dark.
  auto countLit = [](const ScreenImage& p, int y0, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < p.width(); ++x) lit += p.GetPixel(x, y).r > 128;
    return lit;
  };
  EXPECT_EQ(countLit(ScreenPicture::Draw(), 300, 380), 0) << "an empty text draws nothing";
  text->SetText("Kuvo lab");
  int lit = countLit(ScreenPicture::Draw(), 300, 380);
  // The bounds hold for any reasonable font: more than a few specks, yet under 8000 of the 16000
  // pixels in the text's rectangle.
  EXPECT_GT(lit, 100);
  EXPECT_LT(lit, 200 * 80 / 2) << "glyphs, not a filled box";
  auto* image = Add<ui::Image>(canvas->gameObject(), "Logo", {0, 0, 200, 100});
  // The image itself is black, so lit pixels in rows 0 to 99 can come only from the name drawn on
  // it. The title, in rows 300 to 379, is outside the count.
  image->SetColor({0, 0, 0, 1});
  image->SetSprite("Serie_Emberfall");
  EXPECT_GT(countLit(ScreenPicture::Draw(), 0, 100), 50) << "the sprite's name, light on dark";
}

TEST_F(ScreenPictureTest, ThePictureIsWrittenAsAnRgbPngOfTheScreensSize) {
  auto path = dataFolder() / "shot.png";
  ASSERT_TRUE(ScreenPicture::WritePNG(path));
  std::ifstream in(path, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), {});
  // The signature takes 8 bytes and the header chunk 25, so a longer file has something after its
  // header. The assertion also guards the fixed offsets read next.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // Sizes are stored with the high byte first, so 200 sits in the last of the width's four bytes.
  // The cast matters because a signed char would read it as -56.
  EXPECT_EQ(static_cast<unsigned char>(png[19]), 200);
  // 400 does not fit in one byte: it is 1 * 256 + 144, from bytes 22 and 23.
  EXPECT_EQ(static_cast<unsigned char>(png[23]) + 256 * static_cast<unsigned char>(png[22]), 400);
  EXPECT_EQ(png[25], 2) << "RGB, no alpha";
  // A picture needs at least one pixel in each direction, and a side one above MAX_SIDE is refused
  // as well.
  EXPECT_THROW(ScreenImage(0, 10), std::invalid_argument);
  EXPECT_THROW(ScreenImage(10, ScreenPicture::MAX_SIDE + 1), std::invalid_argument);
}

}  // namespace
