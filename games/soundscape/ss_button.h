#pragma once
// One sound button of the soundscape window: a press plays a random variation of its
// sound group and reports it to the recorder; playback plays a recorded variation without
// reporting it. While its sound plays it shows the selected colour, which returns to the
// theme colour once the sound has finished.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sound_group_object.h"
#include "platform/audio/sound_variation.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class SSButton : public engine::Behaviour {
 public:
  using RecordAction = std::function<void(int, int, const std::string&)>;

  void Init(const std::string& icon, engine::Color backgroundColor, engine::Color iconColor,
            const std::string& soundName, int id, RecordAction callback);
  void OnClick();
  // `variation` is the one playing now (stopped first); without a name the press is the
  // user's and a random variation plays.
  void Play(const std::shared_ptr<engine::audio::SoundVariation>& variation,
            const std::optional<std::string>& variationName);
  void PlayPlaylist(int index);
  // "" for an index the group does not have.
  std::string GetVariationName(int index) const;
  // -1 for a name the group does not have.
  int GetVariationIndex(const std::string& variationName) const;
  void OnCompleted();
  void StopAudio();
  void Update() override;

  bool _IsPlaying() const { return _isPlaying; }

  // Runs with the button's id when its sound finishes.
  engine::Event<int> _onMusiqueButtonClosed;

  // Template settings.
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Image> _buttonImage;
  engine::Color _selectedColor = engine::Color::white();
  float _time = 1.f;
  // The group this button plays (the window sets it from the theme's audio copy); found
  // by the sound's name when not set.
  engine::Ref<engine::audio::SoundGroupObject> _soundGroup;

  int _id = 0;
  std::string _soundName;
  bool _isPlaying = false;
  RecordAction _record;
  engine::Color _unSelectedColor = engine::Color::white();
  std::shared_ptr<engine::audio::SoundVariation> _currentVariation;
  std::map<std::string, int> _allVariation;
  bool _isFading = false;

 private:
  engine::audio::SoundGroupObject* Group() const;
  void SetColor(engine::Color c);
  engine::ListenerId _completedListener = 0;
  bool _clickBound = false;
};

}  // namespace ca::zepho
