// The layers the window manager builds, their camera and their scaling.
#include <gtest/gtest.h>

#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui_blocker.h"
#include "framework/ui/window_scaler.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "tests/framework/ui/ui_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ui::KuvoUIContent;
using ca::zepho::ui::LayerOptions;
using ca::zepho::ui::WindowScaler;
using engine::ui::Canvas;
using engine::ui::CanvasScaler;
using MatchMode = LayerOptions::MatchMode;

// Derives from EngineTest rather than UiTest, whose SetUp registers the built-in content and
// creates the manager at once. Here a test must be able to adjust the content first, or leave it
// out.
class UiLayersTest : public EngineTest {
 protected:
  // Registers the app's content, adjusted, and creates the manager.
  UI* Make(const std::function<void(KuvoUIContent&)>& adjust = {}) {
    // Registration has to come before UI::Instance(), because a manager created without content
    // has no layers. The factory holds its own copy of adjust, so it does not depend on the
    // parameter's lifetime.
    engine::Resources::Register(UI::UI_CONTENT_PATH, [adjust] {
      auto c = std::make_shared<KuvoUIContent>();
      // The default argument is an empty function, and calling that would throw; such a call
      // leaves the content at its defaults.
      if (adjust) adjust(*c);
      return c;
    });
    return UI::Instance();
  }
};

TEST_F(UiLayersTest, EightCanvasesInDrawingOrderEachWithABlocker) {
  UI* ui = Make();
  const char* names[] = {"Background", "Middleground", "Foreground", "HUD", "Popup", "Loading", "OverLoading", "Debug"};
  // Stops the test on a wrong count, which keeps names[i] inside the array in the loop below.
  ASSERT_EQ(ui->_windowLayers().size(), 8u);
  int i = 0;
  for (const auto& [value, layer] : ui->_windowLayers()) {
    SCOPED_TRACE(names[i]);
    // One counter ties together the map key, the name and the canvas sorting order, so Popup must
    // be 4 in all three.
    EXPECT_EQ(value, i);
    GameObject* o = layer->_rect()->gameObject();
    EXPECT_EQ(o->name(), names[i]);
    EXPECT_EQ(o->parentObject(), ui->gameObject());
    EXPECT_EQ(o->layer(), engine::LayerMask::NameToLayer("UI"));
    auto* canvas = o->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), i);
    EXPECT_EQ(canvas->renderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), UI::_Camera());
    EXPECT_NE(o->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(layer->_scaler()->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // No window is open yet, so the blocker is the only child; windows become later siblings.
    ASSERT_EQ(o->children().size(), 1u);
    EXPECT_EQ(o->children()[0]->name(), "Blocker");
    EXPECT_EQ(o->children()[0]->GetComponent<ca::zepho::ui::UIBlocker>(), layer->_blocker());
    ++i;
  }
  EXPECT_EQ(ui->_windowLayers().begin()->second->name(), "Background");
  EXPECT_EQ(ui->_windowLayers().rbegin()->second->name(), "Debug");
}

TEST_F(UiLayersTest, TheCameraOrNoneInOverlayMode) {
  // Set before the manager is built, since the pipeline camera data checked below is expected on
  // its camera from the start.
  engine::GraphicsSettings::SetRenderPipeline("Pipeline");
  UI* ui = Make();
  engine::Camera* cam = UI::_Camera();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->gameObject(), ui->gameObject());
  EXPECT_FLOAT_EQ(cam->depth(), 1000);
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 960);  // half of 1920
  EXPECT_TRUE(cam->orthographic());
  EXPECT_EQ(cam->clearFlags(), engine::Camera::ClearFlags::Nothing);
  EXPECT_EQ(cam->cullingMask(), 1 << 5);
  EXPECT_FALSE(cam->useOcclusionCulling());
  EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.01f);
  EXPECT_FLOAT_EQ(cam->farClipPlane(), 1000);
  auto* data = ui->GetComponent<engine::PipelineCameraData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->renderType(), engine::PipelineCameraData::RenderType::Overlay);
  EXPECT_FALSE(data->renderShadows());

  // Restarting the engine lets the second Make build a new manager in overlay mode. The pointers
  // ui, cam and data belong to the first one and must not be used from here on.
  engine::Engine::ResetForTests();
  engine::Engine::Initialize(engine::EngineConfig{dataFolder(), {}});
  UI* overlay = Make([](KuvoUIContent& c) { c.SetCanvasInOverlay(true); });
  EXPECT_EQ(UI::_Camera(), nullptr);
  EXPECT_EQ(overlay->GetComponent<engine::Camera>(), nullptr);
  for (const auto& [value, layer] : overlay->_windowLayers())
    EXPECT_EQ(layer->_rect()->gameObject()->GetComponent<Canvas>()->renderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
}

TEST_F(UiLayersTest, WithoutContentTheManagerHasNoLayersAndOpensFail) {
  // The capture starts before UI::Instance(), because the error is logged while the manager is
  // being created.
  engine::LogCapture log;
  UI* ui = UI::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "UICONTENT WRONG : UI/UIContent"));
  EXPECT_TRUE(ui->_windowLayers().empty());
  EXPECT_EQ(UI::_Camera(), nullptr);
  // The template is registered so that the open fails on the missing layer and not on a missing
  // window. A default WindowSpec asks for Popup, whose value is the 4 in the message below.
  engine::content::Addressables::RegisterTemplate(KeyFor("A"), "A", [](GameObject& o) { BuildWindow(o, {}); });
  auto h = UI::Open<Window>(WindowReference(KeyFor("A")));
  Step(3);
  EXPECT_EQ(h->_status(), WindowHandle::Status::Failed);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "names the layer 4, which does not exist"));
}

TEST_F(UiLayersTest, LayerScalingFollowsTheWindowAndTheOrientation) {
  using ca::zepho::mobile::DeviceOrientation;
  using ca::zepho::mobile::Orientation;
  UI* ui = Make();
  auto* popup = ui->GetWindowLayer(WindowLayers::Popup);
  auto* hud = ui->GetWindowLayer(WindowLayers::HUD);
  // No window is opened on the HUD, so its scaler serves as the control: it must keep this value
  // through both turns.
  engine::Vector2 initial = hud->_scaler()->referenceResolution();

  engine::content::Addressables::RegisterTemplate(KeyFor("Own"), "Own", [](GameObject& o) {
    BuildWindow(o, {});
    auto* s = o.AddComponent<WindowScaler>();
    s->SetOverrideCanvasScaler(true);
    // With the override per orientation, the first options apply in portrait and the landscape
    // ones after a turn, so Popup goes from 720 by 1280 to 1280 by 720.
    s->SetOverridePerOrientation(true);
    s->SetCanvasScalerOptions(LayerOptions{MatchMode::MatchWidthOrHeight, {720, 1280}, 1});
    s->SetLandscape(LayerOptions{MatchMode::Shrink, {1280, 720}, 0.5f});
  });
  engine::content::Addressables::RegisterTemplate(KeyFor("Plain"), "Plain", [](GameObject& o) {
    WindowSpec spec;
    // This window has no WindowScaler, so its layer keeps its own reference, 1080 by 1920, with
    // the sides swapped in landscape. A separate layer keeps it apart from the scaler of the other
    // window.
    spec.layer = WindowLayers::Middleground;
    BuildWindow(o, spec);
  });
  UI::Open<Window>(WindowReference(KeyFor("Own")));
  UI::Open<Window>(WindowReference(KeyFor("Plain")));
  Step(3);
  auto* middle = ui->GetWindowLayer(WindowLayers::Middleground);
  EXPECT_EQ(popup->_scaler()->referenceResolution(), engine::Vector2(720, 1280));
  EXPECT_EQ(popup->_scaler()->screenMatchMode(), MatchMode::MatchWidthOrHeight);
  EXPECT_EQ(middle->_scaler()->referenceResolution(), engine::Vector2(1080, 1920));

  struct Turn {
    engine::device::ScreenOrientation screen;
    engine::device::PhysicalOrientation held;
    Orientation expected;
    engine::Vector2 popupReference, middleReference;
  };
  // The second turn goes back to portrait, which shows that the landscape options are not left
  // behind on the scalers.
  const Turn turns[] = {
      {engine::device::ScreenOrientation::LandscapeLeft, engine::device::PhysicalOrientation::LandscapeLeft,
       Orientation::Landscape, {1280, 720}, {1920, 1080}},
      {engine::device::ScreenOrientation::Portrait, engine::device::PhysicalOrientation::Portrait, Orientation::Portrait,
       {720, 1280}, {1080, 1920}},
  };
  for (const Turn& t : turns) {
    // The held and the screen orientation are both set before stepping, so the frames that follow
    // see a matching pair.
    engine::device::Screen::SetPhysicalOrientation(t.held);
    engine::device::Screen::SetOrientation(t.screen);
    Step(2);
    ASSERT_EQ(DeviceOrientation::_current(), t.expected);
    EXPECT_EQ(popup->_scaler()->referenceResolution(), t.popupReference);
    EXPECT_EQ(middle->_scaler()->referenceResolution(), t.middleReference);
    EXPECT_EQ(hud->_scaler()->referenceResolution(), initial);  // an empty layer does not change
  }
  // Windows are listed by layer value and not by opening order: Plain on Middleground (1) comes
  // before Own on Popup (4), although Own was opened first.
  EXPECT_EQ(ui->LogCurrentWindows("key"), "UI FAILED LOAD key.\nWINDOWS : \nPlain(Clone)\nOwn(Clone)");
}

TEST_F(UiLayersTest, WindowsCoverTheirLayerAboveItsBlocker) {
  UI* ui = Make();
  // The size is 720 / 1080 = 1280 / 1920 = two thirds of the portrait reference, so the aspect is
  // unchanged. A step follows to let the canvases take up the new size before the window opens.
  engine::device::Screen::Simulate(720, 1280, 320);  // a smaller screen: the canvases scale
  Step();
  engine::content::Addressables::RegisterTemplate(KeyFor("A"), "A", [](GameObject& o) { BuildWindow(o, {}); });
  UI::Open<Window>(WindowReference(KeyFor("A")));
  Step(3);
  auto* layer = ui->GetWindowLayer(WindowLayers::Popup);
  Window* w = layer->_window();
  ASSERT_NE(w, nullptr);
  auto* rect = w->GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(rect->parent(), layer->_rect());
  // Later siblings draw on top, so index 1 puts the window over the blocker at index 0.
  EXPECT_EQ(rect->GetSiblingIndex(), 1);  // after the blocker
  engine::Vector3 corners[4];
  // World corners include the canvas scale, so they are compared with the simulated screen's
  // pixels and not with the reference resolution. Corners 0 and 2 are opposite ones, bottom left
  // and top right, and together they fix the whole rectangle.
  rect->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 0, 1e-3);
  EXPECT_NEAR(corners[0].y, 0, 1e-3);
  EXPECT_NEAR(corners[2].x, 720, 1e-3);
  EXPECT_NEAR(corners[2].y, 1280, 1e-3);
}

}  // namespace
}  // namespace kuvo::testing
