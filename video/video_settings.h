#pragma once
// Where the video service is and the key it is asked with, per environment: settings of the
// build, never written in the code or the data. Each value has a harmless built-in default
// (an address that reaches nothing, an empty key) and an environment variable replaces it
// at run time:
//   KUVO_VIDEO_<ENV>_API_KEY        the access key sent in the request header
//   KUVO_VIDEO_<ENV>_DINOCARD_URL   base address of the dinosaur video documents
//   KUVO_VIDEO_<ENV>_GALLERY_URL    base address of the gallery documents
// with <ENV> one of DEVELOPMENT, STAGING, PRODUCTION. A base address ends where the language
// code is appended. The key is never logged.
#include <string>

#include "backend/appcms/app_environment.h"

namespace ca::zepho {

struct VideoSettings {
  static std::string ApiKey(AppEnvironment::Values environment);
  static std::string DinoCardUrl(AppEnvironment::Values environment);
  static std::string GalleryUrl(AppEnvironment::Values environment);
};

}  // namespace ca::zepho
