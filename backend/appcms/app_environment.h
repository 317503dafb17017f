#pragma once
// Which backend environment the app runs against (Development, Staging or Production), and
// what goes with it: the base address of the remote content, the build number and whether
// the world host (rather than the China host) is in use.
//
// The environment is not fixed in the build: it comes from the CMS environment file
// "kuvo-app-environment", which lists app versions with the environment and the CMS
// manifest version each is to use. Until the file is parsed the app runs as Production.
//
// The environment file comes from the backend, so it must not be able to turn a release
// build into a development one: the development tools (the debug window and the cheats)
// are allowed by the build alone, see _developmentToolsAllowed().
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources.h"

namespace ca::zepho {

class AppEnvironment : public engine::ScriptableObject {
 public:
  enum class Values : int { Development = 0, Staging = 1, Production = 2 };

  // The environment file's contents; every key has a default for when it is missing.
  struct AppEnvironments {
    // The built-in addresses and links, settings of the build.
    struct Defaults {
      static inline std::string development = "https://assets.development.kuvo.invalid/";
      static inline std::string gcpWorld = "https://assets.kuvo.invalid/";
      static inline std::string gcpWorldStaging = "https://assets.staging.kuvo.invalid/";
      static inline std::string awsChina = "https://assets.cn.kuvo.invalid/";
      static inline std::string privacyStatement = "https://www.kuvo.invalid/privacy";
      static inline std::string termsOfService = "https://www.kuvo.invalid/terms";
      static inline std::string esrb = "https://www.kuvo.invalid/ratings";
    };

    struct VersionAndValue {
      std::string _versionAndBuildNumber;
      Values _environment = Values::Development;
      std::string _manifestVersion = "0";
    };

    std::string _development = Defaults::development;
    std::string _gcpWorld = Defaults::gcpWorld;
    std::string _gcpWorldStaging = Defaults::gcpWorldStaging;
    std::string _awsChina = Defaults::awsChina;
    std::string _privacyStatement = Defaults::privacyStatement;
    std::string _termsOfService = Defaults::termsOfService;
    std::string _esrb = Defaults::esrb;
    std::vector<VersionAndValue> _appEnvironments;

    // Reads the file's text. Throws std::invalid_argument with a readable message when it
    // is not a JSON object or a key holds a value of the wrong kind.
    static AppEnvironments FromJson(std::string_view text);
  };

  static constexpr Values _defaultEnvironment = Values::Production;

  // The build's number (authored with the asset).
  int _buildNumber = 0;

  // The current state, read throughout the app.
  static Values _environment();
  static const std::string& _assetUrl();
  static const std::string& _BuildNumber();
  static bool _world();
  static bool _dev() { return _environment() == Values::Development; }
  // "Development", "Staging", "Production"; the number as text for any other value.
  static std::string _environmentName();
  static std::string NameOf(Values value);

  // True when the development tools (debug window, cheats) may show: in editor runs and in
  // debug builds only. The environment named by the backend's file is deliberately no part
  // of it, so a file naming Development for a store version opens nothing.
  static bool _developmentToolsAllowed();

  // Sets the environment, asset address, build number and region from the environment
  // file's text and gives the manifest version for this app version ("0": the newest).
  // Also fills the content system's "{AssetUrl}" placeholder, initialises the crash
  // reporter with the environment's name and logs "ENVIRONMENT <name>". Throws
  // std::invalid_argument (and changes nothing) for a file that cannot be read.
  std::string ParseVersionJson(std::string_view json, bool world);

  void FromJson(const nlohmann::json& doc) override;

  // Back to Production with nothing parsed (also on every engine reset).
  static void ResetForTests();
};

// Copies of the asset address and the environment name for configuration outside the code.
struct AppEnvironmentSettings {
  static inline std::string _assetUrl;
  static inline std::string _environmentName;
};

}  // namespace ca::zepho
