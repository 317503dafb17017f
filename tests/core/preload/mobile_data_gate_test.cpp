/*
 * Checks how the video gate decides by network kind and by the consent flag of the asset
 * downloads. ManageErrorCases either calls the completion callback or tells of a refusal. On
 * mobile data without consent it also opens an instruction window, whose confirmation sets the
 * flag and lets the video go on. Without a network it keeps retrying while frames pass.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "content/assets_controller.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/device/device.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"
#include "video/manage_internet_error.h"

namespace {

using engine::device::Device;
using engine::device::NetworkReachability;
using Reach = NetworkReachability;

// The mobile-data instruction window: it keeps the confirmation it was opened with.
class InstructionWindow : public ca::zepho::ui::Window {
 public:
  // Static because the UI builds the window from a template and the test never holds a pointer to
  // it. SetUp clears it, since a confirmation kept from an earlier test would belong to that
  // test's gate.
  static inline std::function<void()> confirm;
  void Init(const std::any& parameter) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // parameter leaves confirm unchanged.
    if (auto* a = std::any_cast<ca::zepho::ui::Action>(&parameter)) confirm = *a;
  }
};

class MobileDataGateTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstructionWindow::confirm = nullptr;
    ca::zepho::assets::AssetsController::_isLTEDownloadAllowed = false;
    ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
    ca::zepho::ui::UI::Instance();
    // Must be registered under the same key that the gate's window reference gets below, or the
    // gate would have no window to open.
    engine::content::Addressables::RegisterTemplate("0000000000000000000000000000b001", "MobileData",
                                                    [](engine::GameObject& root) {
                                                      root.AddComponent<engine::ui::RectTransform>();
                                                      root.AddComponent<engine::ui::CanvasGroup>();
                                                      root.AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
                                                      root.AddComponent<InstructionWindow>()->SetWindowLayer(
                                                          ca::zepho::ui::WindowLayers::Popup);
                                                    });
    gate = engine::GameObject::Create("Videos")->AddComponent<ca::zepho::ManageInternetError>();
    gate->_mobileDataWindow = ca::zepho::ui::WindowReference("0000000000000000000000000000b001");
    gate->_onComplete = [this] { ++completed; };
    gate->_onNoInternet = [this] { ++refused; };
  }
  ca::zepho::ManageInternetError* gate = nullptr;
  int completed = 0, refused = 0;
};

TEST_F(MobileDataGateTest, TheVideoGateSharesTheMobileDataConsent) {
  // The case without consent has to stay last: the code after the loop confirms the window it
  // opened and expects its counts of 0 and 1 to become 1 and 1.
  struct Case {
    Reach reach;
    bool consent;
    int completed, refused;
  } cases[] = {
      {Reach::ReachableViaLocalAreaNetwork, false, 1, 0},
      {Reach::ReachableViaCarrierDataNetwork, true, 1, 0},
      {Reach::ReachableViaCarrierDataNetwork, false, 0, 1},
  };
  for (const auto& c : cases) {
    completed = refused = 0;
    // Set again for each case, so that none depends on a callback an earlier case may have used
    // up.
    gate->_onNoInternet = [this] { ++refused; };
    Device::SetInternetReachability(c.reach);
    ca::zepho::assets::AssetsController::_isLTEDownloadAllowed = c.consent;
    gate->ManageErrorCases();
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(refused, c.refused);
  }
  // The last case opened the instruction window; its confirmation gives the consent.
  Step(5);
  ASSERT_TRUE(InstructionWindow::confirm);
  InstructionWindow::confirm();
  EXPECT_TRUE(ca::zepho::assets::AssetsController::_isLTEDownloadAllowed);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(refused, 1) << "the refusal is told once";
}

TEST_F(MobileDataGateTest, WithNoNetworkItWaitsForOne) {
  Device::SetInternetReachability(Reach::NotReachable);
  gate->ManageErrorCases();
  // A second call while the gate is already retrying neither repeats the refusal nor leads to a
  // second completion later.
  gate->ManageErrorCases();
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(gate->_IsRetrying());
  Step(60);
  EXPECT_EQ(completed, 0);
  // Nothing calls the gate after this; its own retry has to notice the network within the steps
  // below.
  Device::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
  Step(40);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(gate->_IsRetrying());
}

}  // namespace
