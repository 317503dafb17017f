#pragma once
// A software picture of what the screen shows, for photos and for people looking at a
// headless run. It is drawn the way the screen is composed, back to front:
//   1. the camera picture: while the AR engine runs, a flat backdrop standing for the
//      camera feed, tinted by its material's "_Color" and lifted by "_AddColor"; otherwise
//      the main camera's background colour (black without a main camera);
//   2. every visible renderer, as a flat-shaded silhouette of its mesh (the triangles of a
//      mesh filter on its object) or else of its bounds, in its first material's colour
//      ("_BaseColor", else "_Color"), farthest first;
//   3. the interface: every root canvas in sorting order, each tree in hierarchy order;
//      images are filled with their colour and show their sprite's name, texts are set in
//      DejaVu Sans, and canvas groups' alpha multiplies what lies below them.
// Pixels have no alpha: the screen is opaque. Drawing and encoding are done by Cairo.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace engine::render {

// An opaque picture, rows from the top, each pixel 0x00RRGGBB in a 32-bit word (Cairo's
// RGB24 layout).
class ScreenImage {
 public:
  ScreenImage() = default;
  // Throws std::invalid_argument for a size that is not positive or too large.
  ScreenImage(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }
  int stride() const { return _stride; }
  bool empty() const { return _width == 0; }
  // (0, 0) is the bottom-left pixel, as screen points count; outside reads black.
  Color32 GetPixel(int x, int y) const;
  std::uint8_t* data() { return _data.data(); }
  const std::uint8_t* data() const { return _data.data(); }

  // The picture as a PNG file: 8-bit RGB, no alpha. Empty for an empty picture.
  std::string EncodeToPNG() const;

 private:
  int _width = 0;
  int _height = 0;
  int _stride = 0;
  std::vector<std::uint8_t> _data;
};

class ScreenPicture {
 public:
  // The largest side drawn.
  static constexpr int MAX_SIDE = 8192;
  // What the camera feed is drawn as before its tint: a dim room.
  static constexpr Color CAMERA_FEED{0.46f, 0.43f, 0.40f, 1.f};
  static constexpr const char* FONT_FAMILY = "DejaVu Sans";

  // The screen at its current size (Screen::width x height; none while it has no size).
  static ScreenImage Draw();
  // The screen drawn at another size (scaled to it).
  static ScreenImage Draw(int width, int height);
  // Draws the screen and writes it as a PNG, atomically; false (with the error logged)
  // when the screen has no size or the file cannot be written.
  static bool WritePNG(const std::filesystem::path& path);
};

}  // namespace engine::render
