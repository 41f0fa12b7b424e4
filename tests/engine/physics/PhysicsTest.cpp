/*
 * Checks sphere queries, collider placement and simulated bodies, in places down to Bullet's own
 * objects and allocations. Most tests build a scene, run frames so that the physics step takes in
 * the changes, then probe a spot with CheckSphere or read where a body came to rest. Some probe
 * with no frame in between, to show that adding a collider or switching it on or off counts at
 * once. Layers matter throughout: an object stays on layer 0 until a test moves it.
 */
#include "engine/physics/Physics.h"

#include <LinearMath/btAlignedAllocator.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/World.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using Engine::QueryTriggers;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test, public Testing::PhysicsScene {};

TEST_F(PhysicsTest, CheckSphereHonoursTheLayerMaskAndTheTriggerQuery) {
  auto& ground = Box("Ground", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
  ground.Object().SetLayer(3);
  Box("Volume", {10.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
  auto& physics = World().Physics();

  struct Case {
    Vector3 centre;
    std::uint32_t mask;
    QueryTriggers triggers;
    bool globalHitsTriggers;
    bool expected;
  };
  // The ground's top is at y = 0, so a probe of radius 0.1 touches it from 0.05 and misses it from
  // 0.15. The volume is a trigger on layer 0, which the mask for layer 3 leaves out. Ignore and
  // Collide are each tried with the global setting saying the opposite, to show that they override
  // it.
  const Case cases[] = {
      {{0.0f, 0.05f, 0.0f}, 1u << 3, QueryTriggers::UseGlobal, true, true},
      {{0.0f, 0.05f, 0.0f}, ~(1u << 3), QueryTriggers::UseGlobal, true, false},
      {{0.0f, 0.15f, 0.0f}, Engine::Physics::AllLayers, QueryTriggers::UseGlobal, true, false},
      {{10.0f, 0.0f, 0.0f}, Engine::Physics::AllLayers, QueryTriggers::UseGlobal, true, true},
      {{10.0f, 0.0f, 0.0f}, Engine::Physics::AllLayers, QueryTriggers::UseGlobal, false, false},
      {{10.0f, 0.0f, 0.0f}, Engine::Physics::AllLayers, QueryTriggers::Ignore, true, false},
      {{10.0f, 0.0f, 0.0f}, Engine::Physics::AllLayers, QueryTriggers::Collide, false, true},
      {{10.0f, 0.0f, 0.0f}, 1u << 3, QueryTriggers::Collide, true, false},
  };
  for (const Case& query : cases) {
    // The setting stays until it is changed, so every row sets it, including those that override
    // it.
    physics.SetQueriesHitTriggers(query.globalHitsTriggers);
    EXPECT_EQ(physics.CheckSphere(query.centre, 0.1f, query.mask, query.triggers), query.expected)
        << "at (" << query.centre.x << ", " << query.centre.y << "), mask " << query.mask;
  }
}

TEST_F(PhysicsTest, EveryShapeSitsWhereItsTransformAndCentrePutIt) {
  // Each shape's object stands at the origin turned a quarter about y (local z along world x, local x along
  // world -z), its centre offset so that it ends at (1, 0, 0). A small probe `inside` along the probe axis
  // from there touches the shape; one `outside` does not.
  struct Case {
    const char* name;
    Vector3 probeAxis;
    float inside;
    float outside;
  };
  const Case cases[] = {
      {"box 1 x 2 x 4", {0.0f, 1.0f, 0.0f}, 0.9f, 1.2f},
      {"box 1 x 2 x 4", {0.0f, 0.0f, 1.0f}, 1.9f, 2.2f},
      {"box 1 x 2 x 4", {1.0f, 0.0f, 0.0f}, 0.4f, 0.7f},
      {"sphere 0.5 scaled 2", {0.0f, 0.0f, 1.0f}, 0.9f, 1.2f},
      {"upright capsule 0.5 x 3", {0.0f, 1.0f, 0.0f}, 1.4f, 1.7f},
      {"lying capsule 0.5 x 3", {1.0f, 0.0f, 0.0f}, 1.4f, 1.7f},
      {"lying capsule 0.5 x 3", {0.0f, 1.0f, 0.0f}, 0.4f, 0.7f},
  };
  for (const Case& shape : cases) {
    // A new scene for each row keeps the previous shape from answering the probe.
    Testing::PhysicsScene scene;
    Engine::SceneObject& object = scene.Create("Shape");
    object.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    const std::string name = shape.name;
    Engine::Collider* collider = nullptr;
    if (name.starts_with("box")) {
      auto& box = object.AddComponent<Engine::BoxCollider>();
      // The quarter turn swaps x and z, so a local size of 4 x 2 x 1 becomes the 1 x 2 x 4 of the
      // name. Half of that, 0.5, 1 and 2, lies between the inside and outside distances in the
      // table.
      box.size = {4.0f, 2.0f, 1.0f};
      collider = &box;
    } else if (name.starts_with("sphere")) {
      // The scale doubles the radius of 0.5 to 1, which the distances 0.9 and 1.2 enclose.
      object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
      collider = &object.AddComponent<Engine::SphereCollider>();
    } else {
      auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
      capsule.height = 3.0f;
      // When not upright the capsule lies along its local z, which the turn lays along world x. It
      // then reaches 1.5 in x but only 0.5 in y.
      capsule.upright = name.starts_with("upright");
      collider = &capsule;
    }
    // The offset is scaled too: 0.5 * 2 = 1 puts the sphere's centre at the same place as the
    // others.
    collider->center = {0.0f, 0.0f, name.starts_with("sphere") ? 0.5f : 1.0f};
    const Vector3 centre{1.0f, 0.0f, 0.0f};
    auto& physics = scene.World().Physics();
    EXPECT_TRUE(physics.CheckSphere(centre + shape.probeAxis * shape.inside, 0.05f)) << shape.name;
    EXPECT_FALSE(physics.CheckSphere(centre + shape.probeAxis * shape.outside, 0.05f)) << shape.name;
  }
}

TEST_F(PhysicsTest, AStillColliderTakesANewSizeOrCentreAtTheNextStep) {
  // Its transform never changes, so only its own fields can tell the physics step to place it again.
  auto& box = Box("Box", Vector3::Zero(), Vector3::One());
  auto& physics = World().Physics();
  const Vector3 probe{2.0f, 0.0f, 0.0f};
  Frames(2);
  ASSERT_FALSE(physics.CheckSphere(probe, 0.1f));
  // A width of 5 reaches x = 2.5 and covers the probe at 2; a width of 1 reaches only 0.5.
  box.size = {5.0f, 1.0f, 1.0f};
  Frames(1);
  EXPECT_TRUE(physics.CheckSphere(probe, 0.1f));
  box.size = Vector3::One();
  Frames(1);
  EXPECT_FALSE(physics.CheckSphere(probe, 0.1f));
  box.center = {2.0f, 0.0f, 0.0f};
  Frames(1);
  EXPECT_TRUE(physics.CheckSphere(probe, 0.1f));
  // The old place must be empty as well, or the box would have been added again and not moved.
  EXPECT_FALSE(physics.CheckSphere(Vector3::Zero(), 0.1f));
}

TEST_F(PhysicsTest, ACollidersBulletObjectOutlivesItsSwitchingOffSoSwitchingOnMakesNoNewOne) {
  // Bullet numbers every object it is given; one made again would carry a new number.
  auto number = [](const Engine::Collider& collider) {
    return collider.BulletObject()->getBroadphaseHandle()->m_uniqueId;
  };
  auto& box = Box("Barrier", Vector3::Zero(), Vector3::One());
  Engine::SceneObject& hidden = Create("Hidden token");
  // Switched off before the collider is added, so the collider has never been active when its
  // Bullet object is made.
  hidden.SetActive(false);
  hidden.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  auto& token = hidden.AddComponent<Engine::SphereCollider>();
  token.isTrigger = true;
  auto& physics = World().Physics();
  Frames(1);
  ASSERT_NE(token.BulletObject(), nullptr) << "made ahead while its object is off";
  EXPECT_FALSE(physics.CheckSphere({3.0f, 0.0f, 0.0f}, 0.1f));
  // Taken after the first frame, when both colliders have a Bullet object to read the number from.
  const int barrier = number(box);
  const int made = number(token);

  box.SetEnabled(false);
  hidden.SetActive(true);
  // No frame has run since the switches, so queries must follow them at once.
  EXPECT_FALSE(physics.CheckSphere(Vector3::Zero(), 0.1f));
  EXPECT_TRUE(physics.CheckSphere({3.0f, 0.0f, 0.0f}, 0.1f));
  box.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
  box.SetEnabled(true);
  EXPECT_TRUE(physics.CheckSphere({-3.0f, 0.0f, 0.0f}, 0.1f)) << "placed where it was moved while off";
  EXPECT_EQ(number(box), barrier);
  EXPECT_EQ(number(token), made);
}

TEST_F(PhysicsTest, OverlapSphereListsEachOverlappedColliderOnce) {
  auto& left = Box("Left", {-1.0f, 0.0f, 0.0f}, Vector3::One());
  auto& right = Box("Right", {1.0f, 0.0f, 0.0f}, Vector3::One());
  Box("Far", {10.0f, 0.0f, 0.0f}, Vector3::One());
  std::vector<Engine::Collider*> found;
  // The boxes begin 0.5 to either side of the centre, so a radius of 0.75 reaches 0.25 into both.
  EXPECT_EQ(World().Physics().OverlapSphere(Vector3::Zero(), 0.75f, found), 2u);
  // Looked up by address, so the test does not depend on the order of the results.
  EXPECT_NE(std::find(found.begin(), found.end(), &left), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), &right), found.end());
  EXPECT_TRUE(World().Physics().OverlapSphere({0.0f, 5.0f, 0.0f}, 0.75f).empty());
}

TEST_F(PhysicsTest, SphereQueriesRefuseBadInputWithAnErrorLine) {
  Box("Box", Vector3::Zero(), Vector3::One());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(World().Physics().CheckSphere({nan, 0.0f, 0.0f}, 1.0f));
  EXPECT_FALSE(World().Physics().CheckSphere(Vector3::Zero(), -1.0f));
  EXPECT_EQ(LogLines().Count("the centre and radius must be finite"), 2u);
  EXPECT_TRUE(World().Physics().CheckSphere(Vector3::Zero(), 0.0f)) << "a zero radius tests a point";
}

TEST_F(PhysicsTest, ALooseBoxFallsAndRestsOnTheFloorAndAKinematicOneStays) {
  Floor();
  auto& loose = Box("Loose", {0.0f, 3.0f, 0.0f}, Vector3::One());
  auto& looseBody = loose.Object().AddComponent<Engine::PhysicsBody>();
  auto& held = Box("Held", {3.0f, 3.0f, 0.0f}, Vector3::One());
  held.Object().AddComponent<Engine::PhysicsBody>().isKinematic = true;

  Seconds(3.0);
  // The floor's top is at 0, so a unit box rests with its centre at 0.5.
  EXPECT_NEAR(Position(loose).y, 0.5f, 0.05f);
  EXPECT_NEAR(looseBody.Velocity().y, 0.0f, 0.05f);
  // Compared exactly: a kinematic body is not simulated, so not even rounding may shift it.
  EXPECT_EQ(Position(held), Vector3(3.0f, 3.0f, 0.0f));

  // The box has been at rest and may be asleep, so setting a velocity has to wake it. Ten frames
  // at 2 per second would make 0.33 without friction, hence the modest limit below.
  looseBody.SetVelocity({2.0f, 0.0f, 0.0f});
  Frames(10);
  EXPECT_GT(Position(loose).x, 0.1f);
}

// Counts the blocks Bullet allocates while it lives, through Bullet's own allocation hooks.
class BulletAllocations {
public:
  BulletAllocations() {
    count = 0;
    // Bullet's default hooks use malloc and free as well, so a block allocated under one pair can
    // be released under the other.
    btAlignedAllocSetCustom(Counted, std::free);
  }
  // Null puts Bullet's default hooks back. The hooks are global, so two of these must not live at
  // once: the first to go would stop the counting for both.
  ~BulletAllocations() { btAlignedAllocSetCustom(nullptr, nullptr); }
  BulletAllocations(const BulletAllocations&) = delete;
  BulletAllocations& operator=(const BulletAllocations&) = delete;

  // Static because the hook is a plain function that receives only a size and no object. The
  // constructor sets it back to 0.
  static inline int count = 0;

private:
  static void* Counted(std::size_t size) {
    ++count;
    return std::malloc(size);
  }
};

TEST_F(PhysicsTest, AStillBoxPlacedElsewhereCatchesALooseBoxThereAndBulletAllocatesNothingForTheMove) {
  // The still tree holds the shelf from its first step; moving it must neither leave the loose box's pair search
  // blind to it nor make Bullet allocate (as a token popping in mid-match would).
  auto& shelf = Box("Shelf", {10.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
  auto& loose = Box("Loose", {0.0f, 3.0f, 0.0f}, Vector3::One());
  loose.Object().AddComponent<Engine::PhysicsBody>();
  // Two frames let the shelf and the loose box enter Bullet first, so that allocations for setting
  // them up are not counted below.
  Frames(2);
  {
    const BulletAllocations allocations;
    // Far enough below that the loose box meets it only later: its first pair grows Bullet's pair list.
    shelf.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(BulletAllocations::count, 0);
  }
  Seconds(3.0);
  // The shelf's top is now at -5 + 0.5 = -4.5, and half the box on top of that gives -4.
  EXPECT_NEAR(Position(loose).y, -4.0f, 0.05f) << "the loose box rests on the shelf's new place";
}

TEST(PhysicsTeardownTest, AWorldGoesAwaySafelyWhicheverOfABodyAndItsColliderWasAddedFirst) {
  // A world tearing down switches nothing off first and frees an object's components in its container's order:
  // the collider a loose body drives must not reach the body once that is freed, in either order.
  for (const bool bodyFirst : {true, false}) {
    // Destroyed at the end of each pass, and that teardown is the real test. The check on the
    // height only proves that the body and its collider were joined.
    Testing::PhysicsScene scene;
    Engine::SceneObject& object = scene.Create("Loose");
    object.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    if (bodyFirst) object.AddComponent<Engine::PhysicsBody>();
    object.AddComponent<Engine::BoxCollider>();
    if (!bodyFirst) object.AddComponent<Engine::PhysicsBody>();
    scene.Frames(10);
    EXPECT_LT(object.GetTransform().Position().y, 3.0f) << "the collider drives the body, body first: " << bodyFirst;
  }
}

TEST_F(PhysicsTest, ALooseBoxFallsThroughAFloorWhoseLayerItIgnores) {
  Floor().Object().SetLayer(4);
  auto& loose = Box("Loose", {0.0f, 1.0f, 0.0f}, Vector3::One());
  loose.Object().AddComponent<Engine::PhysicsBody>();
  Seconds(4.0);  // long enough for the box to fall asleep
  ASSERT_NEAR(Position(loose).y, 0.5f, 0.05f);
  // Changes neither body, so the sleeping box gets no other nudge: ignoring the pair must itself
  // make it lose its support.
  World().Physics().IgnoreLayerCollision(0, 4);
  Seconds(1.0);
  EXPECT_LT(Position(loose).y, -1.0f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndCarriesItsTriggers) {
  auto& volume = Box("Volume", {0.0f, 0.0f, 0.0f}, Vector3::One(), true);
  auto& volumeLog = volume.Object().AddComponent<Testing::ContactLog>();
  auto& carrier = Create("Carrier");
  carrier.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
  auto& body = carrier.AddComponent<Engine::PhysicsBody>();
  body.isKinematic = true;
  auto& carried = Create("Carried", &carrier.GetTransform());
  auto& sphere = carried.AddComponent<Engine::SphereCollider>();
  sphere.isTrigger = true;
  // The sphere's own object has no body, so it takes the one on its parent.
  EXPECT_EQ(sphere.AttachedBody(), &body);
  EXPECT_EQ(volume.AttachedBody(), nullptr);
  Frames(2);
  // The carrier jumps from 5 away onto the volume, and the sphere, its child, comes along. Over
  // the two frames that follow, the overlap must be reported as one beginning.
  carrier.GetTransform().SetPosition(Vector3::Zero());
  Frames(2);
  EXPECT_EQ(volumeLog.begins, 1) << "two triggers pair when one of them moves with a body";
}

}  // namespace
