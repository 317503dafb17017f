/*
 * Joins two sources of configuration: the constructor fills one record per environment from
 * VideoSettings, and FromJson lays authored texts over the member defaults. Readers go through
 * _environment(), which picks the record anew on each call, so a switch of environment takes
 * effect at the next read. Default() supplies the shared object.
 */
#include "video/url_video_data.h"

#include "platform/engine/log.h"
#include "video/video_settings.h"

namespace ca::zepho {
namespace {

UrlVideoData::Environment FromSettings(AppEnvironment::Values value) {
  return {value, VideoSettings::ApiKey(value), VideoSettings::DinoCardUrl(value), VideoSettings::GalleryUrl(value)};
}

void ReadText(const nlohmann::json& doc, const char* key, std::string& field) {
  // A key that is missing or not text leaves the field as it was, so a partial document keeps the
  // other defaults.
  if (auto it = doc.find(key); it != doc.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

UrlVideoData::UrlVideoData()
    : _development(FromSettings(AppEnvironment::Values::Development)),
      _staging(FromSettings(AppEnvironment::Values::Staging)),
      _production(FromSettings(AppEnvironment::Values::Production)) {}

UrlVideoData::Environment UrlVideoData::_environment() const {
  switch (AppEnvironment::_environment()) {
    case AppEnvironment::Values::Development:
      return _development;
    case AppEnvironment::Values::Staging:
      return _staging;
    case AppEnvironment::Values::Production:
      return _production;
  }
  // Reached for a value outside the three cases; the key and both addresses are then empty.
  return {};
}

void UrlVideoData::FromJson(const nlohmann::json& doc) {
  ReadText(doc, "_apiHeader", _apiHeader);
  ReadText(doc, "_dinoInfix", _dinoInfix);
  ReadText(doc, "_dinoSuffix", _dinoSuffix);
  ReadText(doc, "_gallerySuffix", _gallerySuffix);
  for (const char* environment : {"_development", "_staging", "_production"}) {
    if (doc.contains(environment))
      engine::Debug::LogWarningFormat("UrlVideoData: {} is a setting, not authored content; ignored", environment);
  }
}

UrlVideoData* UrlVideoData::Default() {
  // Registered before the load, so that the loader can match the document's type name to this
  // class.
  RegisterType();
  if (auto* authored = engine::Resources::Load<UrlVideoData>(RESOURCE_PATH)) return authored;
  static engine::Ref<UrlVideoData> made;
  // Tested on each call, so the fallback is created once and again only if the reference has
  // become empty.
  if (!made) made = engine::ScriptableObject::CreateInstance<UrlVideoData>();
  return made.get();
}

void UrlVideoData::RegisterType() { engine::Resources::RegisterType<UrlVideoData>(TYPE_NAME); }

}  // namespace ca::zepho
