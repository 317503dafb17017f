#pragma once
// The popup of a mission dinosaur's globe marker: the dinosaur's icon and a continue
// button that downloads the Orvinet game, then runs the marker's launch.
#include <any>
#include <functional>

#include "framework/ui/window.h"
#include "platform/content/addressables.h"
#include "platform/ui/button.h"
#include "screens/collection/dino_icon_updated.h"

namespace ca::zepho {

class DinosaurOrvinet;

class OrvinetShortcutPopup : public ui::Window {
 public:
  void Init(const std::any& parameter) override;
  void Continue();

  DinosaurOrvinet* _dino() const { return _dinoRef.get(); }

  engine::content::AssetLabelReference _label;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<DinoIconUpdated> _dinoIcon;
  std::function<void()> callback;

 private:
  // The way back after a declined or failed download: the shell and the close button.
  void Cancel();
  engine::Ref<DinosaurOrvinet> _dinoRef;
};

}  // namespace ca::zepho
