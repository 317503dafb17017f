#pragma once
// The video service's addresses and access key for each environment, and the parts that
// build a request's address. The texts are authored (a "UrlVideoData" document at
// "Video/UrlVideoData" in the resources folder, or the defaults below); each environment's
// addresses and key come from the settings (video_settings.h), never from a document.
#include <nlohmann/json.hpp>
#include <string>

#include "backend/appcms/app_environment.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

class UrlVideoData : public engine::ScriptableObject {
 public:
  static constexpr const char* TYPE_NAME = "UrlVideoData";
  static constexpr const char* RESOURCE_PATH = "Video/UrlVideoData";

  struct Environment {
    AppEnvironment::Values _name = AppEnvironment::Values::Production;
    std::string _key;
    std::string _dinoCard;
    std::string _gallery;
  };

  std::string _apiHeader = "api_key";
  std::string _dinoInfix = "/dinosaur/";
  std::string _dinoSuffix = ".model.json";
  std::string _gallerySuffix = "/gallery/";
  Environment _development;
  Environment _staging;
  Environment _production;

  // The environments from the settings.
  UrlVideoData();

  // The record of the running environment; an empty record for a value that names none.
  Environment _environment() const;
  std::string _key() const { return _environment()._key; }
  std::string _dinocard() const { return _environment()._dinoCard; }
  std::string _gallery() const { return _environment()._gallery; }

  // The authored texts; keys and addresses in a document are ignored.
  void FromJson(const nlohmann::json& doc) override;

  // The app's asset: the document when there is one, else the defaults.
  static UrlVideoData* Default();
  static void RegisterType();
};

}  // namespace ca::zepho
