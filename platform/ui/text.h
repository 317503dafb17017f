#pragma once
// A text label. Its preferred size is an estimate from the font size (a line is one font
// size high; a character half a font size wide), which is all a layout needs without fonts.
#include <string>

#include "platform/ui/graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  enum class Alignment { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

  const std::string& text() const { return _text; }
  void SetText(std::string t) { _text = std::move(t); }
  float fontSize() const { return _fontSize; }
  void SetFontSize(float s) { _fontSize = s; }
  Alignment alignment() const { return _alignment; }
  void SetAlignment(Alignment a) { _alignment = a; }

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  std::string _text;
  float _fontSize = 14.f;
  Alignment _alignment = Alignment::UpperLeft;
};

}  // namespace engine::ui
