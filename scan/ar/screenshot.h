#pragma once
// The photo of the AR photo mode: the button, the controller that obtains the storage
// permission and opens the photo window, and the photo window, which hides the rest of the
// interface for one frame, takes a picture of the screen (the room, the dinosaur and the
// series logo), stores it in the gallery album and shows it for a moment.
//
// Controller: idle -> working (from the press until the photo window has closed, so a
// second press in between does nothing) -> idle. Photo window: loading the logo ->
// capturing -> flash fading -> picture shown -> picture fading -> closed.
#include <functional>
#include <memory>
#include <vector>

#include "framework/mobile/permissions.h"
#include "framework/ui/window.h"
#include "framework/ui/window_prefab.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/localization/localized_string.h"
#include "platform/render/picture/gallery.h"
#include "platform/texture/raw_image.h"
#include "platform/texture/texture2d.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho::diyr {

class ScreenShotBtn : public engine::Behaviour {
 public:
  // Hidden until the photo scene shows it.
  void Awake() override;
  void Init(std::function<void()> onClick);
};

class ScreenShotController : public engine::Behaviour {
 public:
  using PermissionRequest = mobile::Permissions::PermissionRequest;
  // Answers left open before the attempt counts as refused.
  static constexpr int MAX_PERMISSION_REQUESTS = 5;

  ui::WindowPrefab _screenShotWindow;

  void Init();
  // The photo button's press.
  void OnPress();
  void RequestAnswer(PermissionRequest& request);
  engine::Routine ScreenShotRoutine();
  bool _IsWorking() const { return _isWorking; }

 private:
  void RequestStorage();
  engine::Routine EndAttempt();
  engine::Routine RequestAgainNextFrame();

  bool _isWorking = false;
  int _requests = 0;
};

class ScreenShotDIYR : public ui::Window {
 public:
  static constexpr const char* SCREENSHOT = "ScreenShot";

  engine::localization::LocalizedString _galleryName;
  engine::Ref<engine::ui::Image> _flash;
  engine::Ref<engine::ui::RawImage> _pictureTaken;
  std::vector<engine::Ref<engine::GameObject>> _listToDisactivate;
  engine::Ref<engine::ui::Image> _serieIcon;
  float _fadeOutTime = 2.f;
  float _pictureTakenViewingTime = 3.f;

  void Init(const std::any& parameter) override;
  virtual void OnSpriteLoaded(const Sprite& sprite);
  engine::Routine ScreenShotOpenHudAndDIYR();
  engine::Routine FadeOut(engine::ui::Graphic* image, float t);
  void OnDestroy() override;

  // Where the last picture went, once the gallery has answered.
  const engine::NativeGallery::Result& _LastSave() const { return _lastSave; }
  const std::shared_ptr<engine::Texture2D>& _Texture() const { return _texture; }

 private:
  SpriteHandle _handle;
  std::shared_ptr<engine::Texture2D> _texture;
  engine::NativeGallery::Result _lastSave;
};

}  // namespace ca::zepho::diyr
