#pragma once
// A tappable place on the home globe. The globe's spin finds it in the parents of the
// collider a tap hits and runs OnClick; the marker manager sets it up and fades it in.
#include <functional>

#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/maths.h"
#include "platform/engine/routine.h"
#include "screens/home/hide_target_base.h"
#include "screens/home/home_marker.h"

namespace ca::zepho {

class DinosaurOrvinet;
class Instructions;
class OrvinetManager;

// A tap shows the game's instructions; confirming downloads the game's content, then opens
// its loading window and, in landscape, its setup window (instructions first).
class Marker : public HomeMarker {
 public:
  static constexpr const char* NEW_GAME = "new";

  void Awake() override;
  virtual void Init(DinosaurOrvinet* /*dino*/, engine::Vector2 /*pos*/) {}
  virtual void Init() {}
  virtual void Show(float /*duration*/) {}
  virtual void OnClick();
  virtual engine::Routine GameRoutine(ui::WindowReference loading, ui::WindowReference setup);
  // Blocks the menu shell and downloads the label; on success starts `next` on this
  // marker, otherwise lets the shell go.
  void DownloadGame(const engine::content::AssetLabelReference& gameLabel, std::function<engine::Routine()> next);

  // Taps are ignored while the manager says so.
  bool TapsIgnored() const;

  engine::content::AssetLabelReference _label;
  const Instructions* _instructions = nullptr;
  ui::WindowReference _window;
  ui::WindowReference _loading;
  engine::Ref<OrvinetManager> _orvinetController;

 protected:
  // The fade-in of a marker: while it faces the viewer (the fader's band has not begun)
  // the alpha follows the time, up to `duration`; then the far-side fader takes over.
  engine::Routine FadeIn(float duration, engine::Ref<engine::Transform> target, engine::Ref<HideTargetBase> hide,
                         std::function<void(float)> setAlpha, bool opaqueAtEnd);
  bool OnVisibleSide(engine::Transform* target, HideTargetBase* hide) const;
  // The steps every launch shares: priority, analytics, the loading window, landscape.
  static engine::Routine OpenLoadingInLandscape(ui::WindowReference loading);
};

}  // namespace ca::zepho
