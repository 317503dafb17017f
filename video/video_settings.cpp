/*
 * Resolves the video service's key and base addresses anew on each call. The environment picks
 * both the variable prefix and the host, and a non-empty process variable wins over the built-in
 * value passed along with it. Nothing is cached, so a changed variable takes effect at the next
 * call.
 */
#include "video/video_settings.h"

#include <cstdlib>

namespace ca::zepho {
namespace {

std::string Prefix(AppEnvironment::Values environment) {
  switch (environment) {
    case AppEnvironment::Values::Development:
      return "KUVO_VIDEO_DEVELOPMENT_";
    case AppEnvironment::Values::Staging:
      return "KUVO_VIDEO_STAGING_";
    case AppEnvironment::Values::Production:
      return "KUVO_VIDEO_PRODUCTION_";
  }
  return "KUVO_VIDEO_UNKNOWN_";
}

std::string Host(AppEnvironment::Values environment) {
  switch (environment) {
    case AppEnvironment::Values::Development:
      return "https://video.development.kuvo.invalid/";
    case AppEnvironment::Values::Staging:
      return "https://video.staging.kuvo.invalid/";
    case AppEnvironment::Values::Production:
      return "https://video.kuvo.invalid/";
  }
  return "";
}

std::string Setting(AppEnvironment::Values environment, const char* name, std::string built) {
  const char* value = std::getenv((Prefix(environment) + name).c_str());
  // A variable that is set but empty counts as unset.
  return value && *value ? std::string(value) : built;
}

}  // namespace

std::string VideoSettings::ApiKey(AppEnvironment::Values environment) { return Setting(environment, "API_KEY", ""); }

std::string VideoSettings::DinoCardUrl(AppEnvironment::Values environment) {
  // Staging, for example, looks up KUVO_VIDEO_STAGING_DINOCARD_URL and only then falls back to its
  // host plus content/.
  return Setting(environment, "DINOCARD_URL", Host(environment) + "content/");
}

std::string VideoSettings::GalleryUrl(AppEnvironment::Values environment) {
  return Setting(environment, "GALLERY_URL", Host(environment) + "content/");
}

}  // namespace ca::zepho
