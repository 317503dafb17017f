#pragma once
// The common face of the media kit's players: one per part of a media (video, audio,
// animation), so the controller can take its time and length from whichever leads.
namespace ca::zepho::media {

class IMediaPlayer {
 public:
  virtual ~IMediaPlayer() = default;
  virtual float Duration() = 0;
  virtual float CurrentTime() = 0;
  virtual bool IsPlaying() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Goes to `time` seconds.
  virtual void MoveTo(float time) = 0;
  // Rewinds to 0 and stops.
  virtual void EndMedia() = 0;
};

}  // namespace ca::zepho::media
