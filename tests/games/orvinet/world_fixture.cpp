/*
 * Builds a generated world for tests and runs its generation to the end. SetUp creates the data
 * requester, BuildWorld creates the camera, truck and generators and wires them together, and
 * Generate starts a seed and steps frames until the callback reports the end. Generate and Chunk
 * use pointers that BuildWorld fills, so a test must call BuildWorld first.
 */
#include "tests/games/orvinet/world_fixture.h"

namespace ca::zepho::orvinet {

void WorldTest::SetUp() {
  EngineTest::SetUp();
  _requester = engine::GameObject::Create("Requester")->AddComponent<ThreadedDataRequester>();
}

void WorldTest::BuildWorld(int anchors, bool branches, float farClip,
                           std::function<void(engine::GameObject&)> dressChunk) {
  auto* cameraObject = engine::GameObject::Create("Camera");
  _camera = cameraObject->AddComponent<engine::Camera>();
  _camera->SetFarClipPlane(farClip);
  _truck = engine::GameObject::Create("Truck")->AddComponent<TruckOrvinet>();

  _world = engine::GameObject::Create("World");
  _paths = _world->AddComponent<PathGenerator>();
  _terrain = _world->AddComponent<TerrainGenerator>();
  _generator = _world->AddComponent<WorldGenerator>();
  _eggs = _world->AddComponent<CollectibleGenerator>();

  _paths->_numberOfAnchor = anchors;
  if (!branches) _paths->_approxBranchQte = 0;
  _paths->_truckOrvinet = _truck;
  _paths->_groundLayerMask = 1 << kGroundLayer;
  _terrain->_camera = _camera;
  _terrain->_orvinet = _truck;
  _terrain->_heightMapSettings._heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // The lambda copies this shared pointer instead of capturing the fixture, so the template shares
  // ownership of the material and holds no pointer to the test.
  auto material = _terrainMaterial;
  _terrain->_prefab = {"TerrainChunk", [material, dressChunk](engine::GameObject& o) {
                         o.SetLayer(kGroundLayer);
                         o.AddComponent<engine::MeshFilter>();
                         o.AddComponent<engine::render::MeshRenderer>()->SetSharedMaterial(material);
                         o.AddComponent<engine::MeshCollider>();
                         o.AddComponent<TerrainChunk>();
                         if (dressChunk) dressChunk(o);
                       }};
}

bool WorldTest::Generate(int seed, int maxFrames) {
  // Reset on each call; otherwise the count of an earlier generation would end the loop below
  // before its first frame.
  _generationOverCalls = 0;
  // -1 means the callback has not run, which a count of 0 completed chunks could not tell.
  _completedAtGenerationOver = -1;
  _generator->Initialize(seed, [this] {
    ++_generationOverCalls;
    _completedAtGenerationOver = _terrain->_completedChunks();
  });
  // Frames do not wait for the workers; waiting for them before each frame makes the
  // delivery deterministic in frames.
  for (int frame = 0; frame < maxFrames && _generationOverCalls == 0; ++frame) {
    _requester->WaitForWorkers();
    Step();
  }
  return _generationOverCalls > 0;
}

TerrainChunk* WorldTest::Chunk(int x, int y) const {
  auto it = _terrain->_terrainChunkDictionary().find({x, y});
  return it == _terrain->_terrainChunkDictionary().end() ? nullptr : it->second.get();
}

}  // namespace ca::zepho::orvinet
