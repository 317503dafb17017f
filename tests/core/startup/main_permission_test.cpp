// The main scene's in-app permission hook when the scene names no popup to ask in.
#include <gtest/gtest.h>

#include "core/startup/main.h"
#include "framework/mobile/permission_request.h"
#include "framework/mobile/permissions.h"
#include "platform/device/android.h"
#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::mobile::Permissions;
using engine::android::PermissionAnswer;
using engine::android::RuntimePermissions;

class MainPermissionTest : public EngineTest {};

TEST_F(MainPermissionTest, ARequestWithNoPopupToAskInIsRefusedRatherThanLeftWaiting) {
  // Refused once before, so the next request goes through the in-app hook.
  RuntimePermissions::SetAnswer("android.permission.CAMERA", PermissionAnswer::Deny);
  Permissions::Request(Permissions::Type::Camera, nullptr, false);
  Step();
  ASSERT_EQ(Permissions::Verify(Permissions::Type::Camera), Permissions::Status::Denied);

  engine::GameObject::Create("Main")->AddComponent<ca::zepho::Main>();
  engine::LogCapture log;
  int completions = 0;
  Permissions::Request(Permissions::Type::Camera, [&](Permissions::PermissionRequest& r) {
    ++completions;
    EXPECT_EQ(r._Answer(), Permissions::PermissionRequest::Answers::Denied);
  }, false);
  Step(3);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No in-app permission popup"));
}

}  // namespace
}  // namespace kuvo::testing
