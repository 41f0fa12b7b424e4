/*
 * Checks that a pool hands out placed copies of an inactive template, takes them back for reuse
 * and turns away what it cannot take back. The fixture builds the template and an inactive pool
 * holder in one test world, and a test activates the holder when its settings are in place.
 * Projectile records what the pool does to a copy, so the tests can read the order of placing and
 * enabling from it.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using Engine::ObjectPool;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

/// Counts its creations and enablings, and remembers where it was each time it was enabled.
class Projectile final : public Engine::Component {
public:
  int created = 0;
  int enabled = 0;
  // Taken inside OnEnabled, so it shows where the object stood at that moment and not where it was
  // moved later.
  Vector3 enabledAt;

protected:
  void OnCreate() override { ++created; }
  void OnEnabled() override {
    ++enabled;
    enabledAt = GetTransform().Position();
  }
};

class ObjectPoolTest : public ::testing::Test {
protected:
  ObjectPoolTest() {
    SceneObject& original = world.Create("Projectile");
    // Done before the component is added, so that adding Projectile does not enable it on the
    // template.
    original.SetActive(false);
    original.AddComponent<Projectile>();
    SceneObject& holder = world.Create("Pool");
    // The holder stays inactive so that a test can still set fields such as preloadCount before
    // the pool starts.
    holder.SetActive(false);
    pool = &holder.AddComponent<ObjectPool>();
    pool->original = &original;
  }

  Testing::TestWorld world;
  // Not owned: the component belongs to the holder object in the world.
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, SpawnsCopiesInPlaceAndReusesReleasedOnes) {
  pool->Object().SetActive(true);
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  SceneObject* first = pool->Spawn({1, 2, 3}, turned);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->ActiveInHierarchy());
  // A pool that activated the copy first and moved it afterwards would fail here, although the
  // final position would be right.
  EXPECT_EQ(first->Get<Projectile>()->enabledAt, Vector3(1, 2, 3));
  EXPECT_NEAR(Quaternion::Angle(first->GetTransform().Rotation(), turned), 0.0f, 0.01f);
  SceneObject* second = pool->Spawn({4, 0, 0});
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->CountActive(), 2u);

  pool->Release(*first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool->CountActive(), 1u);
  EXPECT_EQ(pool->CountInactive(), 1u);

  SceneObject& parent = world.Create("Gun");
  SceneObject* reused = pool->Spawn({7, 0, 0}, Quaternion::Identity(), &parent.GetTransform());
  EXPECT_EQ(reused, first);
  EXPECT_EQ(reused->GetTransform().Parent(), &parent.GetTransform());
  const Projectile& projectile = *reused->Get<Projectile>();
  EXPECT_EQ(projectile.created, 1);
  // One enabling for each of the two spawns, while created stays at 1 because the same object came
  // back.
  EXPECT_EQ(projectile.enabled, 2);
  EXPECT_EQ(projectile.enabledAt, Vector3(7, 0, 0));
  EXPECT_EQ(pool->CountInactive(), 0u);
}

TEST_F(ObjectPoolTest, RefusesForeignAndTwiceReleasedObjects) {
  pool->Object().SetActive(true);
  SceneObject* spawned = pool->Spawn(Vector3::Zero());
  pool->Release(*spawned);
  pool->Release(*spawned);
  pool->Release(world.Create("Stranger"));
  // The two refusals are the second release of the same copy and the stranger; the first release
  // is accepted.
  EXPECT_EQ(world.LogLines().Count("Object pool Pool: cannot take back"), 2u);
  EXPECT_EQ(pool->CountInactive(), 1u);

  world.World().Destroy(*spawned);  // a destroyed copy is forgotten, and the next spawn makes a new one
  world.Frames(1);
  EXPECT_EQ(pool->CountInactive(), 0u);
  SceneObject* fresh = pool->Spawn(Vector3::Zero());
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsDestroyed());
}

TEST_F(ObjectPoolTest, PreloadsInactiveCopiesAndNeedsAnOriginal) {
  // Must come before the activation, which is what makes the copies: three are waiting without any
  // spawn.
  pool->preloadCount = 3;
  pool->Object().SetActive(true);
  EXPECT_EQ(pool->CountInactive(), 3u);
  EXPECT_EQ(pool->CountActive(), 0u);

  auto& empty = world.Create("Empty").AddComponent<ObjectPool>();
  EXPECT_EQ(empty.Spawn(Vector3::Zero()), nullptr);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "Object pool Empty: no original to copy; expected a template object"));
}

}  // namespace
