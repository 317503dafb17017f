/*
 * Takes a photo of the screen and saves it, in two linked stages. The controller turns a button
 * press into a storage permission request, then opens the photo window once it is granted;
 * _isWorking blocks further presses until the attempt ends. The window loads the series logo
 * first, and the load's callback starts the capture coroutine, which hides the interface, reads
 * the screen, brings the interface back, plays the fades and closes the window.
 */
#include "scan/ar/screenshot.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/serie.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "scan/ar/permission_answer.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::diyr {

using engine::operator co_await;
using mobile::Permissions;
using ui::UI;
using ui::WindowLayers;

void ScreenShotBtn::Awake() { gameObject()->SetActive(false); }

void ScreenShotBtn::Init(std::function<void()> onClick) {
  // The search includes inactive objects, because Awake switches this one off.
  auto* button = GetComponentInChildren<engine::ui::Button>(true);
  if (!button) return;
  button->onClick().AddScoped(this, std::move(onClick));
}

// ---- the controller ----

void ScreenShotController::Init() {
  ui::Window* window = UI::GetWindow(WindowLayers::Middleground);
  ScreenShotBtn* button = window ? window->GetComponentInChildren<ScreenShotBtn>(true) : nullptr;
  if (!button) return;
  engine::Ref<ScreenShotController> self(this);
  button->Init([self] {
    if (auto* s = self.get()) s->OnPress();
  });
}

void ScreenShotController::OnPress() {
  if (_isWorking) return;
  _isWorking = true;
  // Reset on each accepted press, so that every attempt has its full number of requests.
  _requests = 0;
  RequestStorage();
}

void ScreenShotController::RequestStorage() {
  // Counted before asking: with a maximum of 5, the fifth open answer finds _requests at 5 and
  // ends the attempt, so there is no sixth request.
  ++_requests;
  engine::Ref<ScreenShotController> self(this);
  Permissions::Request(
      Permissions::Type::Storage,
      [self](PermissionRequest& request) {
        if (auto* s = self.get()) s->RequestAnswer(request);
      },
      true);
}

void ScreenShotController::RequestAnswer(PermissionRequest& request) {
  switch (ClassifyPermissionAnswer(request)) {
    case PermissionOutcome::Granted:
      StartCoroutine(ScreenShotRoutine());
      return;
    case PermissionOutcome::Denied:
      StartCoroutine(EndAttempt());
      return;
    case PermissionOutcome::AskAgain:
      // An answer that stays open is asked again, a bounded number of times.
      if (_requests >= MAX_PERMISSION_REQUESTS) {
        StartCoroutine(EndAttempt());
        return;
      }
      StartCoroutine(RequestAgainNextFrame());
      return;
  }
}

engine::Routine ScreenShotController::RequestAgainNextFrame() {
  // The wait lets the previous request's callback return before a new request is made.
  co_await engine::NextFrame();
  RequestStorage();
}

engine::Routine ScreenShotController::EndAttempt() {
  ui::WindowHandlePtr closed = UI::Close(WindowLayers::Popup);
  co_await closed;
  // Cleared only after the popup has closed, so a press during the closing does not start a second
  // attempt.
  _isWorking = false;
}

engine::Routine ScreenShotController::ScreenShotRoutine() {
  {
    ui::WindowHandlePtr closed = UI::CloseInstant(WindowLayers::Popup);
    co_await closed;
  }
  Analytics::Picture();
  ui::WindowHandlePtr opened = UI::OpenFromPrefab(&_screenShotWindow);
  co_await opened;
  // Working until the photo window has closed: the capture runs for several seconds more.
  engine::Ref<ui::Window> window(opened ? opened->_window() : nullptr);
  // A window that is destroyed or merely deactivated counts as closed. If opening gave no window,
  // the reference is empty and the wait ends at once.
  auto closed = engine::WaitWhile([window] { return window.get() != nullptr && window->gameObject()->activeInHierarchy(); });
  co_await closed;
  _isWorking = false;
}

// ---- the photo window ----

void ScreenShotDIYR::Init(const std::any&) {
  // Fully transparent until OnSpriteLoaded sets the logo, so the icon does not show without its
  // sprite.
  if (auto* icon = _serieIcon.get()) icon->SetColor({1, 1, 1, 0});
  DinosaurBase* dino = DinoSelection::_current();
  Serie* serie = dino ? dino->_serie() : nullptr;
  if (!serie) {
    engine::Debug::LogWarning("The photo window has no series logo to show: no photo is taken");
    return;
  }
  engine::Ref<ScreenShotDIYR> self(this);
  SpriteLoader::LoadInto(_handle, this, serie->_sprite, [self](const Sprite& sprite) {
    if (auto* s = self.get()) s->OnSpriteLoaded(sprite);
  });
}

void ScreenShotDIYR::OnSpriteLoaded(const Sprite& sprite) {
  if (auto* icon = _serieIcon.get()) {
    SpriteLoader::Show(icon, sprite);
    icon->SetColor(engine::Color::white());
  }
  StartCoroutine(ScreenShotOpenHudAndDIYR());
}

engine::Routine ScreenShotDIYR::ScreenShotOpenHudAndDIYR() {
  // A duration of 0 hides both layers at once, so that they are gone from the frame captured
  // below; the photo window itself stays, as its logo belongs in the picture.
  for (auto layer : {WindowLayers::Middleground, WindowLayers::HUD})
    if (ui::Window* w = UI::GetWindow(layer)) w->Hide(0.f);
  // The screen is read at the end of the frame, when it has been drawn without the hidden layers.
  co_await engine::WaitForEndOfFrame();

  Audio::PlaySound(SCREENSHOT);
  engine::render::ScreenImage picture = engine::render::ScreenPicture::Draw();
  // An empty picture skips only the texture and the saving; the steps after this block still run,
  // so the interface comes back and the window closes.
  if (!picture.empty()) {
    _texture = std::make_shared<engine::Texture2D>(picture.width(), picture.height(), engine::TextureFormat::RGB24, false);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) _texture->SetPixel(x, y, engine::Color(picture.GetPixel(x, y)));
    _texture->Apply();
    if (auto* shown = _pictureTaken.get()) {
      shown->SetTexture(_texture);
      shown->SetColor(engine::Color::white());
    }
    engine::Ref<ScreenShotDIYR> self(this);
    // The picture is moved into the save and must not be read afterwards, which is why its pixels
    // are copied to _texture first.
    engine::NativeGallery::SaveImageToGallery(std::move(picture), _galleryName.ToString(),
                                              engine::FullDateTimeNow() + ".png",
                                              [self](const engine::NativeGallery::Result& result) {
                                                if (auto* s = self.get()) s->_lastSave = result;
                                              });
  } else {
    engine::Debug::LogError("The screen has no size: the photo is not taken");
  }

  if (auto* hud = UI::GetWindow<ui::MenuHUD>()) hud->Show(0.f);
  if (ui::Window* w = UI::GetWindow(WindowLayers::Middleground)) w->Show(0.f);
  {
    engine::Routine fade = FadeOut(_flash.get(), _fadeOutTime);
    co_await fade;
  }
  for (auto& o : _listToDisactivate)
    if (auto* object = o.get()) object->SetActive(false);
  co_await engine::WaitForSeconds(_pictureTakenViewingTime);
  {
    engine::Routine fade = FadeOut(_pictureTaken.get(), _fadeOutTime);
    co_await fade;
  }
  // The image and this window both hold the texture, so both references are dropped before
  // closing.
  if (auto* shown = _pictureTaken.get()) shown->SetTexture(nullptr);
  _texture.reset();
  Close();
}

engine::Routine ScreenShotDIYR::FadeOut(engine::ui::Graphic* image, float t) {
  // Held weakly and looked up again each frame, because the image can be destroyed while the fade
  // is waiting.
  engine::Ref<engine::ui::Graphic> target(image);
  if (!image) co_return;
  engine::Color color = engine::Color::white();
  image->SetColor(color);
  // Time is summed from frame durations, so the fade lasts t seconds at any frame rate: with t =
  // 2, i = 0.5 gives an alpha of 0.75. A t of 0 or less goes straight to the transparent colour on
  // the first pass.
  for (float i = 0.f;; i += engine::Time::deltaTime()) {
    engine::ui::Graphic* g = target.get();
    if (!g) co_return;
    if (i >= t) {
      g->SetColor({0, 0, 0, 0});
      co_return;
    }
    color.a = 1.f - std::clamp(t > 0.f ? i / t : 1.f, 0.f, 1.f);
    g->SetColor(color);
    co_await engine::NextFrame();
  }
}

void ScreenShotDIYR::OnDestroy() {
  // The logo's handle needs an explicit release, while _texture is freed through its shared_ptr.
  SpriteLoader::Release(_handle);
}

}  // namespace ca::zepho::diyr
