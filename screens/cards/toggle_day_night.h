#pragma once
// The day/night switch of a dinosaur card: steps the paddock to its next lighting set-up and
// makes the scene follow (moon light, night flare, camera input, music), behind a loading
// window. Shown only for an owned dinosaur.
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"

namespace ca::zepho {

class EmberfallPaddockInit;
class PlaylistHelper;

class ToggleDayNight : public engine::Behaviour {
 public:
  void Start() override;
  void OnClick();
  engine::Routine OnClickRoutine();

  engine::Ref<engine::ui::Button> _button;
  float _waitTime = 0.f;
  ui::WindowReference _loading;
  engine::Ref<engine::GameObject> _moonImage;
  engine::Ref<engine::GameObject> _sunImage;

  EmberfallPaddockInit* _Paddock() const;

 private:
  engine::Ref<EmberfallPaddockInit> _paddock;
  engine::Ref<PlaylistHelper> _playlistHelper;
};

}  // namespace ca::zepho
