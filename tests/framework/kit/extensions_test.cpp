/*
 * Checks small helpers for vectors, colours, layer masks, collections, components, scene nodes, UI
 * rectangles and debug drawing. Helpers that work on plain values use simple tests; those that
 * need game objects share a fixture based on EngineTest. Random numbers and drawn lines are held
 * outside the tests, so these tests seed or clear them before they compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "framework/kit/collection_extensions.h"
#include "framework/kit/color_extensions.h"
#include "framework/kit/component_extensions.h"
#include "framework/kit/debug_extensions.h"
#include "framework/kit/layer_mask_extensions.h"
#include "framework/kit/rect_transform_extensions.h"
#include "framework/kit/transform_extensions.h"
#include "framework/kit/vector_extensions.h"
#include "platform/engine/object.h"
#include "platform/ui/camera.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::CollectionExtensions;
using ca::zepho::ColorExtensions;
using ca::zepho::VectorExtensions;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::ui::RectTransform;

// ---- vectors ----

TEST(VectorExtensionsTest, FlatteningZeroesOneComponent) {
  // Three different non-zero components make it visible which one was cleared and that the others
  // kept their places.
  Vector3 v(1, 2, 3);
  EXPECT_EQ(VectorExtensions::FlattenX(v), Vector3(0, 2, 3));
  EXPECT_EQ(VectorExtensions::FlattenY(v), Vector3(1, 0, 3));
  EXPECT_EQ(VectorExtensions::FlattenZ(v), Vector3(1, 2, 0));
  EXPECT_EQ(VectorExtensions::FlattenX(Vector2(4, 5)), Vector2(0, 5));
  EXPECT_EQ(VectorExtensions::FlattenY(Vector2(4, 5)), Vector2(4, 0));
  EXPECT_EQ(VectorExtensions::Clone(v), v);
}

// The offsets equal the dot product of up with the cross product of direction and target, and the
// side is its sign. The lengths are not divided out: forward x 2 and right x 3 give 6. Parallel
// vectors give 0 whatever their length.
TEST(VectorExtensionsTest, AngularDirectionIsTheSideSeenAlongUp) {
  struct Case {
    Vector3 direction, target;
    int side;
    float offset;
  };
  const Vector3 up = Vector3::up();
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), 1, 1},
      {Vector3::forward(), Vector3::left(), -1, -1},
      {Vector3::forward(), Vector3::forward() * 3, 0, 0},
      {Vector3::forward() * 2, Vector3::right() * 3, 1, 6},  // not normalised
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VectorExtensions::AngularDirection(c.direction, c.target, up), c.side);
    EXPECT_FLOAT_EQ(VectorExtensions::AngularOffset(c.direction, c.target, up), c.offset);
  }
}

TEST(VectorExtensionsTest, RangesTestAndClampTheirBounds) {
  // x is the lower and y the upper bound.
  Vector2 range(1, 3);
  struct Case {
    float value;
    // The first flag leaves the bounds out and the second takes them in, so at 1 and 3 the two
    // differ.
    bool between, betweenOrEqual;
    float clamped;
  };
  const Case cases[] = {
      {0, false, false, 1}, {1, false, true, 1}, {2, true, true, 2}, {3, false, true, 3}, {4, false, false, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(VectorExtensions::IsBetween(range, c.value), c.between) << c.value;
    EXPECT_EQ(VectorExtensions::IsBetweenOrEqual(range, c.value), c.betweenOrEqual) << c.value;
    // Compared exactly, because clamping returns either the value itself or one of the bounds.
    EXPECT_EQ(VectorExtensions::ClampBetween(range, c.value), c.clamped) << c.value;
  }
}

TEST(VectorExtensionsTest, RandomValuesStayInTheirRangeAndRepeatFromASeed) {
  engine::Random::InitState(42);
  std::vector<float> first;
  for (int i = 0; i < 200; ++i) {
    // The float range includes both ends, while the integer range below leaves out its upper end
    // and can give 3, 4 or 5.
    float f = VectorExtensions::RandomBetween(Vector2(-1, 2));
    int n = VectorExtensions::RandomBetween(Vector2Int(3, 6));
    EXPECT_TRUE(f >= -1 && f <= 2);
    EXPECT_TRUE(n >= 3 && n < 6);
    first.push_back(f);
  }
  engine::Random::InitState(42);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(VectorExtensions::RandomBetween(Vector2(-1, 2)), first[static_cast<size_t>(i)]);
    // The result is unused, but the draw must be made. Both draws take from one generator, so
    // without it the following floats would no longer line up with the first run.
    VectorExtensions::RandomBetween(Vector2Int(3, 6));
  }
}

TEST(VectorExtensionsTest, MagnitudesAreBoundedAndPathsMeasured) {
  // Only the length is brought into the range from 2 to 5: 10 becomes 5 and 1 becomes 2. A length
  // already inside leaves the vector as it was.
  EXPECT_NEAR(VectorExtensions::ClampMagnitudeMinMax(Vector3(0, 10, 0), 2, 5).magnitude(), 5, 1e-5);
  EXPECT_NEAR(VectorExtensions::ClampMagnitudeMinMax(Vector3(1, 0, 0), 2, 5).magnitude(), 2, 1e-5);
  EXPECT_EQ(VectorExtensions::ClampMagnitudeMinMax(Vector3(0, 3, 0), 2, 5), Vector3(0, 3, 0));
  EXPECT_EQ(VectorExtensions::ClampMagnitudeMinMax(Vector3(0, 0, 4), 2, 5).normalized(), Vector3::forward());

  // Leg by leg (5 + 12), not each point's distance from the first (5 + 13).
  EXPECT_FLOAT_EQ(VectorExtensions::TotalDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), 17);
  // A path with fewer than two points has no legs, so its length is 0.
  EXPECT_EQ(VectorExtensions::TotalDistance({{5, 5, 5}}), 0);
  EXPECT_EQ(VectorExtensions::TotalDistance({}), 0);

  // Each component is averaged by itself: x is (0 + 2 + 4) / 3 and z is (0 + 6 + 0) / 3.
  EXPECT_EQ(VectorExtensions::Average({{0, 0, 0}, {2, 4, 6}, {4, 2, 0}}), Vector3(2, 2, 2));
  // No points give NaN, not zero and not an exception, so a caller with a possibly empty list has
  // to check first.
  EXPECT_TRUE(std::isnan(VectorExtensions::Average({}).x));
}

// ---- colours and layers ----

TEST(ColorExtensionsTest, ColoursPackAsArgbWithHalvesToEven) {
  struct Case {
    Color color;
    std::uint32_t packed;
  };
  const Case cases[] = {
      {Color(1, 0.5f, 0, 1), 0xFFFF8000u},  // 127.5 goes to 128
      {Color(0, 0, 0, 0), 0x00000000u},
      {Color(1, 1, 1, 1), 0xFFFFFFFFu},
      {Color(2, -1, 0.25f, 0.5f), 0x80FF0040u},            // clamped; 63.75 -> 64; 127.5 -> 128
      {Color(1.5f / 255, 2.5f / 255, 0, 1), 0xFF020200u},  // 1.5 -> 2, 2.5 -> 2
  };
  // Alpha is in the highest byte, then red, green and blue. The row with 2.5 tells the rounding
  // rule apart: rounding halves up would give 3 there, while halves to even gives 2.
  for (const auto& c : cases) EXPECT_EQ(ColorExtensions::ToUInt(c.color), c.packed) << std::hex << c.packed;
  // Color32 takes alpha last, and packing moves it to the front.
  EXPECT_EQ(ColorExtensions::ToUInt(Color32(0x12, 0x34, 0x56, 0x78)), 0x78123456u);
}

TEST(ColorExtensionsTest, PackedColoursUnpack) {
  // Split by bytes: 80 is alpha, FF red, 20 green and 01 blue.
  Color32 c = ColorExtensions::ToColor32(0x80FF2001u);
  EXPECT_EQ(c, Color32(0xFF, 0x20, 0x01, 0x80));
  EXPECT_EQ(ColorExtensions::ToUInt(c), 0x80FF2001u);
  Color f = ColorExtensions::ToColor(0xFF336699u);
  EXPECT_FLOAT_EQ(f.r, 0x33 / 255.f);
  EXPECT_FLOAT_EQ(f.g, 0x66 / 255.f);
  EXPECT_FLOAT_EQ(f.b, 0x99 / 255.f);
  EXPECT_FLOAT_EQ(f.a, 1);
  // Going through floats, each byte divided by 255 and rounded back, must lose nothing.
  EXPECT_EQ(ColorExtensions::ToUInt(f), 0xFF336699u);
  Color faded = ColorExtensions::SetAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.25f);
  EXPECT_FLOAT_EQ(faded.a, 0.25f);
  EXPECT_FLOAT_EQ(faded.g, 0.2f);
}

TEST(LayerMaskExtensionsTest, TheHighestSetBitNamesTheLayer) {
  struct Case {
    int mask, layer;
  };
  // 8 | 32 has bits 3 and 5 set, and the higher one names the layer. An empty mask also gives 31,
  // so that result alone does not prove that layer 31 is set. The negative masks have their sign
  // bit set, which is bit 31.
  const Case cases[] = {{(1 << 3) | (1 << 5), 5}, {0, 31}, {1, 0}, {1 << 30, 30}, {-1, 31}, {INT32_MIN, 31}};
  for (const auto& c : cases) EXPECT_EQ(ca::zepho::LayerMaskExtensions::ToLayer(c.mask), c.layer) << c.mask;
}

// ---- collections ----

TEST(CollectionExtensionsTest, ShuffleKeepsTheElementsAndRepeatsFromASeed) {
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> b = a;
  // Each shuffle gets the same seed; the second would otherwise go on from where the first left
  // the generator.
  engine::Random::InitState(7);
  CollectionExtensions::Shuffle(a);
  engine::Random::InitState(7);
  CollectionExtensions::Shuffle(b);
  EXPECT_EQ(a, b);
  // Sorting a copy shows that the shuffle lost and doubled nothing, whatever order it produced.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // Lists with one element or none have nothing to swap and must pass through unharmed.
  std::vector<int> one{9}, none;
  CollectionExtensions::Shuffle(one);
  CollectionExtensions::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST(CollectionExtensionsTest, RandomPicksAnElementAndRefusesAnEmptyCollection) {
  std::vector<char> letters{'a', 'b', 'c'};
  // The picks are random, so the loop checks their bounds many times and expects no particular
  // element.
  for (int i = 0; i < 100; ++i) {
    int index = CollectionExtensions::RandomIndex(letters);
    EXPECT_TRUE(index >= 0 && index < 3);
    char pick = CollectionExtensions::Random(letters);
    EXPECT_TRUE(pick >= 'a' && pick <= 'c');
  }
  // There is no element to return here, so an empty collection is an error and not a default
  // value.
  EXPECT_THROW(CollectionExtensions::Random(std::vector<int>{}), std::out_of_range);
}

TEST(CollectionExtensionsTest, ArraysAreCopiedNotChanged) {
  const std::vector<int> base{1, 2, 3};
  EXPECT_EQ(CollectionExtensions::Append(base, {4, 5}), (std::vector<int>{1, 2, 3, 4, 5}));
  // The index counts from zero, so 1 takes out the 2. An index equal to the size, or a negative
  // one, throws.
  EXPECT_EQ(CollectionExtensions::RemoveAt(base, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(base, (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(CollectionExtensions::RemoveAt(base, 3), std::out_of_range);
  EXPECT_THROW(CollectionExtensions::RemoveAt(base, -1), std::out_of_range);
  // Both 2 and 3 match, and the position of the first is returned. No match gives -1.
  EXPECT_EQ(CollectionExtensions::FindIndex(base, [](int v) { return v > 1; }), 1);
  EXPECT_EQ(CollectionExtensions::FindIndex(base, [](int v) { return v > 5; }), -1);
}

// Adds nothing to EngineTest; it groups the tests that create game objects.
class SceneExtensionsTest : public kuvo::testing::EngineTest {};

// A component without behaviour, used to see whether it is present on an object.
struct Tag : engine::Behaviour {};

TEST_F(SceneExtensionsTest, StripNullDropsEmptyAndDestroyedHandles) {
  auto* kept = GameObject::Create("kept");
  auto* gone = GameObject::Create("gone");
  // One live handle appears twice, to show that duplicates are kept and only dead or empty handles
  // go.
  std::vector<Ref<GameObject>> list{kept, nullptr, gone, kept};
  // Destroyed at once, so the handle is already dead when the list is stripped, without a frame in
  // between.
  engine::Object::DestroyImmediate(gone);
  auto& same = CollectionExtensions::StripNull(list);
  // The list is changed in place, and the returned reference is the same list, not a copy.
  EXPECT_EQ(&same, &list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].get(), kept);
  EXPECT_EQ(list[1].get(), kept);
}

// ---- components and scene nodes ----

TEST_F(SceneExtensionsTest, ComponentsAreAddedOnceAndRemovedWhenPresent) {
  auto* o = GameObject::Create("holder");
  Tag* first = ca::zepho::ComponentExtensions::GetOrAddComponent<Tag>(o);
  EXPECT_EQ(ca::zepho::ComponentExtensions::GetOrAddComponent<Tag>(o), first);
  // A transform stands for its object, so the same component is found and no second one is added.
  EXPECT_EQ(ca::zepho::ComponentExtensions::GetOrAddComponent<Tag>(o->transform()), first);
  EXPECT_EQ(o->GetComponents<Tag>().size(), 1u);

  // A Ref can tell that its object is gone, which the raw pointer cannot, so the check after the
  // removal goes through it.
  Ref<Tag> handle(first);
  EXPECT_TRUE(ca::zepho::ComponentExtensions::TryRemoveComponent<Tag>(o->transform()));
  // The removal takes effect with the frame, so the handle is tested after a step.
  Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(ca::zepho::ComponentExtensions::TryRemoveComponent<Tag>(o->transform()));
}

TEST_F(SceneExtensionsTest, TheNearestNodeWinsAndTiesGoToTheEarlier) {
  auto place = [](const char* name, Vector3 p) {
    auto* t = GameObject::Create(name)->transform();
    t->SetPosition(p);
    return t;
  };
  Transform* a = place("a", {2, 0, 0});
  Transform* b = place("b", {-2, 0, 0});
  Transform* c = place("c", {0, 5, 0});
  Transform* self = place("self", {0, 0, 0});
  // a and b are both 2 away and c is 5 away. The tie goes to whichever comes first in the list, as
  // the swapped order in the next check shows.
  EXPECT_EQ(ca::zepho::TransformExtensions::GetNearest(self, {c, a, b}), a);
  EXPECT_EQ(ca::zepho::TransformExtensions::GetNearest(self, {c, b, a}), b);
  // From (0, 4, 0) c is 1 away, and a and b about 4.5.
  EXPECT_EQ(ca::zepho::TransformExtensions::GetNearest(Vector3(0, 4, 0), {a, b, c}), c);
  EXPECT_EQ(ca::zepho::TransformExtensions::GetNearest(self, {}), nullptr);
}

TEST_F(SceneExtensionsTest, ChildrenComeAsANewListInChildOrder) {
  auto* root = GameObject::Create("root");
  auto* x = GameObject::Create("x", root->transform());
  auto* y = GameObject::Create("y", root->transform());
  // y was created second but moved to the front, so the result must follow the child order and not
  // the order of creation.
  y->transform()->SetAsFirstSibling();
  auto children = ca::zepho::TransformExtensions::GetChildren(root->transform());
  EXPECT_EQ(children, (std::vector<Transform*>{y->transform(), x->transform()}));
  EXPECT_TRUE(ca::zepho::TransformExtensions::GetChildren(x->transform()).empty());
}

// ---- UI rectangles ----

RectTransform* MakeRect(const char* name, Vector2 size, engine::Transform* parent = nullptr) {
  auto* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

TEST_F(SceneExtensionsTest, EdgesSetOneOffsetEach) {
  RectTransform* parent = MakeRect("parent", {400, 300});
  parent->SetRootSize({400, 300});
  RectTransform* rect = MakeRect("rect", {100, 100}, parent);
  // With the anchors at the parent's corners and no size of its own, the rectangle fills the
  // parent. Each offset is then the distance from one parent edge.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  ca::zepho::RectTransformExtensions::SetTop(rect, 10);
  ca::zepho::RectTransformExtensions::SetBottom(rect, 20);
  ca::zepho::RectTransformExtensions::SetLeft(rect, 30);
  ca::zepho::RectTransformExtensions::SetRight(rect, 40);
  // Top and right are insets, so they go into offsetMax with a minus sign; left and bottom go into
  // offsetMin as they are. The width becomes 400 - 30 - 40 = 330 and the height 300 - 10 - 20 =
  // 270.
  EXPECT_EQ(rect->offsetMax(), Vector2(-40, -10));
  EXPECT_EQ(rect->offsetMin(), Vector2(30, 20));
  EXPECT_EQ(rect->rect().size(), Vector2(400 - 70, 300 - 30));
}

TEST_F(SceneExtensionsTest, ContainmentComparesWorldCorners) {
  RectTransform* big = MakeRect("big", {200, 200});
  RectTransform* small = MakeRect("small", {50, 50});
  // Around this centre the small rectangle spans 15 to 65 in x and -65 to -15 in y, inside the big
  // one's -100 to 100.
  small->transform()->SetPosition({40, -40, 0});
  EXPECT_TRUE(ca::zepho::RectTransformExtensions::ContainsOtherRect(big, small));
  EXPECT_FALSE(ca::zepho::RectTransformExtensions::ContainsOtherRect(small, big));
  EXPECT_TRUE(ca::zepho::RectTransformExtensions::ContainsOtherRect(big, big));  // touching edges count
  // Now it spans 65 to 115 in x and sticks out past 100. A partial overlap is not containment.
  small->transform()->SetPosition({90, 0, 0});
  EXPECT_FALSE(ca::zepho::RectTransformExtensions::ContainsOtherRect(big, small));
}

TEST_F(SceneExtensionsTest, StretchingToAParentCoversItExactly) {
  RectTransform* layer = MakeRect("layer", {0, 0});
  layer->SetRootSize({1080, 1920});
  layer->transform()->SetPosition({540, 960, 0});
  RectTransform* window = MakeRect("window", {300, 200});
  // The window starts with a size and scale of its own, so the call must overwrite both to match
  // the layer.
  window->transform()->SetLocalScale({2, 2, 2});

  ca::zepho::RectTransformExtensions::SetAndStretchToParentSize(window, layer);
  EXPECT_EQ(window->parent(), layer);
  EXPECT_EQ(window->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(window->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(window->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(window->offsetMin(), Vector2(0, 0));
  EXPECT_EQ(window->offsetMax(), Vector2(0, 0));
  EXPECT_EQ(window->localScale(), Vector3::one());
  EXPECT_EQ(window->localPosition(), Vector3::zero());
  EXPECT_EQ(window->rect().size(), Vector2(1080, 1920));
  // Touching edges count as contained, so containment both ways means that the two rectangles
  // coincide.
  EXPECT_TRUE(ca::zepho::RectTransformExtensions::ContainsOtherRect(window, layer));
  EXPECT_TRUE(ca::zepho::RectTransformExtensions::ContainsOtherRect(layer, window));

  // It stretches with the parent afterwards.
  layer->SetRootSize({1920, 1080});
  // The size comes from the anchors and is not a copy taken at the call, so no second call is
  // needed after a rotation of the screen.
  EXPECT_EQ(window->rect().size(), Vector2(1920, 1080));
}

// ---- debug drawing ----

struct Surface {
  // DrawPlane also accepts an object with a normal member, which this stands in for.
  Vector3 normal;
};

TEST_F(SceneExtensionsTest, PlanesAreDrawnAsADiamondAndARay) {
  using ca::zepho::DebugExtensions;
  // Drawn lines pile up in a shared list, so it is emptied before each count.
  DebugExtensions::ClearDrawnLines();
  DebugExtensions::DrawPlane(Vector3(0, 2, 0), Vector3(1, 1, 1), 0.5f);
  const auto& lines = DebugExtensions::drawnLines();
  // Six green lines between the corners and, last, one red ray for the normal.
  ASSERT_EQ(lines.size(), 7u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[i].color, Color(0, 1, 0, 1));
    // Every corner lies in the plane through the position, half a unit from it.
    for (Vector3 corner : {lines[i].start, lines[i].end}) {
      EXPECT_NEAR(corner.y, 1, 1e-5);
      EXPECT_NEAR(Vector3::Distance(corner, Vector3(1, 1, 1)), 0.5f, 1e-5);
    }
  }
  EXPECT_EQ(lines[6].color, Color(1, 0, 0, 1));
  EXPECT_EQ(lines[6].start, Vector3(1, 1, 1));
  // The ray is the normal added to the position at its full length, (1, 1, 1) + (0, 2, 0); the
  // normal is not shortened to 1.
  EXPECT_EQ(lines[6].end, Vector3(1, 3, 1));

  // A normal along forward takes its first axis from up instead.
  DebugExtensions::ClearDrawnLines();
  // The cross product of two parallel vectors is zero, so forward would give no axis for this
  // normal. With up, forward x up is (-1, 0, 0), which at size 1 is the first corner.
  DebugExtensions::DrawPlane(Surface{Vector3::forward()}, Vector3::zero(), 1);
  ASSERT_EQ(DebugExtensions::drawnLines().size(), 7u);
  EXPECT_EQ(DebugExtensions::drawnLines()[0].start, Vector3(-1, 0, 0));
}

TEST_F(SceneExtensionsTest, PlanesInFrontOfTheCameraNeedAMainCamera) {
  using ca::zepho::DebugExtensions;
  DebugExtensions::ClearDrawnLines();
  DebugExtensions::DrawPlaneInFrontOfCamera(Surface{Vector3::up()}, 3, 1);
  // Without a main camera the call draws nothing and does not fail.
  EXPECT_TRUE(DebugExtensions::drawnLines().empty());

  auto* camera = GameObject::Create("Camera");
  camera->AddComponent<engine::Camera>();
  // The tag is what makes this the main camera.
  camera->SetTag("MainCamera");
  camera->transform()->SetPosition({10, 10, 10});  // the point is measured from the origin
  DebugExtensions::DrawPlaneInFrontOfCamera(Surface{Vector3::up()}, 3, 1);
  ASSERT_EQ(DebugExtensions::drawnLines().size(), 7u);
  // Three units along the camera's forward from the origin. Measured from the camera it would have
  // been (10, 10, 13).
  EXPECT_EQ(DebugExtensions::drawnLines()[6].start, Vector3(0, 0, 3));
}

}  // namespace
