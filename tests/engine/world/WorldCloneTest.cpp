/*
 * Checks that a clone given a position, rotation and parent already stands in place when OnCreate
 * runs on its components, instead of starting at the template's position and moving afterwards.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

/// Remembers where its object stood when it was created.
class CreationProbe final : public Engine::Component {
public:
  Engine::Vector3 createdAt;

protected:
  void OnCreate() override { createdAt = GetTransform().Position(); }
};

TEST(WorldCloneTest, PlacedCloneIsInPlaceBeforeItsComponentsAreCreated) {
  Testing::TestWorld world;
  Engine::SceneObject& original = world.Create("Projectile");
  original.GetTransform().SetLocalPosition({9, 9, 9});
  original.AddComponent<CreationProbe>();
  Engine::SceneObject& holder = world.Create("Holder");
  holder.GetTransform().SetLocalPosition({1, 0, 0});

  const Engine::Quaternion turned = Engine::Quaternion::Euler(0, 90, 0);
  Engine::SceneObject& copy = world.World().Clone(original, {3, 4, 5}, turned, &holder.GetTransform());
  EXPECT_EQ(copy.Get<CreationProbe>()->createdAt, Engine::Vector3(3, 4, 5));
  EXPECT_EQ(copy.GetTransform().Parent(), &holder.GetTransform());
  // The position given to Clone is in world space: below a holder at x = 1, a world x of 3 leaves
  // a local x of 3 - 1 = 2.
  EXPECT_NEAR(copy.GetTransform().LocalPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(Engine::Quaternion::Angle(copy.GetTransform().Rotation(), turned), 0.0f, 0.01f);
  EXPECT_EQ(original.GetTransform().Position(), Engine::Vector3(9, 9, 9));
}

}  // namespace
