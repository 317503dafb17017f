#pragma once
// The card's shortcuts into the two AR scenes (the lab and the photo mode): instructions on
// the first use in a run, the scene's content download, then the scene behind a loading
// window with the menu shell blocked (the AR scene's own set-up lifts the blocker). Hidden
// on devices without ground-anchor support, and for a dinosaur it has no scene to open (the
// lab shortcut on a card of a line without labs).
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class Instructions;

class ARShortcut : public engine::Behaviour {
 public:
  void OnEnable() override;
  // The button's click.
  virtual void OpenAR() = 0;
  // Common end of both shortcuts once the content is there.
  void OnDownloadDone();

  engine::content::AssetLabelReference _label;
  const Instructions* _instructionsData = nullptr;
  // None: the current dinosaur's own lab scene.
  engine::content::AssetReference _scene;

  // `_scene` when set, otherwise the current dinosaur's lab scene; invalid when neither is.
  engine::content::AssetReference SceneToOpen() const;

 protected:
  // Instructions first unless `instructionsDone`; then the download, `OnDownloadDone` and
  // `instructionsDone` set.
  void OpenWith(bool& instructionsDone);

 private:
  // False (with the error logged) when there is no scene to open: nothing is blocked then.
  bool HasSceneToOpen() const;
  void Download(std::function<void()> onDone);
  engine::Routine OpenScene(engine::content::AssetReference scene);
};

class LabShortcut : public ARShortcut {
 public:
  void OpenAR() override { OpenWith(_labInstructionCompleted); }
  // Once per run of the app, never stored.
  static inline bool _labInstructionCompleted = false;
};

class DIYRShortcut : public ARShortcut {
 public:
  void OpenAR() override { OpenWith(_DIYRInstructionCompleted); }
  static inline bool _DIYRInstructionCompleted = false;
};

}  // namespace ca::zepho
