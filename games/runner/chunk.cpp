/*
 * Lays a track chunk by its entry point, measures its length, and hands it back to the track's
 * pool.
 */
#include "games/runner/chunk.h"

#include "games/runner/track_controller.h"

namespace ca::zepho::runner {

const engine::Quaternion Chunk::FLIP_ROT = engine::Quaternion::Euler(0, 180, 0);

void Chunk::Awake() { _transform = transform(); }

void Chunk::Init(TrackController* track, const engine::Vector3& entry) {
  _track = track;
  engine::Transform* self = _transform ? _transform.get() : transform();
  engine::Vector3 entryNow = _entry ? _entry->position() : self->position();
  // Moves by the entry's offset, not to it: pivot at 15, entry at 10 and target 100 put the pivot
  // at 105.
  self->SetPosition(self->position() + (entry - entryNow));
  _len = (_entry && _exit) ? engine::Vector3::Distance(_entry->position(), _exit->position()) : 0.f;
  if (engine::Random::value() > 0.5f) {
    if (auto* d = _decorations.get()) d->SetLocalRotation(FLIP_ROT);
  }
}

void Chunk::Cleanup() {
  auto* track = _track.get();
  if (track && track->_chunk()) track->_chunk()->Free(this);
}

}  // namespace ca::zepho::runner
