// The mission points on the sample body: the painted head and habitat points, the sideways
// body vertices, flank alternation and spacing, and the skinned pose baked with its colours.
#include <gtest/gtest.h>

#include "tests/games/nurturing/nurturing_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Vector3;

class VerticesTest : public NurturingTest {
 protected:
  // A second selector on the running model, with none of the run's missions on it.
  nurturing::VerticesSelector* Fresh() {
    auto* o = engine::GameObject::Create("FreshSelector", Game()->transform());
    auto* selector = o->AddComponent<nurturing::VerticesSelector>();
    EXPECT_TRUE(selector->Init());
    return selector;
  }
};

TEST_F(VerticesTest, TheHeadAndHabitatPointsAreThePaintedVerticesAndBodyCandidatesFaceSideways) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  auto* selector = Fresh();
  EXPECT_EQ(selector->_headVertex()->_position, Vector3(0, 1, 2));
  EXPECT_EQ(selector->_habitatVertex()->_position, Vector3(0, 0.5f, -2));
  // Each flank is 9 x 3 vertices; two white corners of the right flank are left out.
  EXPECT_EQ(selector->_filteredBodyVertices().size(), 52u);
  for (const auto& v : selector->_filteredBodyVertices()) {
    EXPECT_EQ(std::fabs(v->_position.x), 1.f);
    EXPECT_LE(std::fabs(v->_normalNormalized.y), 0.3f);
    EXPECT_LE(std::fabs(v->_normalNormalized.z), 0.3f);
    EXPECT_EQ(v->_rightSideVertex, v->_position.x > 0);
    EXPECT_FALSE(v->_position == Vector3(1, 1, 2) || v->_position == Vector3(1, 1, -2)) << "unpainted";
  }
  // The collider is the baked body: a ray at the right flank meets it at x = 1.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({3, 0.5f, 0.3f}, {-1, 0, 0}, hit, 5.f, 1 << nurturing::VerticesSelector::BODY_LAYER));
  EXPECT_NEAR(hit.point.x, 1.f, 1e-4f);
}

TEST_F(VerticesTest, ToolMissionsAlternateFlanksAndKeepTheirDistanceWhileTheyCan) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    engine::Random::InitState(seed);
    auto* selector = Fresh();
    int right = 0, left = 0;
    for (int i = 0; i < 6; ++i) {
      bool expectRight = right < left;
      bool expectLeft = left < right;
      auto v = selector->RequestNewVertexForMission();
      ASSERT_NE(v, nullptr);
      if (expectRight) {
        EXPECT_TRUE(v->_rightSideVertex);
      }
      if (expectLeft) {
        EXPECT_FALSE(v->_rightSideVertex);
      }
      (v->_rightSideVertex ? right : left)++;
    }
    const auto& used = selector->_vertexesWithMissions();
    for (size_t i = 0; i < used.size(); ++i)
      for (size_t j = i + 1; j < used.size(); ++j)
        if (used[i]->_rightSideVertex == used[j]->_rightSideVertex) {
          float dy = used[i]->_position.y - used[j]->_position.y, dz = used[i]->_position.z - used[j]->_position.z;
          EXPECT_GE(std::sqrt(dy * dy + dz * dz), 0.4f);
        }
    // A crowded body still gives a vertex; a completed one is free again.
    for (int i = 0; i < 60; ++i) ASSERT_NE(selector->RequestNewVertexForMission(), nullptr);
    auto last = selector->_vertexesWithMissions().back();
    size_t count = selector->_vertexesWithMissions().size();
    selector->CompleteVertex(last);
    EXPECT_EQ(selector->_vertexesWithMissions().size(), count - 1);
  }
}

TEST_F(VerticesTest, TheBakedPoseFollowsTheBonesAndKeepsTheColours) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  auto* renderer = Game()->_dinoPrefab->GetComponentInChildren<engine::render::Skin>(true);
  ASSERT_NE(renderer, nullptr);
  engine::Mesh rest;
  ASSERT_TRUE(renderer->BakeMesh(rest));
  renderer->bones[1]->SetLocalPosition({0, 1, -1});  // the tail lifts by one unit
  engine::Mesh lifted;
  ASSERT_TRUE(renderer->BakeMesh(lifted));
  ASSERT_EQ(rest.vertexCount(), lifted.vertexCount());
  for (int i = 0; i < rest.vertexCount(); ++i) {
    float rise = rest.vertices()[i].z < 0 ? 1.f : 0.f;
    EXPECT_NEAR(lifted.vertices()[i].y - rest.vertices()[i].y, rise, 1e-5f) << i;
  }
  EXPECT_EQ(lifted.colors().size(), static_cast<size_t>(lifted.vertexCount()));
  EXPECT_NEAR(lifted.bounds().size().y, 2.f, 1e-5f);
  engine::render::Skin bare;
  EXPECT_FALSE(bare.BakeMesh(lifted)) << "no skin mesh, nothing baked";
}

TEST_F(VerticesTest, ABodyWithoutVertexColoursEndsTheRunBackAtTheSetUp) {
  // The model is made by the content system: strip its colours as the start-up instantiates it.
  engine::content::Addressables::RegisterTemplate(
      Dino("Orv_M101")->_prefabRef.RuntimeKey(), "Orv_M101", [](engine::GameObject& root) {
        ca::zepho::PaddockSampleContent::BuildModel(root, ca::zepho::PaddockSampleContent::ModelKind::Orvinet);
        auto* body = root.GetComponentInChildren<engine::render::Skin>(true);
        auto skin = std::make_shared<engine::Mesh>(*body->skinMesh);
        skin->SetColors({});
        body->skinMesh = skin;
      });
  ASSERT_FALSE(Load(Dino("Orv_M101"), Badge::Easy, false));
  ASSERT_GT(StepUntil([] { return UI::GetWindow<ca::zepho::SetupNurturing>() != nullptr; }), 0);
  EXPECT_EQ(UI::GetWindow<nurturing::HUD>(), nullptr);
}

}  // namespace
}  // namespace kuvo::testing
