#pragma once
// The in-app permission pre-prompt: explains why the app needs a permission the user
// refused before, then either lets the system ask again (continue) or gives up (back or
// close). The main scene's permission hook opens it with the pending request.
//
// One row per permission type gives the explanation's term and picture; every text and
// image of the popup shows the row of the request's type. Each request is answered once.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/mobile/permission_request.h"
#include "framework/mobile/permissions.h"
#include "framework/ui/window.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/image.h"
#include "screens/screen_addresses.h"

namespace ca::zepho {

class PermissionPopup : public ui::Window {
 public:
  struct PermissionsTypeToLocKey {
    mobile::Permissions::Type _type = mobile::Permissions::Type::Camera;
    std::string _key;     // the explanation's term
    std::string _sprite;  // the picture
  };

  // Its address (and the GUID references carry: the MD5 of the address).
  static constexpr ui::ScreenAddress ADDRESS{"window:PermissionPopup", "631968adeef452e20fe1020d7e0cde8b"};

  // The parameter is the pending request (a std::shared_ptr<Permissions::PermissionRequest>);
  // anything else closes the popup without answering.
  void Init(const std::any& parameter) override;
  // Lets the system ask. The popup stays: its button closes it.
  void Continue();
  // Declines the request, then closes; none once the request was answered.
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  const std::shared_ptr<mobile::Permissions::PermissionRequest>& request() const { return _request; }
  bool clicked() const { return _clicked; }

  // Template settings.
  void SetKeys(std::vector<PermissionsTypeToLocKey> keys) { _keys = std::move(keys); }
  void SetTexts(const std::vector<engine::localization::LocalizedText*>& texts);
  void SetImages(const std::vector<engine::ui::Image*>& images);

 private:
  std::vector<PermissionsTypeToLocKey> _keys;
  std::vector<engine::Ref<engine::localization::LocalizedText>> _texts;
  std::vector<engine::Ref<engine::ui::Image>> _imgs;
  std::shared_ptr<mobile::Permissions::PermissionRequest> _request;
  bool _clicked = false;
};

}  // namespace ca::zepho
