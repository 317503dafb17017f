// The AR lab: the model set up at its toy's size, placed where the floor was tapped, the
// vision button after the reveal, the three views' materials, tints and (beating) organs, the lab
// screens, the cheat's placement and the first-step window's two ways.
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio/audio.h"
#include "platform/audio/audio_configuration.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_globals.h"
#include "platform/render/volume.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_driver.h"
#include "scan/ar/ar_effect.h"
#include "scan/ar/lab_effect_components.h"
#include "scan/ar/laboratory.h"
#include "scan/ar/overdraw_manager.h"
#include "scan/ar/plane_dissolve.h"
#include "scan/paddock/dinosaur_prefab_lab.h"
#include "tests/scan/ar_modes/ar_modes_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Disolve;
using ca::zepho::Laboratory;
using ca::zepho::LabScreen;
using ca::zepho::OverdrawManager;
using ca::zepho::Thermal;
using ca::zepho::Vision;
using ca::zepho::VisionBtn;
using ca::zepho::VisionEffects;
using ca::zepho::VuforiaLab;
using ca::zepho::XRay;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::render::Material;
using engine::render::MeshRenderer;

// Adds two look-ups to the AR fixture: scene components by type, and the material the model
// currently wears. The tests enter the lab through EnterLab(), place the model with TapFloor() and
// then read the components directly.
class ArLabTest : public ArModesTest {
 protected:
  template <typename T>
  static T* One() {
    // The argument brings in inactive objects too. The lab set hangs under the model, which is
    // hidden until the floor is tapped, so a search of active objects would miss it.
    return GameObject::FindObjectOfType<T>(true);
  }
  // Returns null when there is no renderer or no material, so a comparison fails cleanly instead
  // of crashing. The pointer owns nothing and serves for comparing by address.
  static Material* ModelMaterial(VuforiaLab* lab) {
    auto* r = lab->_CurrentDinoRenderer();
    return r && r->sharedMaterial() ? r->sharedMaterial().get() : nullptr;
  }
};

TEST_F(ArLabTest, TheModelStandsOnTheTappedFloorAtToySizeAndTheVisionButtonFollowsTheReveal) {
  VuforiaLab* lab = EnterLab();
  ASSERT_NE(lab, nullptr);
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  EXPECT_EQ(Showing(WindowLayers::Middleground), "LabWindow");
  GameObject* model = lab->_CurrentDinosaur();
  ASSERT_NE(model, nullptr);
  // Set up hidden under the stage, at the toy's size, with the dissolve look.
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(model->transform()->parent(), lab->_groundPlaneStage->transform());
  // The cast is not checked at run time, so the dinosaur entered here has to be a DinosaurUpdated.
  auto* pos = static_cast<ca::zepho::DinosaurUpdated*>(ca::zepho::DinoSelection::_current())->_dinosaurPos.get();
  EXPECT_FLOAT_EQ(model->transform()->localScale().x, pos->_toySizeRatio);
  // The model wears the dissolve material from set-up on, before it is first shown, so the reveal
  // can start on the frame it appears.
  EXPECT_EQ(ModelMaterial(lab), One<Disolve>()->_Material());
  // The lab set goes with the model.
  EXPECT_EQ(One<Laboratory>()->transform()->parent(), model->transform());

  // Lower planes found later do not count once the model stands.
  TapFloor({0.2f, -0.5f, 1.5f});
  // Fatal on failure, because the position checks below mean nothing if the tap did not place the
  // model.
  ASSERT_TRUE(lab->_ObjInit());
  EXPECT_TRUE(model->activeSelf());
  EXPECT_EQ(model->transform()->position(), Vector3(0.2f, -0.5f, 1.5f));
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 180.f, 1e-3f);
  // Placing the model switches the plane finder off. The second tap below is sent all the same and
  // must leave the model where it stands.
  EXPECT_FALSE(lab->_planeFinder->gameObject()->activeSelf());
  TapFloor({0.f, 0.5f, 1.f});
  EXPECT_EQ(model->transform()->position(), Vector3(0.2f, -0.5f, 1.5f));

  // The vision button shows only once the lab reveal is over (2 s plane, 2 s sphere).
  GameObject* button = InWindow("Vision");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeSelf());
  // 3.8 s are 114 frames. With the two frames of each tap that makes 118, just short of the 120
  // frames the 4 s reveal takes, so the button must still be hidden.
  Step(static_cast<int>(3.8 * 30));
  EXPECT_FALSE(button->activeSelf());
  // Twelve more frames bring the count to 130, or 4.33 s, safely past the reveal.
  Step(12);
  EXPECT_TRUE(button->activeSelf());
  // The dissolve keyword is global to all shaders, so it has to be off once the reveal ends or it
  // would stay on beyond this model.
  EXPECT_FALSE(engine::render::ShaderGlobals::IsKeywordEnabled(PlaneDissolve::CALCULATE_DISSOLVE));
}

TEST_F(ArLabTest, EachViewSwapsTheModelsAndTheSetsMaterialsAndTintsThePicture) {
  // The sound groups the app ships with, so the organs' sounds are heard.
  engine::audio::AudioConfigurationFile::Apply(nlohmann::json::parse(ReadSourceFile("data/audio/audio_config.json")));
  VuforiaLab* lab = EnterLab();
  ASSERT_NE(lab, nullptr);
  TapFloor({0.f, 0.f, 1.f});
  // Five seconds outlast the 4 s reveal, so the vision button is there to be tapped.
  Step(150);
  auto* overdraw = One<OverdrawManager>();
  auto* thermal = One<Thermal>();
  auto* xRay = One<XRay>();
  auto* dissolve = One<Disolve>();
  ASSERT_TRUE(overdraw && thermal && xRay && dissolve);
  // What each lab renderer was authored with, in order.
  std::vector<std::vector<std::shared_ptr<Material>>> authored;
  // Copies each renderer's list before the first tap. The copies keep the materials alive and in
  // slot order, ready to compare once the normal view returns.
  for (auto& r : overdraw->_renderers) authored.push_back(r->sharedMaterials());
  // An empty list would let the renderer loops below pass without checking anything.
  ASSERT_FALSE(authored.empty());
  ASSERT_EQ(xRay->_Organs().size(), 1u);
  GameObject* organ = xRay->_Organs()[0].get();
  GameObject* disclaimer = InWindow("Vision/Disclaimer");
  GameObject* computer = lab->_lab->transform()->Find("WeightScreen")->gameObject();
  ASSERT_TRUE(organ && disclaimer && computer);

  // What one tap should lead to: the model's material, whether the lab set is overdrawn and in
  // which tint, the picture's colour and whether the organs show.
  struct View {
    VisionEffects mode;
    Material* model;
    bool overdrawn;
    Color setTint;
    Color picture;
    bool organs;
  };
  // The rows follow the button's cycle from the normal view: thermal, X-ray, normal. Each round
  // taps once, so changing their order breaks the test. The last row's tint is left blank because
  // it is read only for overdrawn views.
  const View views[] = {
      {VisionEffects::Thermal, thermal->_materialEffect.get(), true, overdraw->_thermalVisionColor,
       thermal->_thermalVisionBackGroundColor, false},
      // The X-ray view keeps the picture's thermal tint.
      {VisionEffects::XRay, xRay->_materialEffect.get(), true, overdraw->_xRayVisionColor,
       thermal->_thermalVisionBackGroundColor, true},
      {VisionEffects::Normal, dissolve->_Material(), false, {}, Color::white(), false},
  };
  auto* vision = One<Vision>();
  for (const View& v : views) {
    SCOPED_TRACE(static_cast<int>(v.mode));
    ASSERT_TRUE(engine::ui::UiDriver::Tap(InWindow("Vision")));
    Step(3);
    EXPECT_EQ(vision->_mode(), v.mode);
    // Checks every slot, as a model with several materials must not keep one from the view before.
    for (const auto& m : lab->_CurrentDinoRenderer()->sharedMaterials()) EXPECT_EQ(m.get(), v.model);
    for (size_t i = 0; i < overdraw->_renderers.size(); ++i) {
      const auto& now = overdraw->_renderers[i]->sharedMaterials();
      if (v.overdrawn) {
        // In both special views all slots of the set share one overdraw material, which is why a
        // single base colour tints the whole set.
        for (const auto& m : now) EXPECT_EQ(m, overdraw->_overdrawMaterial);
      } else {
        // Compares by pointer and in order, so equal-looking copies or swapped slots fail.
        EXPECT_EQ(now, authored[i]) << "renderer " << i << " gets its own materials back";
      }
    }
    if (v.overdrawn) {
      EXPECT_EQ(overdraw->_overdrawMaterial->GetColor(OverdrawManager::BaseColor), v.setTint);
    }
    EXPECT_EQ(Picture()->GetColor("_Color"), v.picture);
    EXPECT_EQ(organ->activeSelf(), v.organs);
    // The heart beats exactly while it is shown.
    EXPECT_EQ(ca::zepho::Audio::IsSoundPlaying("HeartBeat"), v.organs);
    // The disclaimer belongs to the X-ray view alone and the weight screen to the normal view
    // alone; in the thermal view neither shows.
    EXPECT_EQ(disclaimer->activeSelf(), v.mode == VisionEffects::XRay);
    EXPECT_EQ(computer->activeSelf(), v.mode == VisionEffects::Normal);
  }
}

TEST_F(ArLabTest, TheThermalViewFollowsItsOneHeatCentreWithTheSecondAtInfinity) {
  VuforiaLab* lab = EnterLab();
  ASSERT_NE(lab, nullptr);
  TapFloor({1.f, 0.f, 2.f});
  auto* thermal = One<Thermal>();
  // The second centre is already infinite after placement, before the effect has ever been
  // switched on.
  EXPECT_TRUE(std::isinf(thermal->_materialEffect->GetVector(Thermal::WORLD_POSITION2).x));
  thermal->ActivateEffect();
  // The heat position is read after a frame with the effect active, once it has had the chance to
  // follow the model.
  Step();
  auto* model = lab->_CurrentDinosaur()->GetComponent<ca::zepho::DinosaurPrefabLab>();
  engine::Vector4 first = thermal->_materialEffect->GetVector(Thermal::WORLD_POSITION1);
  Vector3 centre = model->_thermalVisionHeatCenter1->position();
  EXPECT_NEAR(first.x, centre.x, 1e-4f);
  EXPECT_NEAR(first.z, centre.z, 1e-4f);
  // Still infinite after that frame, so following the first centre does not overwrite the second.
  EXPECT_TRUE(std::isinf(thermal->_materialEffect->GetVector(Thermal::WORLD_POSITION2).y));
  // The placement record's values reach the material.
  EXPECT_FLOAT_EQ(thermal->_materialEffect->GetFloat(Thermal::FRESNEL_POWER), 0.7f);
}

TEST_F(ArLabTest, AVehicleLineDinosaurLosesItsGearAndTheCheatPlacesItWithoutAPlane) {
  VuforiaLab* lab = EnterLab("Orv_M101", "orvinet");
  ASSERT_NE(lab, nullptr);
  GameObject* model = lab->_CurrentDinosaur();
  EXPECT_FALSE(model->transform()->Find("Harness")->gameObject()->activeSelf());
  // Called without any floor tap, so the model must be placed from the camera alone.
  lab->SpawnLab();
  EXPECT_TRUE(lab->_initialised());
  EXPECT_TRUE(model->activeSelf());
  // On the tapped path the model is set up under the ground plane stage. Here it must be free of
  // it, so that its position is a plain world position.
  EXPECT_EQ(model->transform()->parent(), nullptr);
  // The offset is added in world axes: the camera's rotation plays no part in the expected point.
  Vector3 expected = engine::Camera::main()->transform()->position() + VuforiaLab::CHEAT_OFFSET;
  EXPECT_LT((model->transform()->position() - expected).magnitude(), 1e-4f);
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 90.f, 1e-3f);
  // No frame passes between the call and this check, so the cheat shows the button at once instead
  // of waiting for the reveal. The lab set stays hidden as well.
  EXPECT_TRUE(InWindow("Vision")->activeSelf());
  EXPECT_FALSE(lab->_lab->gameObject()->activeSelf());
}

TEST_F(ArLabTest, TheWeightScreenLaysOutItsPicturesByCount) {
  struct Case {
    int n;
    int pictures;
    engine::Vector2 cell;
  };
  // A 300 x 240 grid.
  const Case cases[] = {{7, 7, {100, 80}}, {2, 2, {150, 240}}, {1, 1, {300, 240}}, {0, 0, {100, 100}}, {-3, 0, {100, 100}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    auto* o = GameObject::Create("Screen");
    o->AddComponent<engine::ui::RectTransform>();
    auto* screen = o->AddComponent<LabScreen>();
    auto* grid = GameObject::Create("Grid", o->transform());
    auto* rect = grid->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta({300, 240});
    screen->_gridLayout = grid->AddComponent<engine::ui::GridLayoutGroup>();
    screen->_gridLayoutRect = rect;
    screen->_canvas = o;
    // Starts fully transparent, so the alpha of 1 checked below can only come from SetScreen().
    o->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
    screen->SetScreen(ca::zepho::Sprite{"Elephant"}, c.n);
    EXPECT_EQ(grid->transform()->childCount(), c.pictures);
    EXPECT_EQ(screen->_gridLayout->cellSize(), c.cell);
    EXPECT_FLOAT_EQ(o->GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.f);
    // With no pictures there is no first child to look at.
    if (c.pictures) {
      EXPECT_EQ(grid->transform()->GetChild(0)->GetComponent<engine::ui::Image>()->sprite(), "Elephant");
    }
    engine::Object::DestroyImmediate(o);
  }
}

TEST_F(ArLabTest, TheDissolveLookFallsBackToPlainTexturesEachOnItsOwn) {
  struct Case {
    bool occlusion, metallic;
  };
  // Covers neither texture, then each one alone. With one present and the other absent, a fallback
  // that replaced both together would fail.
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    auto* o = GameObject::Create("Model");
    auto* r = o->AddComponent<engine::render::SkinnedMeshRenderer>();
    auto own = std::make_shared<Material>("Lit");
    auto ao = std::make_shared<engine::render::Texture>("AO", 8, 8);
    auto metal = std::make_shared<engine::render::Texture>("Metal", 8, 8);
    if (c.occlusion) own->SetTexture(Disolve::OCCLUSION_MAP, ao);
    if (c.metallic) own->SetTexture(Disolve::METALLIC_GLOSS_MAP, metal);
    // Fills two slots, so the check at the end shows that every slot is replaced and not only the
    // first.
    r->SetSharedMaterials({own, own});
    auto* d = o->AddComponent<Disolve>();
    d->_materialEffect = std::make_shared<Material>("Dissolve");
    // Holds on to the original asset, since Set() makes the component use a copy. Without this
    // pointer there would be nothing to compare the copy with.
    auto asset = d->_materialEffect;
    d->Set(r);
    EXPECT_NE(d->_Material(), asset.get()) << "the asset itself is never changed";
    // A missing occlusion map becomes white, which darkens nothing. A missing metallic map becomes
    // black, which means no metal.
    EXPECT_EQ(d->_Material()->GetTexture(Disolve::AMBIENT_OCCLUSION),
              c.occlusion ? ao : engine::render::Texture::whiteTexture());
    EXPECT_EQ(d->_Material()->GetTexture(Disolve::METALLIC_SMOOTHNESS),
              c.metallic ? metal : engine::render::Texture::blackTexture());
    for (const auto& m : r->sharedMaterials()) EXPECT_EQ(m.get(), d->_Material());
    engine::Object::DestroyImmediate(o);
  }
}

TEST_F(ArLabTest, OverdrawGivesBackEveryRememberedMaterialInOrder) {
  auto* set = GameObject::Create("Set");
  auto* a = GameObject::Create("A", set->transform())->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B", set->transform())->AddComponent<MeshRenderer>();
  auto m1 = std::make_shared<Material>("One"), m2 = std::make_shared<Material>("Two"), m3 = std::make_shared<Material>("Three");
  a->SetSharedMaterials({m1, m2});
  b->SetSharedMaterials({m3});
  auto* overdraw = set->AddComponent<OverdrawManager>();
  // Remembers the lists as they are now: two materials for the first renderer and one for the
  // second. Whatever is added later is unknown to the manager.
  overdraw->FindAllMeshRenderersAndFillDictionary();
  // A slot added after authoring has nothing remembered: it keeps what it has.
  overdraw->ActiveOverdraw(true, VisionEffects::XRay);
  // Takes a copy of the list while the overdraw is on, so the first renderer then holds the
  // overdraw material twice, followed by the third material.
  auto extra = a->sharedMaterials();
  extra.push_back(m3);
  a->SetSharedMaterials(extra);
  overdraw->ActiveOverdraw(false, VisionEffects::Normal);
  // The two remembered slots get their own materials back, and the third, beyond what was
  // remembered, is left alone. Restoring must therefore neither shorten the list nor read past the
  // remembered one.
  EXPECT_EQ(a->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{m1, m2, m3}));
  EXPECT_EQ(b->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{m3}));
}

TEST_F(ArLabTest, TheFirstStepWindowLeadsIntoTheLabWindowOrBackToTheCard) {
  // The way on runs first and leaves the lab window in the middle layer, so the way back has to
  // replace it with the card to pass.
  for (bool onward : {true, false}) {
    SCOPED_TRACE(onward ? "on" : "back");
    UI::Open<Window>(WindowReference(ca::zepho::ArScenes::LAB_FIRST_STEP.guid));
    ASSERT_TRUE(Settle(false));
    ASSERT_EQ(Showing(WindowLayers::Popup), "LabFirstStep");
    ASSERT_TRUE(engine::ui::UiDriver::Tap(onward ? "Continue" : "BackToDino"));
    ASSERT_TRUE(Settle(false));
    EXPECT_EQ(Showing(WindowLayers::Middleground), onward ? "LabWindow" : "Card_Serie_Emberfall");
    // Clears the popup and loading layers, so the next round opens its window over a settled
    // screen.
    UI::CloseInstant(WindowLayers::Popup);
    UI::CloseInstant(WindowLayers::Loading);
    ASSERT_TRUE(Settle(false));
  }
}

TEST_F(ArLabTest, TheStandAloneEffectsPublishPulseAndPutThePipelineBack) {
  // The heat point.
  auto* point = GameObject::Create("Heat")->AddComponent<ca::zepho::ThermalCenterPoint>();
  point->transform()->SetPosition({1, 2, 3});
  Step();
  // The point's world position goes out as a shader global, with 0 in the fourth component.
  EXPECT_EQ(engine::render::ShaderGlobals::GetVector(ca::zepho::ThermalCenterPoint::WorldPosition),
            engine::Vector4(1, 2, 3, 0));

  // The underwater aberration goes back and forth between its bounds, without end.
  auto* volumeObject = GameObject::Create("Underwater");
  // Kept inactive until the volume has its profile and aberration, so the animation finds them
  // when activation starts it.
  volumeObject->SetActive(false);
  auto* volume = volumeObject->AddComponent<engine::render::Volume>();
  volume->profile = std::make_shared<engine::render::VolumeProfile>();
  auto* aberration = volume->profile->Add<engine::render::ChromaticAberration>();
  volumeObject->AddComponent<ca::zepho::UnderwaterPostProcessAnimation>();
  volumeObject->SetActive(true);
  // Both start well outside the range, so the first frame replaces them and the results come from
  // real samples.
  float low = 10, high = -10;
  // Samples every frame for 9 s. A frame can fall just beside a turning point, which the 0.02
  // tolerance below allows for.
  for (int i = 0; i < 30 * 9; ++i) {
    Step();
    low = std::min(low, aberration->intensity);
    high = std::max(high, aberration->intensity);
  }
  EXPECT_NEAR(low, 0.6f, 0.02f);
  EXPECT_NEAR(high, 1.f, 0.02f);
  // Half a second later the value must lie strictly between the bounds, so it has not come to rest
  // on either of them.
  Step(15);
  EXPECT_GT(aberration->intensity, 0.6f);
  EXPECT_LT(aberration->intensity, 1.f);

  // The overdraw pass and masks are pipeline-wide: disabling the switch puts them back.
  auto* enabler = GameObject::Create("Switch")->AddComponent<ca::zepho::OverdrawFeatureEnabler>();
  enabler->_universalRendererData = std::make_shared<engine::render::RendererData>();
  enabler->_overdrawRendererFeature = std::make_shared<engine::render::RendererFeature>();
  // One bit stands for one layer: 0x7 is layers 0 to 2 and 0x100 is layer 8. They share no bit, so
  // a mask that was not switched shows up at once.
  enabler->_regularLayerMask = 0x7;
  enabler->_overdrawLayerMask = 0x100;
  enabler->EnableOverdraw();
  EXPECT_EQ(enabler->_universalRendererData->opaqueLayerMask, 0x100);
  EXPECT_TRUE(enabler->_overdrawRendererFeature->isActive);
  // Disables the component without calling any method to end the overdraw, so the restoring has to
  // be part of being disabled. Both masks and the feature are checked, since the renderer data
  // would otherwise stay changed for everything drawn later.
  enabler->SetEnabled(false);
  EXPECT_EQ(enabler->_universalRendererData->opaqueLayerMask, 0x7);
  EXPECT_EQ(enabler->_universalRendererData->transparentLayerMask, 0x7);
  EXPECT_FALSE(enabler->_overdrawRendererFeature->isActive);
}

}  // namespace
}  // namespace kuvo::testing
