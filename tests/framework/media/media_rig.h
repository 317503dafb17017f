/*
 * Builds a complete media object for a test, together with clips that need no files. Make creates
 * the parts asked for and returns a small struct of pointers, which tests use to drive the
 * controller and to read the players directly. The clip helpers take a name and a length in
 * seconds and return types that fit straight into the list given to SetMediaClips.
 */
#pragma once
// A media object as a scene would hold it: the controller on the root, each handler with
// its player on a child, and the captioner beside the controller.
#include <memory>
#include <string>

#include "framework/media/animation_handler.h"
#include "framework/media/audio_handler.h"
#include "framework/media/closed_captioner.h"
#include "framework/media/media_controller.h"
#include "framework/media/video_handler.h"
#include "platform/engine/object.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {

// A quarter second is exact in binary, so media times compare exactly.
inline constexpr double kQuarter = 0.25;

// Holds plain pointers and owns nothing: a copy points to the same objects, and destroying root
// leaves the pointers dangling. Those of a part that was not requested stay null.
struct MediaRig {
  engine::GameObject* root = nullptr;
  ca::zepho::media::MediaController* controller = nullptr;
  ca::zepho::media::VideoHandler* video = nullptr;
  engine::media::VideoPlayer* player = nullptr;
  ca::zepho::media::AudioHandler* audio = nullptr;
  engine::media::AudioSource* source = nullptr;
  ca::zepho::media::AnimationHandler* animation = nullptr;
  engine::media::Animation* legacy = nullptr;
  ca::zepho::media::ClosedCaptioner* captioner = nullptr;

  // Every part is on unless switched off, so a field left out of a designated initializer means
  // that the part is present.
  struct Parts {
    bool video = true;
    bool audio = true;
    bool animation = true;
    bool captions = true;
  };

  static MediaRig Make(Parts parts) {
    MediaRig rig;
    rig.root = engine::GameObject::Create("Media");
    if (parts.video) {
      auto* o = engine::GameObject::Create("Video", rig.root->transform());
      rig.player = o->AddComponent<engine::media::VideoPlayer>();
      // Tests count on these numbers: Step(2) after setting a clip means prepared, and two frames
      // after a seek mean landed.
      rig.player->SetPrepareFrames(2);
      rig.player->SetSeekFrames(2);
      rig.video = o->AddComponent<ca::zepho::media::VideoHandler>();
    }
    if (parts.audio) {
      auto* o = engine::GameObject::Create("Audio", rig.root->transform());
      rig.source = o->AddComponent<engine::media::AudioSource>();
      rig.audio = o->AddComponent<ca::zepho::media::AudioHandler>();
    }
    if (parts.animation) {
      auto* o = engine::GameObject::Create("Animation", rig.root->transform());
      rig.legacy = o->AddComponent<engine::media::Animation>();
      rig.animation = o->AddComponent<ca::zepho::media::AnimationHandler>();
    }
    if (parts.captions) rig.captioner = rig.root->AddComponent<ca::zepho::media::ClosedCaptioner>();
    // Comes last, so the requested handlers and the captioner already exist when the controller is
    // created.
    rig.controller = rig.root->AddComponent<ca::zepho::media::MediaController>();
    return rig;
  }
  // A separate overload, because a default argument of Parts{} would need the nested struct's
  // member defaults before the enclosing class is complete.
  static MediaRig Make() { return Make(Parts{}); }
};

// Fills the clip and leaves the address empty; a live stream does the reverse, with a null clip
// and an address.
inline ca::zepho::media::StreamVideoClip VideoOf(const std::string& name, double length) {
  return {std::make_shared<engine::media::VideoClip>(engine::media::VideoClip{name, length}), ""};
}
inline std::shared_ptr<const engine::media::AudioClip> AudioOf(const std::string& name, float length) {
  return std::make_shared<engine::media::AudioClip>(engine::media::AudioClip{name, length});
}
// The name is also the key under which the player's state is looked up, as in GetState("n").
inline std::shared_ptr<const engine::media::AnimationClip> AnimationOf(const std::string& name, float length) {
  return std::make_shared<engine::media::AnimationClip>(engine::media::AnimationClip{name, length});
}

}  // namespace kuvo::testing
