#pragma once
// Media assets as the players see them: names and lengths, no samples or frames.
#include <memory>
#include <string>

namespace engine::media {

struct VideoClip {
  std::string name;
  double length = 0;  // seconds
};

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

// A clip of the legacy (non-state-machine) animation component.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
};

// A texture a video player renders into. Releasing it frees its (simulated) GPU memory;
// it is created again on the next use.
class RenderTexture {
 public:
  RenderTexture(int width, int height) : _width(width), _height(height) {}
  int width() const { return _width; }
  int height() const { return _height; }
  bool IsCreated() const { return _created; }
  void Create() {
    if (!_created) ++_createCount;
    _created = true;
  }
  void Release() { _created = false; }
  int createCount() const { return _createCount; }

 private:
  int _width;
  int _height;
  bool _created = false;
  int _createCount = 0;
};

}  // namespace engine::media
