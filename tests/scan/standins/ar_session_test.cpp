// The AR stand-in the scan views rely on: the camera picture kept under the main camera,
// and what the camera reports only while the engine runs.
#include "platform/ar/ar_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ar/ar_engine.h"
#include "platform/ar/marker_observer.h"
#include "platform/ar/plane_finder.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::ar::ArEngine;
using engine::ar::ArSession;

class ArSessionTest : public EngineTest {};

TEST_F(ArSessionTest, TheEngineReportsWhatTheCameraSeesOnlyWhileItRuns) {
  // This tagged camera is the object under which the picture is expected once the engine has
  // started.
  auto* cam = engine::GameObject::Create("ARCamera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  auto* observer = engine::GameObject::Create("Markers")->AddComponent<engine::ar::MarkerObserver>();
  auto* finder = engine::GameObject::Create("Planes")->AddComponent<engine::ar::PlaneFinder>();
  std::vector<std::string> seen;
  observer->onMarkerFound().Add([&](const engine::ar::MarkerInstance& m) {
    seen.push_back("found " + std::to_string(m.instanceId) + " " + m.templateName);
  });
  observer->onMarkerLost().Add([&](const auto& m) { seen.push_back("lost " + std::to_string(m.instanceId)); });
  finder->onInteractiveHitTest().Add([&](const engine::ar::HitTestResult* hit) {
    seen.push_back(hit ? "hit " + std::to_string(hit->position.y) : "no plane");
  });

  // Both happen before the engine is initialized. The marker stays in view and is reported after
  // the start, while the tap is dropped: kept, it would show up below as "hit 1.000000".
  ArSession::ShowMarker(7, "Vobo22_Small");
  ArSession::TapPlane(engine::Vector3(0, 1, 0));
  Step(3);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(ArEngine::videoBackground(), nullptr);

  ArEngine::Initialize();
  Step();
  ASSERT_TRUE(ArEngine::IsRunning());
  auto* background = ArEngine::videoBackground();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->transform()->parent(), cam->transform());
  EXPECT_EQ(background->sharedMaterial()->GetColor("_Color"), engine::Color::white());
  EXPECT_EQ(background->sharedMaterial()->GetColor("_AddColor"), engine::Color::clear());
  // The marker that stayed in view is reported once; the tap made while off met nothing.
  Step(3);
  // Two taps before a single step: both are delivered, in the order made, and the one without a
  // plane arrives as a null hit.
  ArSession::TapPlane(std::nullopt);
  ArSession::TapPlane(engine::Vector3(0, 0.5f, 0));
  Step();
  // Hidden and shown again within one frame, the marker is still reported as lost and then found;
  // the two changes do not cancel out.
  ArSession::HideMarker(7, "Vobo22_Small");
  ArSession::ShowMarker(7, "Vobo22_Small");
  Step();
  // std::to_string writes a float with six decimals, hence 0.500000 for the height 0.5.
  EXPECT_EQ(seen, (std::vector<std::string>{"found 7 Vobo22_Small", "no plane", "hit 0.500000", "lost 7",
                                            "found 7 Vobo22_Small"}));
}

}  // namespace
}  // namespace kuvo::testing
