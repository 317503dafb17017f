#pragma once
// The icon of a dinosaur of the current toy lines: the base icon drawn in the unlocked or
// locked colours on a background chosen by its series (per paddock, or a random one for
// the emberfall line), with the mission-of-the-week mark and the game-result marks (the
// Orvinet trophy, the nurturing badge) where the template shows them.
//
// A dinosaur whose series or paddock has no background is reported to the log; its icon
// stays usable, without the marks.
#include <string>
#include <vector>

#include "core/catalogue/filters.h"
#include "core/catalogue/serie.h"
#include "screens/collection/dino_icon_base.h"

namespace ca::zepho {

class DinoIconUpdated : public DinoIconBase {
 public:
  struct BackgroundPerPaddock {
    engine::Ref<Paddock> _paddock;
    std::string _sprite;
  };

  void Init(DinosaurBase* dino, Callback callback) override;

  // The steps of Init. SetBackground is false (and reported) when no background fits.
  bool SetBackground();
  void SetTimedIcon();
  void SetOrvinetTrophy();
  void SetBadge();

  // Configuration queries.
  bool IsProgressEnabledWithNoFollowup() const;
  bool IsProgressEnabledOrvinet() const;
  bool IsProgressEnabledNurturing() const;

  // Template settings.
  engine::Ref<engine::ui::Image> _background;
  bool _forceUnlocked = false;
  engine::Color _iconLocked{0.35f, 0.35f, 0.35f, 1.f};
  engine::Color _backgroundLocked{0.6f, 0.6f, 0.6f, 1.f};
  engine::Ref<Serie> _vantelo;
  std::vector<BackgroundPerPaddock> _vanteloBackgroundPerPaddock;
  engine::Ref<Serie> _orvinet;
  std::vector<BackgroundPerPaddock> _orvinetBackgroundPerPaddock;
  engine::Ref<Serie> _emberfall;
  std::vector<std::string> _emberfallBackgrounds;
  bool _timedIcon = false;
  engine::Ref<engine::GameObject> _timedIconObj;
  engine::Ref<engine::GameObject> _progressParent;
  bool _trophyOrvinet = false;
  engine::Ref<engine::ui::Image> _trophyOrvinetImg;
  std::vector<std::string> _orvinetTrophies;  // Bronze, Silver, Gold
  bool _nurturingBadge = false;
  std::vector<engine::Ref<engine::GameObject>> _nurturingBadges;

 private:
  bool SetPaddockBackground(const std::vector<BackgroundPerPaddock>& table);
  void SetBackgroundSprite(const std::string& sprite);
};

}  // namespace ca::zepho
