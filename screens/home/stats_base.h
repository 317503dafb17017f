#pragma once
// A stats card on the home screen: a count over a total, read from the catalogue and the
// progress store when the card is made, shown at once or counted up from 0.
#include <vector>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "screens/home/dinos_captured_info.h"

namespace ca::zepho {

class Serie;

class StatsBase : public engine::Behaviour {
 public:
  static constexpr const char* COUNT_FORMAT = "{0} / {1}";
  static constexpr const char* COUNT_UP_FORMAT = "{0:f0} / {1}";

  void Awake() override = 0;
  virtual void Show() = 0;
  virtual void Animate() = 0;
  // Counts `text` up from 0 to `to` over `_fadeTime`, written over `total`.
  engine::TweenPtr Animate(int total, float to, engine::ui::Text* text);

  // The length of a series' runtime list (0 for none).
  static int SerieSize(const Serie* serie);

  engine::Ref<engine::ui::Text> _dinoCaptured;
  std::vector<engine::Ref<DinosCapturedInfo>> _dinosCapturedInfos;
  float _fadeTime = 1.f;

 protected:
  void WriteCount(int count, int total);
};

}  // namespace ca::zepho
