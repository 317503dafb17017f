#pragma once
// The content tests' common ground: the app's bundle provider installed, and a catalogue
// of bundles on the local content host that it serves.
#include <string>
#include <vector>

#include "content/zepho_asset_bundle_provider.h"
#include "tests/support/content_fixture.h"

namespace kuvo::testing {

class AppContentTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    ca::zepho::addressables::ZephoAssetBundleProvider::Install();
  }

  // A catalogue entry served through the app's provider.
  static nlohmann::json AppBundle(const ContentHost::Bundle& b, nlohmann::json extra = nlohmann::json::object()) {
    extra["provider"] = ca::zepho::addressables::ZephoAssetBundleProvider::kId;
    return BundleEntry(b, std::move(extra));
  }
};

}  // namespace kuvo::testing
