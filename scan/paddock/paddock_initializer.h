#pragma once
// The initialiser every paddock scene holds exactly once. The dinosaur's model is
// instantiated into the scene separately, after the scene has loaded; the initialiser
// waits for it (one look a frame, from its start, never giving up) and initialises the
// scene around it on the frame after it first exists. Switching dinosaurs inside the open
// paddock calls Init again with the next model.
//
// Current toy lines use EmberfallPaddockInit: placement, shadow distance, ambient music,
// camera rig, lighting for the dinosaur's unlock state, the night flare and, after a scan,
// the intro effect. Older toy lines use LegacyPaddocksInit: a fixed camera per model.
#include <string>

#include "core/audio/playlist_helper.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/camera.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/dinosaur_prefab_legacy.h"

namespace ca::zepho {

class DinosaurPosScene;
class FlarePrefab;
class LightingSwitcher;
class PaddockCameraUpdated;
class PaddockInitShadowData;

class PaddockInitializer : public engine::Behaviour {
 public:
  void Start() override { StartCoroutine(SearchForPrefab()); }
  engine::Routine SearchForPrefab();
  virtual void Init(DinosaurPrefab* dino) = 0;

  // The scene's ambient music.
  engine::Ref<PlaylistHelper> _ambientPaddock;
  // The scene has been initialised once (later initialisations replay the music).
  bool _isInit = false;

  // The model of the last initialisation, and how many there were.
  DinosaurPrefab* _dino() const { return _model.get(); }
  int _initCount() const { return _inits; }

 protected:
  // Every initialisation starts here.
  void BeginInit(DinosaurPrefab* dino);
  // First time: start the playlist for the state; afterwards: switch to it.
  void PlayAmbient(bool unlocked);

 private:
  engine::Ref<DinosaurPrefab> _model;
  int _inits = 0;
};

class EmberfallPaddockInit : public PaddockInitializer {
 public:
  void Init(DinosaurPrefab* dino) override;
  static void PositionDino(DinosaurPrefab* dino, const DinosaurPosScene* dinoPos);

  // Read by the dinosaur card's day/night toggle; the first three are set in the scene and
  // may be unset.
  engine::Ref<PaddockCameraUpdated> _emberfallPaddockCamera;
  engine::Ref<LightingSwitcher> _lightingSwitcher;
  engine::Ref<FlarePrefab> _flare;
  engine::Ref<DinosaurPrefabUpdated> _dinoPrefab;

  // The paddock's dinosaur lives under water (its shadows reach further).
  bool _underwater = false;
  // Set by the paddock opening after a scan, before the model arrives; cleared by every Init.
  bool _fromScan = false;
  // The same flag under the name the paddock opening sets it by.
  bool& fromScan = _fromScan;
  const PaddockInitShadowData* _shadowData = nullptr;

  // How many initialisations came right after a scan.
  int _revealsPlayed() const { return _reveals; }

 private:
  int _reveals = 0;
};

class LegacyPaddocksInit : public PaddockInitializer {
 public:
  static inline const std::string MAIN_CAMERA = "MainCamera";

  void Init(DinosaurPrefab* dino) override;
  void SetupCamera(const DinosaurPrefabLegacy::CameraData& cameraData);

  // Made on first use when unset.
  engine::Ref<engine::Camera> _camera;
};

}  // namespace ca::zepho
