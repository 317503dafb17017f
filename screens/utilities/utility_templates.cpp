/*
 * Builds the permission popup's object tree and registers the builder under the popup's address.
 * The builder makes the window root, fills the panel, wires both buttons to the window and finally
 * hands it the rows, the text and the picture, from which PermissionPopup::Init later shows what
 * suits the request.
 */
#include "screens/utilities/utility_templates.h"

#include "screens/templates/template_kit.h"
#include "screens/utilities/permission_popup.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using engine::localization::LocalizedText;
using Type = mobile::Permissions::Type;
using templates::AddButton;
using templates::AddImage;
using templates::AddText;
using templates::Place;

// The explanation of each permission: the term "Permissions/<type>" and the picture
// "Permission<type>".
std::vector<PermissionPopup::PermissionsTypeToLocKey> PermissionRows() {
  // Camera gives the term "Permissions/Camera" and the picture "PermissionCamera". A type without
  // an entry here finds no row in Init, and the popup keeps its authored content.
  const std::pair<Type, const char*> types[] = {{Type::Camera, "Camera"},
                                                {Type::Storage, "Storage"},
                                                {Type::Microphone, "Microphone"},
                                                {Type::Bluetooth, "Bluetooth"},
                                                {Type::PushNotification, "PushNotification"}};
  std::vector<PermissionPopup::PermissionsTypeToLocKey> rows;
  for (const auto& [type, name] : types)
    rows.push_back({type, std::string("Permissions/") + name, std::string("Permission") + name});
  return rows;
}

void BuildPermissionPopup(GameObject& root) {
  auto* popup = templates::MakeWindowRoot<PermissionPopup>(
      root, {WindowLayers::Popup, Window::BackBehaviour::Custom, true, true});
  // BackButton denies the request, so a tap on the blocker is kept from going back.
  popup->SetBlockerBackOnClick(false);
  GameObject* panel = AddImage(root, "Panel", Place::At({0.5f, 0.5f}, {900, 1000}))->gameObject();
  templates::AddLocalizedText(*panel, "Title", Place::Band(0.82f, 0.95f), "Permissions/Title");
  // Created without a term, since Init sets it from the matching row. The title is not passed to
  // SetTexts and so keeps its own term.
  LocalizedText* text = templates::AddLocalizedText(*panel, "Text", Place::Band(0.25f, 0.45f));
  engine::ui::Image* picture = AddImage(*panel, "Picture", Place::At({0.5f, 0.63f}, {300, 300}));
  picture->SetRaycastTarget(false);

  // The click handlers look the window up through this reference at each click and do nothing once
  // it is gone.
  engine::Ref<PermissionPopup> window(popup);
  // Continue lets the system ask, and the popup goes away with its transition.
  AddButton(*panel, "Continue", Place::At({0.5f, 0.12f}, {400, 120}))->onClick().Add([window] {
    if (auto* w = window.get()) {
      // Once Continue has set _clicked, BackButton returns without closing, so the handler has to
      // call Close itself.
      w->Continue();
      w->Close();
    }
  });
  AddButton(*panel, "Close", Place::At({0.94f, 0.95f}, {80, 80}), "X")->onClick().Add([window] {
    if (auto* w = window.get()) w->BackButton();
  });
  popup->SetKeys(PermissionRows());
  popup->SetTexts({text});
  popup->SetImages({picture});
}

}  // namespace

void RegisterUtilityTemplates() {
  templates::RegisterTemplate(PermissionPopup::ADDRESS, "PermissionPopup", BuildPermissionPopup);
}

}  // namespace ca::zepho::ui
