/*
 * Turns the environment file's text into one process-wide state and passes the result on. FromJson
 * reads and checks the whole document first; ParseVersionJson then picks the entry for the running
 * app version, stores the environment, asset address, build number and region, and gives the
 * address and the name to the settings copies, the content system and the crash reporter. The
 * static getters read that same state, so before a parse and after a reset they give Production
 * with empty texts.
 */
#include "backend/appcms/app_environment.h"

#include <stdexcept>

#include "platform/content/addressables.h"
#include "platform/crashreport/crash_reporter.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho {

namespace {

struct State {
  AppEnvironment::Values environment = AppEnvironment::_defaultEnvironment;
  std::string assetUrl;
  std::string buildNumber;
  bool world = false;
};

// The state is built at the first call, and that call also hooks the reset into the engine, once.
// The getters hand out references into it: a later parse or reset changes the text behind a
// reference a caller still holds.
State& S() {
  static State state;
  static const bool hooked = (engine::Engine::onReset().Add([] { AppEnvironment::ResetForTests(); }), true);
  (void)hooked;
  return state;
}

using json = nlohmann::json;

// A missing or null key leaves out as it was, which is how the built-in defaults survive. A value
// of another kind throws instead of being converted.
void ReadString(const json& doc, const char* key, std::string& out) {
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return;
  if (!it->is_string()) throw std::invalid_argument(std::string("environment file: \"") + key + "\" is not a text");
  out = it->get<std::string>();
}

AppEnvironment::AppEnvironments::VersionAndValue ReadEntry(const json& entry, size_t index) {
  const std::string where = "environment file: entry " + std::to_string(index) + " of \"_appEnvironments\"";
  if (!entry.is_object()) throw std::invalid_argument(where + " is not an object");
  AppEnvironment::AppEnvironments::VersionAndValue out;
  ReadString(entry, "_versionAndBuildNumber", out._versionAndBuildNumber);
  ReadString(entry, "_manifestVersion", out._manifestVersion);
  // An entry without a number keeps the struct's Development, unlike an app version with no entry
  // at all, which ParseVersionJson treats as Production.
  if (auto it = entry.find("_environment"); it != entry.end() && !it->is_null()) {
    if (!it->is_number_integer()) throw std::invalid_argument(where + ": \"_environment\" is not a whole number");
    auto n = it->get<long long>();
    // Checked before narrowing, so 2147483648 is refused and does not wrap to a negative number. A
    // number in range without a name, such as 7, is kept as it is.
    if (n < INT32_MIN || n > INT32_MAX) throw std::invalid_argument(where + ": \"_environment\" is out of range");
    out._environment = static_cast<AppEnvironment::Values>(static_cast<int>(n));
  }
  return out;
}

}  // namespace

AppEnvironment::AppEnvironments AppEnvironment::AppEnvironments::FromJson(std::string_view text) {
  // With exceptions turned off the parser marks bad text as discarded, so callers see
  // std::invalid_argument here and not the library's own error type.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw std::invalid_argument("environment file: the text is not JSON");
  if (!doc.is_object()) throw std::invalid_argument("environment file: the text is not a JSON object");
  AppEnvironments out;
  ReadString(doc, "_development", out._development);
  ReadString(doc, "_gcpWorld", out._gcpWorld);
  ReadString(doc, "_gcpWorldStaging", out._gcpWorldStaging);
  ReadString(doc, "_awsChina", out._awsChina);
  ReadString(doc, "_privacyStatement", out._privacyStatement);
  ReadString(doc, "_termsOfService", out._termsOfService);
  ReadString(doc, "_esrb", out._esrb);
  if (auto it = doc.find("_appEnvironments"); it != doc.end() && !it->is_null()) {
    if (!it->is_array()) throw std::invalid_argument("environment file: \"_appEnvironments\" is not a list");
    for (size_t i = 0; i < it->size(); ++i) out._appEnvironments.push_back(ReadEntry((*it)[i], i));
  }
  return out;
}

AppEnvironment::Values AppEnvironment::_environment() { return S().environment; }
const std::string& AppEnvironment::_assetUrl() { return S().assetUrl; }
const std::string& AppEnvironment::_BuildNumber() { return S().buildNumber; }
bool AppEnvironment::_world() { return S().world; }
std::string AppEnvironment::_environmentName() { return NameOf(_environment()); }

std::string AppEnvironment::NameOf(Values value) {
  switch (value) {
    case Values::Development:
      return "Development";
    case Values::Staging:
      return "Staging";
    case Values::Production:
      return "Production";
  }
  return std::to_string(static_cast<int>(value));
}

bool AppEnvironment::_developmentToolsAllowed() {
  return engine::Application::isEditor() || engine::Application::isDebugBuild();
}

std::string AppEnvironment::ParseVersionJson(std::string_view json, bool world) {
  // Read first: a file that cannot be read leaves the environment as it was.
  AppEnvironments file = AppEnvironments::FromJson(json);
  auto& s = S();
  // From here on the shared state changes; code that can reject the file belongs above this point.
  s.world = world;
  s.buildNumber = std::to_string(_buildNumber);

  const std::string& version = engine::Application::version();
  std::optional<AppEnvironments::VersionAndValue> entry;
  int matches = 0;
  for (const auto& e : file._appEnvironments) {
    // The whole text has to match: an entry for "1.2" does not serve version "1.2.0".
    if (e._versionAndBuildNumber != version) continue;
    if (!entry) entry = e;
    ++matches;
  }
  if (matches > 1)
    engine::Debug::LogWarningFormat("environment file: {} entries for version {}; the first one is used", matches,
                                    version);
  if (!entry) entry = AppEnvironments::VersionAndValue{version, Values::Production, "0"};
  s.environment = entry->_environment;

  // The region matters for Production alone: with world false it takes the China address, while
  // Staging takes the same address in both regions. An environment of 7 also lands on the staging
  // address and is named "7".
  switch (s.environment) {
    case Values::Production:
      s.assetUrl = world ? file._gcpWorld : file._awsChina;
      break;
    case Values::Development:
      s.assetUrl = file._development;
      break;
    default:  // Staging, and any number the app does not know
      s.assetUrl = file._gcpWorldStaging;
      break;
  }

  const std::string name = _environmentName();
  // This copy keeps the address as written, final "/" included; the trimming below is for the
  // content placeholder.
  AppEnvironmentSettings::_assetUrl = s.assetUrl;
  AppEnvironmentSettings::_environmentName = name;
  // Bundle addresses are "{AssetUrl}/<file>": an address written with a final "/" would double it.
  std::string contentUrl = s.assetUrl;
  while (contentUrl.size() > 1 && contentUrl.back() == '/') contentUrl.pop_back();
  engine::content::Addressables::SetUrlVariable("AssetUrl", contentUrl);
  // The callback captures name by reference, so it has to run before this function returns.
  engine::crashreport::CrashReporter::Init([&](engine::crashreport::CrashReporterOptions& o) { o.environment = name; });
  engine::Debug::Log("ENVIRONMENT " + name);
  return entry->_manifestVersion;
}

// A missing or non-integer number keeps the present value without a message.
void AppEnvironment::FromJson(const nlohmann::json& doc) {
  if (auto it = doc.find("_buildNumber"); it != doc.end() && it->is_number_integer()) _buildNumber = it->get<int>();
}

void AppEnvironment::ResetForTests() {
  auto& s = S();
  // Assigning a fresh State keeps the object in place, so references from the getters stay valid
  // and read the cleared values.
  s = State{};
  AppEnvironmentSettings::_assetUrl.clear();
  AppEnvironmentSettings::_environmentName.clear();
}

}  // namespace ca::zepho
