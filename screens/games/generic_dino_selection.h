#pragma once
// The dinosaur picker of a mini-game: an icon per dinosaur of the game's series (only the
// currently unlocked ones when restricted, and a dinosaur always offered first), the
// dinosaur of the week first. A tap hands the dinosaur to the action the picker was opened
// with; repeated taps are the game's to guard.
#include <any>
#include <functional>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/serie.h"
#include "framework/ui/window.h"
#include "platform/engine/routine.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "screens/collection/dino_icon_base.h"

namespace ca::zepho {

class GenericDinoSelection : public ui::Window {
 public:
  using Callback = std::function<void(DinosaurBase*)>;

  // Builds the list and an icon per dinosaur (the catalogue must be loaded).
  void Awake() override;
  // The parameter is the pick action (a std::function<void(DinosaurBase*)>).
  void Init(const std::any& parameter) override;
  // The display order; the base puts the dinosaur of the week first.
  virtual void OrderDinos();
  // The games' picker order: the dinosaur of the week first, then the mission-of-the-week
  // dinosaurs, and within each group the higher `grade` first; ties keep their order.
  static void OrderByWeekAndGrade(std::vector<DinosaurBase*>& dinos, const std::function<int(DinosaurBase*)>& grade);
  void OnClick(DinosaurBase* dino);
  // The picker's back control: the instructions again.
  void BackToInstructions();

  const std::vector<DinosaurBase*>& availableDinos() const { return _availableDinos; }
  const std::vector<engine::Ref<DinoIconBase>>& icons() const { return _icons; }

  // Template settings.
  SerieReference _serieRef;
  bool _restrictToUnlockedDinosaurs = false;
  int _phoneColumns = 4;
  int _tabletColumns = 5;
  engine::Ref<engine::ui::RectTransform> _parent;
  engine::Ref<engine::ui::GridLayoutGroup> _grid;
  float _cellSizeRatio = 1.16f;
  DinoIconTemplate _dinoIcon;
  engine::Ref<DinosaurBase> _alwaysUnlockDino;

 protected:
  engine::Routine GridRoutine();

  bool _clicked = false;
  std::vector<DinosaurBase*> _availableDinos;
  Callback _callback;

 private:
  void AddAvailable(DinosaurBase* dino);
  std::vector<engine::Ref<DinoIconBase>> _icons;
};

}  // namespace ca::zepho
