#pragma once
// A download-error popup whose accept button also allows content downloads on carrier data
// for the rest of the run.
#include "content/asset_error.h"

namespace ca::zepho::assets {

class AssetErrorWifi : public AssetError {
 public:
  void AcceptLTE();
};

}  // namespace ca::zepho::assets
