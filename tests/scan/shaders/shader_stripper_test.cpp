// The shader-stripping configurations: variant matching, white-list merging and the choice
// of the one active configuration.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "scan/shaders/shader_stripper.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ShaderStripperData;
using ca::zepho::ShaderStripperSystem;
using ca::zepho::ShaderVariant;
using ca::zepho::ShaderVariantCollectionEntry;
using engine::rendering::PassType;

class ShaderStripperTest : public EngineTest {
 protected:
  // A malformed literal makes json::parse throw, so a typo ends the test with an exception instead
  // of giving it half-filled data. The tests keep the raw pointer and never delete it.
  static ShaderStripperData* Data(const char* json) {
    return engine::Resources::LoadAssetFromJson<ShaderStripperData>(nlohmann::json::parse(json));
  }
};

TEST_F(ShaderStripperTest, VariantsMatchByPassAndKeywordSetInAnyOrder) {
  ShaderVariant variant{PassType::ShadowCaster, {"A", "B"}};
  struct Case {
    std::vector<ShaderVariant> list;
    bool match;
  };
  // Each row is a list to search. In the fourth, {A, C} agrees with the variant in pass and
  // keyword count, so only comparing the words rejects it, and the search must go on to {A, B}.
  const std::vector<Case> cases{
      {{{PassType::ShadowCaster, {"B", "A"}}}, true},
      {{{PassType::Normal, {"A", "B"}}}, false},
      {{{PassType::ShadowCaster, {"A"}}}, false},
      {{{PassType::ShadowCaster, {"A", "C"}}, {PassType::ShadowCaster, {"A", "B"}}}, true},
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(variant.MatchingPassAndKeywords(c.list), c.match);
  // Two empty keyword sets count as equal, so the pass alone decides here. The extra parentheses
  // keep the macro from splitting its argument at the commas inside the braces.
  EXPECT_TRUE((ShaderVariant{PassType::Meta, {}}.MatchingPassAndKeywords({{PassType::Meta, {}}})));
}

TEST_F(ShaderStripperTest, TheListsAnswerByExactNameOrContainedWord) {
  // The nulls in the shader lists stand before or beside real entries, so each lookup has to step
  // over them. PassType comes both as a name and as a number, and two variants leave out
  // "keywords".
  auto* data = Data(R"({"NoTouchShaders": ["Kuvo/Water", null], "NoTouchWordsList": ["Terrain"],
                        "ShadersNotAffectedByKeywordsFilter": ["Kuvo/Sky"],
                        "WhiteListedShaders": [{"Shader": null, "ShaderVariants": []},
                          {"Shader": "Kuvo/Lit", "ShaderVariants": [{"PassType": "ShadowCaster", "keywords": ["A"]},
                                                                     {"PassType": 0}, {"PassType": 8}]}]})");
  EXPECT_TRUE(data->HasThisShaderInNoTouchList("Kuvo/Water"));
  // Exact comparison: a longer name that merely starts with a listed one is not protected. The
  // word list below works the other way, by containment, but still minds the case.
  EXPECT_FALSE(data->HasThisShaderInNoTouchList("Kuvo/Water2"));
  EXPECT_TRUE(data->IsPartOfNoTouchWordsList("Nature/TerrainLit"));
  EXPECT_FALSE(data->IsPartOfNoTouchWordsList("Nature/terrain"));
  EXPECT_TRUE(data->ShaderExcludedFromKeywordsFiltering("Kuvo/Sky"));
  std::optional<ShaderVariantCollectionEntry> entry;
  ASSERT_TRUE(data->HasCorrespondingShader("Kuvo/Lit", entry));
  std::vector<std::vector<std::string>> keywords;
  EXPECT_TRUE(entry->HasCorrespondingPass(PassType::ShadowCaster, keywords));
  // Two variants answer for ShadowCaster: the one given by name with {A}, and the one given as 8,
  // whose missing "keywords" reads as an empty list. The variant with pass 0 is left out.
  EXPECT_EQ(keywords, (std::vector<std::vector<std::string>>{{"A"}, {}}));
  EXPECT_FALSE(entry->HasCorrespondingPass(PassType::Meta, keywords));
  // The entry still holds Kuvo/Lit from the lookup above, so a miss must reset it; otherwise a
  // caller could go on with the wrong shader.
  EXPECT_FALSE(data->HasCorrespondingShader("Missing", entry));
  EXPECT_FALSE(entry.has_value());
}

TEST_F(ShaderStripperTest, MergingAddsOnlyNewVariantsAndOverwritingReplacesThem) {
  auto* data = Data(R"({"WhiteListedShaders": [{"Shader": "Kuvo/Lit",
                        "ShaderVariants": [{"PassType": "Normal", "keywords": ["A", "B"]}]}]})");
  ca::zepho::ShaderRef lit = "Kuvo/Lit";
  engine::LogCapture log;
  // {B, A} is the stored {A, B} in another order and adds nothing, while {C} is new: 1 + 1 = 2
  // variants in the same entry.
  data->MergeShaderEntryAdditively({lit, {{PassType::Normal, {"B", "A"}}, {PassType::Normal, {"C"}}}});
  ASSERT_EQ(data->WhiteListedShaders.size(), 1u);
  EXPECT_EQ(data->WhiteListedShaders[0].ShaderVariants.size(), 2u);
  data->MergeShaderEntryAdditively({ca::zepho::ShaderRef("Kuvo/Unlit"), {{PassType::Meta, {}}}});
  EXPECT_EQ(data->WhiteListedShaders.size(), 2u);
  // The digit in this message equals the added variant's keyword count, 1 for {C}; in the next one
  // it equals the number of variants in the new entry.
  EXPECT_TRUE(log.Contains(" new variant 1Normal"));
  EXPECT_TRUE(log.Contains("New entry :Kuvo/Unlit (Shader)1"));

  // Unlike a merge, this drops both variants gathered above and leaves the single new one, in the
  // same place in the list.
  data->OverwriteShaderEntry({lit, {{PassType::Meta, {"X"}}}});
  ASSERT_EQ(data->WhiteListedShaders.size(), 2u);
  EXPECT_EQ(data->WhiteListedShaders[0].ShaderVariants.size(), 1u);
  EXPECT_EQ(data->WhiteListedShaders[0].ShaderVariants[0].keywords, std::vector<std::string>{"X"});
  // A shader without an entry is appended even when it brings no variants, taking the list from 2
  // to 3.
  data->OverwriteShaderEntry({ca::zepho::ShaderRef("Kuvo/New"), {}});
  EXPECT_EQ(data->WhiteListedShaders.size(), 3u);
}

TEST_F(ShaderStripperTest, ExactlyOneConfigurationMustBeActive) {
  auto* a = Data(R"({"name": "A"})");
  auto* b = Data(R"({"name": "B"})");
  struct Case {
    std::vector<bool> active;
    ShaderStripperData* expected;
    bool error;
  };
  // With none active there is nothing to return. With two active the first in list order still
  // comes back, so the error in the log is the only sign of the ambiguity.
  for (const Case& c : {Case{{false, false}, nullptr, true}, Case{{false, true}, b, false}, Case{{true, true}, a, true}}) {
    auto* system = engine::ScriptableObject::CreateInstance<ShaderStripperSystem>();
    system->_shaderStripperSystemEntries = {{c.active[0], a}, {c.active[1], b}};
    // Captured anew for each case, so an error logged by an earlier row cannot satisfy or spoil
    // the check of a later one.
    engine::LogCapture log;
    EXPECT_EQ(system->GetActiveShaderStripperData(), c.expected);
    EXPECT_EQ(log.Contains(ShaderStripperSystem::MULTIPLE_ACTIVE_ERROR), c.error);
  }
}

}  // namespace
}  // namespace kuvo::testing
