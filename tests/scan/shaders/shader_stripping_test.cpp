// Shader-variant stripping data: variant matching, the no-touch lists, overwriting and
// merging entries, and the one active configuration.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/log.h"
#include "scan/shaders/shader_stripper_system.h"

namespace ca::zepho {
namespace {

using engine::PassType;

// Each call makes a separate object, so two shaders of one name are equal by name but not by
// pointer. The lookup test uses this to see which of two "Lit" entries was found.
std::shared_ptr<const engine::Shader> MakeShader(std::string name) {
  return std::make_shared<engine::Shader>(engine::Shader{std::move(name)});
}

TEST(ShaderVariantTest, AMatchNeedsThePassTheCountAndEveryKeywordInAnyOrder) {
  const ShaderVariant variant{PassType::ForwardBase, {"FOG", "SHADOWS", "LIGHTMAP"}};
  struct Case {
    ShaderVariant other;
    bool matches;
  };
  const Case cases[] = {
      {{PassType::ForwardBase, {"LIGHTMAP", "FOG", "SHADOWS"}}, true},  // reordered
      {{PassType::ForwardAdd, {"FOG", "SHADOWS", "LIGHTMAP"}}, false},  // another pass
      {{PassType::ForwardBase, {"FOG", "SHADOWS"}}, false},             // fewer keywords
      {{PassType::ForwardBase, {"FOG", "SHADOWS", "ALPHA"}}, false},    // another keyword
  };
  // Each alternative is searched as a list of one, so a row's result depends on that variant
  // alone.
  for (const auto& c : cases) EXPECT_EQ(variant.MatchingPassAndKeywords({c.other}), c.matches);
  // The variant of the other pass comes first, so a search that gave up at its first mismatch
  // would miss the reordered match behind it.
  EXPECT_TRUE(variant.MatchingPassAndKeywords({cases[1].other, cases[0].other}));
  EXPECT_FALSE(variant.MatchingPassAndKeywords({}));
  // Without keywords on either side only the pass is left to compare: ShadowCaster matches and
  // Meta does not.
  const ShaderVariant bare{PassType::ShadowCaster, {}};
  EXPECT_TRUE(bare.MatchingPassAndKeywords({{PassType::ShadowCaster, {}}}));
  EXPECT_FALSE(bare.MatchingPassAndKeywords({{PassType::Meta, {}}}));
}

TEST(ShaderVariantTest, AnEntryCollectsTheKeywordsOfAPassInOrder) {
  // The Meta variant sits between the two ForwardBase ones, so the collection must skip it and
  // still reach the last variant.
  ShaderVariantCollectionEntry entry{MakeShader("Lit"),
                                     {{PassType::ForwardBase, {"A"}}, {PassType::Meta, {}}, {PassType::ForwardBase, {"B", "C"}}}};
  std::vector<std::vector<std::string>> keywords;
  EXPECT_TRUE(entry.HasCorrespondingPass(PassType::ForwardBase, keywords));
  // The lists stay separate, one for each variant; joined into {A, B, C} they would no longer tell
  // which keywords belong together.
  EXPECT_EQ(keywords, (std::vector<std::vector<std::string>>{{"A"}, {"B", "C"}}));
  EXPECT_FALSE(entry.HasCorrespondingPass(PassType::Deferred, keywords));
  // The output still held two lists from the call before. A miss empties it, so keywords of
  // another pass cannot leak through a reused vector.
  EXPECT_TRUE(keywords.empty());
}

TEST(ShaderStripperDataTest, TheNoTouchListsProtectByNameAndByWord) {
  ShaderStripperData data;
  // The null comes before the shader sought, so the lookup must pass over it to succeed. In the
  // list below the null comes last and is reached by the lookup that finds nothing.
  data.NoTouchShaders = {nullptr, MakeShader("Custom/Water")};
  data.ShadersNotAffectedByKeywordsFilter = {MakeShader("UI/Default"), nullptr};
  data.NoTouchWordsList = {"Terrain", "Dino"};
  EXPECT_TRUE(data.HasThisShaderInNoTouchList("Custom/Water"));
  EXPECT_FALSE(data.HasThisShaderInNoTouchList("Custom/water"));
  EXPECT_FALSE(data.HasThisShaderInNoTouchList("Custom/Water2"));
  EXPECT_TRUE(data.ShaderExcludedFromKeywordsFiltering("UI/Default"));
  // Custom/Water is on the no-touch list only: being protected there does not exempt a shader from
  // the keyword filter.
  EXPECT_FALSE(data.ShaderExcludedFromKeywordsFiltering("Custom/Water"));
  // A listed word counts wherever it stands in the name, in the middle here and at the start in
  // DinoSkin, but dinoskin fails on its case.
  EXPECT_TRUE(data.IsPartOfNoTouchWordsList("Orvinet/TerrainTrail"));
  EXPECT_TRUE(data.IsPartOfNoTouchWordsList("DinoSkin"));
  EXPECT_FALSE(data.IsPartOfNoTouchWordsList("dinoskin"));

  auto lit = MakeShader("Lit");
  // An entry without a shader comes first, then two entries named "Lit" with different shader
  // objects, so a lookup by name has two candidates.
  data.WhiteListedShaders = {{nullptr, {}}, {lit, {{PassType::Meta, {}}}}, {MakeShader("Lit"), {}}};
  ShaderVariantCollectionEntry found;
  ASSERT_TRUE(data.HasCorrespondingShader("Lit", found));
  // Comparing pointers shows that the earlier of the two "Lit" entries wins; comparing names could
  // not tell them apart.
  EXPECT_EQ(found.Shader, lit);
  EXPECT_FALSE(data.HasCorrespondingShader("Unlit", found));
  // The result is reset on a miss, although it held the "Lit" entry from the successful lookup.
  EXPECT_EQ(found.Shader, nullptr);
}

TEST(ShaderStripperDataTest, OverwritingReplacesTheFirstEntryOfTheShaderOrAppends) {
  auto lit = MakeShader("Lit"), unlit = MakeShader("Unlit");
  ShaderStripperData data;
  data.WhiteListedShaders = {{lit, {{PassType::Meta, {}}}}};
  data.OverwriteShaderEntry({lit, {{PassType::ForwardBase, {"FOG"}}}});
  // Still one entry with one variant: the Meta variant is gone, not kept beside ForwardBase.
  ASSERT_EQ(data.WhiteListedShaders.size(), 1u);
  ASSERT_EQ(data.WhiteListedShaders[0].ShaderVariants.size(), 1u);
  EXPECT_EQ(data.WhiteListedShaders[0].ShaderVariants[0].PassType, PassType::ForwardBase);
  // No entry has this shader yet, so it goes to the end of the list, at index 1, even with no
  // variants.
  data.OverwriteShaderEntry({unlit, {}});
  ASSERT_EQ(data.WhiteListedShaders.size(), 2u);
  EXPECT_EQ(data.WhiteListedShaders[1].Shader, unlit);
}

TEST(ShaderStripperDataTest, MergingAddsOnlyNewVariantsAndSaysSo) {
  engine::LogCapture log;
  auto lit = MakeShader("Lit");
  ShaderStripperData data;
  data.WhiteListedShaders = {{lit, {{PassType::ForwardBase, {"FOG", "SHADOWS"}}}}};
  // The list starts with 1 variant. The reordered ForwardBase adds none, the first ForwardAdd
  // makes 2, and its reordering is then found among the variants already merged. Comparing with
  // the original list alone would give 3.
  data.MergeShaderEntryAdditively({lit,
                                   {{PassType::ForwardBase, {"SHADOWS", "FOG"}},  // a reordering: nothing new
                                    {PassType::ForwardAdd, {"FOG", "SHADOWS"}},
                                    {PassType::ForwardAdd, {"SHADOWS", "FOG"}}}});  // given twice: kept once
  ASSERT_EQ(data.WhiteListedShaders.size(), 1u);
  EXPECT_EQ(data.WhiteListedShaders[0].ShaderVariants.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, " new variant 2ForwardAdd"));
  // One message for the one variant added; the two that were skipped leave no trace in the log.
  EXPECT_EQ(log.Entries().size(), 1u);

  data.MergeShaderEntryAdditively({MakeShader("Skin"), {{PassType::Meta, {}}, {PassType::ShadowCaster, {}}}});
  ASSERT_EQ(data.WhiteListedShaders.size(), 2u);
  // The text ends in the shader's name followed directly by its number of variants, so "Skin2"
  // means Skin with 2.
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "New entry :Skin2"));
}

TEST(ShaderStripperSystemTest, ExactlyOneConfigurationShouldBeActive) {
  auto first = std::make_shared<ShaderStripperData>(), second = std::make_shared<ShaderStripperData>();
  struct Case {
    std::vector<bool> active;
    std::shared_ptr<ShaderStripperData> expected;
    bool error;
  };
  // The last row has no entries at all and must behave like a list with none active: null and an
  // error, with no access to a first element.
  const Case cases[] = {
      {{false, false}, nullptr, true},
      {{false, true}, second, false},
      {{true, true}, first, true},
      {{}, nullptr, true},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    ShaderStripperSystem system;
    // Only two data objects exist, so a row may hold at most two flags; a third would put the
    // second object in the list again.
    for (size_t i = 0; i < c.active.size(); ++i)
      system._shaderStripperSystemEntries.push_back({c.active[i], i == 0 ? first : second});
    EXPECT_EQ(system.MoreOrLessThanOneActiveStripperData(), c.error);
    EXPECT_EQ(system.GetActiveShaderStripperData(), c.expected);
    // Checked after both calls, so it holds for the pair of them and does not tell which one wrote
    // the error.
    EXPECT_EQ(log.Contains(engine::LogType::Error, ShaderStripperSystem::kNotOneActive), c.error);
  }
}

}  // namespace
}  // namespace ca::zepho
