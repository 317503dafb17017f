#pragma once
// Picture loops: one sprite after another on an image, or canvas groups faded in turn back
// and forth. Each picture stays until its countdown has passed below zero, so a little
// longer than the switch time.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace engine::ui {
class Image;
}

namespace ca::zepho {

namespace ui {
class CanvasGroupAnimations;
}

class ImageLoopBase : public engine::Behaviour {
 public:
  int _startIndex = 0;
  float _timeBeforeSwitch = 1.f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float _Time() const { return _time; }
  bool _ActivateLooping() const { return _activateLooping; }

 protected:
  virtual void LoopImage() = 0;

  engine::Ref<engine::ui::Image> _image;
  float _time = 0.f;
  bool _activateLooping = false;
};

class ImageLoopForward : public ImageLoopBase {
 public:
  std::vector<std::string> _spriteList;

 protected:
  void LoopImage() override;
};

class CGALoopBackAndForth : public ImageLoopBase {
 public:
  // At least two.
  std::vector<engine::Ref<ui::CanvasGroupAnimations>> _canvasGroups;
  bool _reverse = false;

  void OnEnable() override;

 protected:
  void LoopImage() override;

 private:
  engine::Routine ShowFirst();
};

}  // namespace ca::zepho
