/*
 * Ties one pending permission request to the popup: Init stores the request and fills in its
 * explanation, then Continue or BackButton answers it. Both set _clicked before they answer, so
 * whichever comes first decides and the other does nothing.
 */
#include "screens/utilities/permission_popup.h"

#include "platform/engine/log.h"

namespace ca::zepho {

using Request = mobile::Permissions::PermissionRequest;

void PermissionPopup::SetTexts(const std::vector<engine::localization::LocalizedText*>& texts) {
  _texts.assign(texts.begin(), texts.end());
}

void PermissionPopup::SetImages(const std::vector<engine::ui::Image*>& images) {
  _imgs.assign(images.begin(), images.end());
}

void PermissionPopup::Init(const std::any& parameter) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
  // parameter, an empty one and a null request all end in the branch below.
  auto* request = std::any_cast<std::shared_ptr<Request>>(&parameter);
  if (!request || !*request) {
    engine::Debug::LogWarning("The permission popup was opened without a permission request");
    Close();
    return;
  }
  _request = *request;
  const PermissionsTypeToLocKey* row = nullptr;
  for (const auto& k : _keys) {
    if (k._type == _request->_type()) {
      row = &k;
      break;
    }
  }
  // Without a row the authored texts and pictures stay.
  if (!row) return;
  for (const auto& t : _texts)
    if (auto* text = t.get()) text->SetTerm(row->_key);
  for (const auto& i : _imgs)
    if (auto* image = i.get()) image->SetSprite(row->_sprite);
}

void PermissionPopup::Continue() {
  if (_clicked) return;
  _clicked = true;
  if (_request) _request->AcceptRequest();
}

ui::WindowHandlePtr PermissionPopup::BackButton() {
  if (_clicked) return nullptr;
  _clicked = true;
  if (_request) _request->DenyRequest();
  return Close();
}

}  // namespace ca::zepho
