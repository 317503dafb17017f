#pragma once
// The soundscape window's music switch: mutes and unmutes every playlist (red shows muted,
// green shows playing) and counts the switch for analytics. Music muted here never stays
// muted after the window is gone.
#include "framework/ui/canvas_group_animations.h"
#include "games/soundscape/ruv_udedoz_td_helper.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class SSToggleTheme : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClick();

  // Template settings.
  engine::Ref<ui::CanvasGroupAnimations> _redButton;
  engine::Ref<ui::CanvasGroupAnimations> _greenButton;
  engine::Ref<RuvUdedozTDHelper> _tDController;

  bool _isPlaying = true;

  // Every playlist controller silenced, or given back the volume it had.
  static void MuteAllPlaylists(bool mute);
};

}  // namespace ca::zepho
