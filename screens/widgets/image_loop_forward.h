#pragma once
// A picture loop over a list of sprites, from the first back to the first again.
#include <string>
#include <vector>

#include "screens/widgets/image_loop_base.h"

namespace ca::zepho {

class ImageLoopForward : public ImageLoopBase {
 public:
  void LoopImage() override;

  std::vector<std::string> _spriteList;
};

}  // namespace ca::zepho
