#pragma once
// The pages a legacy card opens over itself (hidden while they show): the fun-facts page
// with its five fact buttons (one open at a time) and the Zandrel line's duel statistics.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/legacy_content.h"
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ca::zepho {
class StatsZandrel;
}

namespace ca::zepho::legacy {

class FunFactsLegacy : public engine::Behaviour {
 public:
  static constexpr const char* TERM_PREFIX = "Legacy/FunFacts/ID_FUNFACT_ID";

  void Start() override;
  virtual void Init(const std::string& text, std::function<void()> callback);
  // "12_3" -> the fact's term: the prefix, 12, "_", 3.
  static std::string DinoFunFactsStr(const std::string& dinoName);
  void OnButtonClick();
  void CloseFunfacts();

  bool open() const { return _buttonClicked; }
  const std::string& textBackup() const { return _textBackup; }

  engine::Ref<engine::GameObject> _glow;
  engine::Ref<engine::ui::Image> _icon;
  std::string _unlockIcon;

 private:
  bool _buttonClicked = false;
  bool _sameButtonClick = false;
  std::string _textBackup;
  engine::Ref<engine::ui::Image> _mpImage;
  engine::Ref<engine::ui::Animator> _animator;
  std::vector<std::function<void()>> _onClick;
  engine::Ref<engine::ui::Text> _funFactText;
};

class FunFactsLegacyWindow : public ui::Window {
 public:
  // The parameter is the legacy dinosaur.
  void Init(const std::any& parameter) override;
  void OnFunFactClicked();
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  std::vector<engine::Ref<FunFactsLegacy>> _funFacts;

 private:
  engine::Ref<DinosaurLegacy> _dino;
};

// The card's fun-facts button.
class OpenFunFacts : public engine::Behaviour {
 public:
  void Start() override;
  void OnClick();

  ui::WindowReference _funFactForeground;
};

class StasZandrelPanel : public ui::Window {
 public:
  // The parameter is the Zandrel dinosaur.
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;

  std::vector<engine::Ref<StatsZandrel>> _statsDino;
  const std::vector<float>& statsList() const { return _statsList; }

 private:
  engine::Ref<DinosaurZandrel> _legacyDinosaur;
  std::vector<float> _statsList;
};

// The card's statistics button.
class StatsZandrelOpenPanel : public engine::Behaviour {
 public:
  void Start() override;
  void OnClick();

  ui::WindowReference _statsZandrel;
};

}  // namespace ca::zepho::legacy
