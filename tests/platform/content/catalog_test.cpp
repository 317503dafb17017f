/*
 * Parses catalogue documents from memory and checks what comes out, without files or network. One
 * valid document serves the tests on looking up keys and on dependencies; a table of broken ones
 * shows what Parse refuses. Parsing resolves each address to locations whose dependencies are the
 * bundles it needs, and Locate then finds them by key, guid or label. Errors in a document surface
 * as std::invalid_argument from Parse, so a catalogue that was returned has already passed these
 * checks.
 */
#include <gtest/gtest.h>

#include "platform/content/catalog.h"

using engine::content::ContentCatalog;

namespace {

// Built to hold the awkward cases: shared and textures depend on each other, the trex hash mixes
// upper and lower case, raptor has no hash, and Settings belongs to no bundle.
const char* kCatalog = R"({
  "bundles": [
    {"name": "trex", "url": "{AssetUrl}/trex.bundle", "hash": "0123456789ABCDEF0123456789abcdef", "crc": 7,
     "size": 100, "dependencies": ["shared", "textures"], "retryCount": 2, "timeout": 30, "redirectLimit": 4},
    {"name": "raptor", "url": "{AssetUrl}/raptor.bundle", "size": 50, "dependencies": ["shared"]},
    {"name": "shared", "url": "{AssetUrl}/shared.bundle", "size": 10, "dependencies": ["textures"]},
    {"name": "textures", "url": "{AssetUrl}/textures.bundle", "size": 5, "dependencies": ["shared"]}
  ],
  "addresses": [
    {"key": "Dinos/TRex", "guid": "aaaabbbbccccddddeeeeffff00001111", "type": "GameObject", "bundle": "trex",
     "labels": ["dinos", "carnivores"]},
    {"key": "Dinos/Raptor", "type": "GameObject", "bundle": "raptor", "labels": ["dinos"]},
    {"key": "Settings", "type": "Tuning"}
  ]
})";

TEST(ContentCatalogTest, KeysGuidsAndLabelsResolveToTheirAddresses) {
  auto c = ContentCatalog::Parse(kCatalog);
  struct Case {
    const char* key;
    std::vector<std::string> addresses;
  } cases[] = {
      {"Dinos/TRex", {"Dinos/TRex"}},
      {"aaaabbbbccccddddeeeeffff00001111", {"Dinos/TRex"}},
      {"dinos", {"Dinos/TRex", "Dinos/Raptor"}},
      {"carnivores", {"Dinos/TRex"}},
      {"Settings", {"Settings"}},
      {"dinos/trex", {}},  // keys are case-sensitive
      {"", {}},
  };
  for (auto& c0 : cases) {
    std::vector<std::string> got;
    // A label gives its addresses in catalogue order. Unknown and empty keys give an empty list,
    // not an exception.
    for (auto& l : c.Locate(c0.key)) got.push_back(l->primaryKey);
    EXPECT_EQ(got, c0.addresses) << c0.key;
  }
}

TEST(ContentCatalogTest, DependenciesAreTransitiveAndCountedOnce) {
  auto c = ContentCatalog::Parse(kCatalog);
  auto trex = c.Locate("Dinos/TRex").at(0);
  std::vector<std::string> deps;
  // trex names shared and textures, and those two name each other. A walk that did not remember
  // the bundles it had seen would go round without end.
  for (auto& d : trex->dependencies) deps.push_back(d->primaryKey);
  // Its own bundle first; the shared/textures cycle does not repeat either.
  EXPECT_EQ(deps, (std::vector<std::string>{"trex", "shared", "textures"}));
  EXPECT_TRUE(c.Locate("Settings").at(0)->dependencies.empty());

  // The first dependency is the address's own bundle, so its data carries that bundle's download
  // options.
  auto opts = trex->dependencies[0]->data;
  ASSERT_TRUE(opts);
  EXPECT_EQ(opts->hash, "0123456789abcdef0123456789abcdef");  // stored lower-case
  EXPECT_EQ(opts->crc, 7u);
  EXPECT_EQ(opts->bundleSize, 100);
  EXPECT_EQ(opts->retryCount, 2);
  EXPECT_EQ(opts->timeout, 30);
  EXPECT_EQ(opts->redirectLimit, 4);
  // A missing hash is allowed and stays empty; one that is given must have the full length.
  EXPECT_EQ(c.Bundle("raptor")->data->hash, "");
}

TEST(ContentCatalogTest, RejectsEntriesThatCouldEscapeTheCacheOrDoNotAddUp) {
  // Names and hashes turn into folder names in the bundle cache, which is why path parts are
  // refused in both. The other rows cover references to unknown or repeated bundles, missing
  // fields, and text that is not a catalogue.
  struct Case {
    const char* doc;
    const char* fragment;
  } cases[] = {
      {R"({"bundles": [{"name": "../evil", "url": "x"}]})", "the name may hold only"},
      {R"({"bundles": [{"name": "a/b", "url": "x"}]})", "the name may hold only"},
      {R"({"bundles": [{"name": "..", "url": "x"}]})", "the name may hold only"},
      {R"({"bundles": [{"name": "a", "url": "x", "hash": "../../../../../../../../etc/passwd"}]})", "32 hexadecimal"},
      {R"({"bundles": [{"name": "a", "url": "x", "hash": "0123"}]})", "32 hexadecimal"},
      {R"({"bundles": [{"name": "a", "url": "x", "size": -1}]})", "out of range"},
      {R"({"bundles": [{"name": "a", "url": "x", "dependencies": ["b"]}]})", "unknown bundle 'b'"},
      {R"({"bundles": [{"name": "a", "url": "x"}, {"name": "a", "url": "y"}]})", "listed twice"},
      {R"({"bundles": [{"name": "a"}]})", "has no \"url\""},
      {R"({"addresses": [{"key": "k", "bundle": "nope"}]})", "unknown bundle 'nope'"},
      {R"({"addresses": [{"type": "x"}]})", "neither"},
      {R"([1, 2])", "not an object"},
      {R"({"bundles": )", "not JSON"},
  };
  for (auto& c : cases) {
    try {
      ContentCatalog::Parse(c.doc);
      // Reached only if Parse returns. An exception of another type is not caught here, and gtest
      // reports it as a failure too.
      ADD_FAILURE() << "accepted: " << c.doc;
    } catch (const std::invalid_argument& e) {
      // Matching part of the message makes sure that the document was refused for the intended
      // reason and not for some other flaw.
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

}  // namespace
