#pragma once
// The popup of a failed start-up download or data load; its text says which.
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class ErrorController;

class DownloadOrLoadError : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> _desc;
  engine::localization::LocalizedString _downloadError;
  engine::localization::LocalizedString _loadError;

  void Start() override;
  void Retry();

 private:
  engine::Ref<ErrorController> _errorController;
};

}  // namespace ca::zepho
