#pragma once
// What the tools' tests share: the source tree's sample data and a scratch folder per test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/files.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {

inline std::filesystem::path SourceDir() {
  const char* env = std::getenv("KUVO_SOURCE_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::path(KUVO_SOURCE_DIR_DEFAULT);
}

inline std::filesystem::path SampleCatalogFile() { return SourceDir() / "data" / "catalogue" / "content_catalog.json"; }

inline nlohmann::json SampleCatalog() { return nlohmann::json::parse(engine::files::ReadAllText(SampleCatalogFile())); }

// Every name the catalogue gives the addresses of each bundle (keys and GUIDs).
inline std::map<std::string, std::set<std::string>> AddressNamesByBundle(const nlohmann::json& catalog) {
  std::map<std::string, std::set<std::string>> out;
  for (const auto& a : catalog["addresses"]) {
    auto& names = out[a["bundle"].get<std::string>()];
    names.insert(a["key"].get<std::string>());
    if (a.contains("guid")) names.insert(a["guid"].get<std::string>());
  }
  return out;
}

class ScratchTest : public ::testing::Test {
 protected:
  void SetUp() override { _root = MakeTempFolder("kuvo-tools-test"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }
  const std::filesystem::path& root() const { return _root; }

 private:
  std::filesystem::path _root;
};

}  // namespace kuvo::testing
