#pragma once
// The three set-ups of the main scene that the menu shell switches between: the default
// view behind the section screens, the home globe and the scan view. The main scene's root
// component implements it; the shell finds it in the loaded scenes when it needs it.
namespace ca::zepho::ui {

class IMainSceneViews {
 public:
  virtual ~IMainSceneViews() = default;
  virtual void SetDefault() = 0;
  virtual void SetHome() = 0;
  virtual void SetScan() = 0;
};

}  // namespace ca::zepho::ui
