/*
 * Clones scene objects through the world and checks what the copies hold. A component lists its
 * fields in Fields, and the first test gives each kind of reference a target inside the copied
 * subtree or outside it, so that remapped and kept references can be told apart. The second test
 * checks that a copy placed under a parent takes its world position from that parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

/// A designer-set record inside a component.
struct Waypoint {
  float wait = 0.0f;
  Engine::Ref<Engine::SceneObject> marker;
  // Waypoint is no component, so its marker is reached through the visit of the vector that holds
  // it. A reference left out here would not be seen by a visitor.
  void Fields(Engine::FieldVisitor& v) {
    v("wait", wait);
    v("marker", marker);
  }
};

class Linker final : public Engine::Component {
public:
  int speed = 1;
  Engine::Ref<Engine::SceneObject> inside;
  Engine::Ref<Engine::SceneObject> outside;
  Engine::Ref<Linker> self;
  std::vector<Waypoint> route;
  std::vector<Engine::Ref<Engine::SceneObject>> markers;
  int runtimeOnly = 0;  // not a designer field: the copy starts from the default

  // This list decides what a clone carries over. A member missing from it, such as runtimeOnly,
  // comes back with its default value.
  void Fields(Engine::FieldVisitor& v) override {
    v("speed", speed);
    v("inside", inside);
    v("outside", outside);
    v("self", self);
    v("route", route);
    v("markers", markers);
  }
};

TEST(Clone, RemapsReferencesIntoTheCopiedSubtreeAndKeepsTheOthers) {
  Testing::TestWorld test;
  auto& elsewhere = test.Create("elsewhere");
  auto& original = test.Create("character");
  auto& hand = test.Create("hand", &original.GetTransform());
  hand.GetTransform().SetLocalPosition({1, 2, 3});
  hand.SetLayer(7);
  auto& linker = original.AddComponent<Linker>();
  linker.speed = 5;
  linker.inside = &hand;
  linker.outside = &elsewhere;
  linker.self = &linker;
  // The list and the vector of records each mix one target inside the subtree with one outside, so
  // remapping must be decided per reference and not per container.
  linker.route = {{0.5f, &hand}, {1.5f, &elsewhere}};
  linker.markers = {&hand, &elsewhere};
  linker.runtimeOnly = 9;
  // Turned off last, to show that the enabled state is copied although Fields does not visit it.
  linker.SetEnabled(false);

  auto& copy = test.World().Clone(original);
  auto* copied = copy.Get<Linker>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copy.Children().size(), 1u);
  // The copied hand has to be found through the copy's children, because its name and values match
  // those of the original.
  Engine::SceneObject& copiedHand = *copy.Children()[0];
  EXPECT_EQ(copied->speed, 5);
  EXPECT_EQ(copied->inside.Get(), &copiedHand);
  EXPECT_EQ(copied->outside.Get(), &elsewhere);
  EXPECT_EQ(copied->self.Get(), copied);
  ASSERT_EQ(copied->route.size(), 2u);
  EXPECT_EQ(copied->route[0].marker.Get(), &copiedHand);
  EXPECT_EQ(copied->route[1].marker.Get(), &elsewhere);
  EXPECT_FLOAT_EQ(copied->route[1].wait, 1.5f);
  ASSERT_EQ(copied->markers.size(), 2u);
  EXPECT_EQ(copied->markers[0].Get(), &copiedHand);
  EXPECT_EQ(copied->markers[1].Get(), &elsewhere);
  // The original holds 9 here, so 0 proves that the value was not copied.
  EXPECT_EQ(copied->runtimeOnly, 0);
  EXPECT_FALSE(copied->Enabled());
  EXPECT_EQ(copiedHand.Layer(), 7);
  EXPECT_EQ(copiedHand.GetTransform().LocalPosition(), (Engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(copy.IsRunning());
}

TEST(Clone, UnderAParentKeepsLocalValues) {
  Testing::TestWorld test;
  auto& original = test.Create("token");
  original.GetTransform().SetLocalPosition({1, 0, 0});
  auto& holder = test.Create("holder");
  holder.GetTransform().SetPosition({10, 0, 0});
  auto& copy = test.World().Clone(original, &holder.GetTransform());
  EXPECT_EQ(copy.Parent(), &holder);
  // The local position (1, 0, 0) is kept and added to the holder's 10, which gives 11. Keeping the
  // world position instead would give 1.
  EXPECT_EQ(copy.GetTransform().Position(), (Engine::Vector3{11, 0, 0}));
}

}  // namespace
