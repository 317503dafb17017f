#pragma once
// The row that leads to the collection of the older toy lines: its open button shows, its
// download button and the parts that only a download needs do not.
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/button.h"

namespace ca::zepho {

class CollectionAccessRow : public engine::Behaviour {
 public:
  void Start() override;

  // Template settings.
  engine::Ref<engine::ui::Button> _openButton;
  engine::Ref<engine::ui::Button> _downloadButton;
  std::vector<engine::Ref<engine::Behaviour>> _disableOnNoDownload;
};

}  // namespace ca::zepho
