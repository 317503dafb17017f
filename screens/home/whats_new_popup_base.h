#pragma once
// A popup of the what's-new chain: its button takes the player to the section it
// advertises (and the chain ends there); back closes it and goes on with the chain.
// Opened with the chain's next step (a std::function<void()>) as its parameter.
#include <any>
#include <functional>
#include <string>

#include "framework/ui/window.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

class WhatsNewPopupBase : public ui::Window {
 public:
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  virtual void OnClick();

  ui::MenuHUD::HUDButton _hudSection = ui::MenuHUD::HUDButton::Home;
  std::function<void()> _onBackCallback;
};

// The blocking update window: its button opens the app's store page; back closes it only in
// the development environment.
class UpdateWindow : public WhatsNewPopupBase {
 public:
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  void OnClick() override;

  std::string _urlAppStoreIOS;
  std::string _urlAppStoreGoogle;
  std::string _urlAppStoreChina;
  std::string _url;
};

}  // namespace ca::zepho
