#pragma once
// The window templates of the shared interface utilities: the permission popup, under
// PermissionPopup::ADDRESS.
//
// Object names inside, for tests and the app host:
//   PermissionPopup: "Panel/Title", "Panel/Text", "Panel/Picture", "Panel/Continue", "Panel/Close"
namespace ca::zepho::ui {

void RegisterUtilityTemplates();

}  // namespace ca::zepho::ui
