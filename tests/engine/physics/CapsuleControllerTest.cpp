/*
 * Moves a capsule through small scenes of boxes and checks where it stops, slides, climbs or
 * falls, what it reports about ground, flags, velocity and hits, and which moves it refuses. The
 * fixture is itself a scene; tests that loop over cases which alter the world build a fresh scene
 * for each pass, so that no collider or layer setting carries over. Several expected positions are
 * a wall's face less the capsule's radius and skin width, the gap it keeps from what it touches.
 */
#include "engine/physics/CapsuleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using Engine::Vector3;

// Equals the fixed step that PhysicsScene sets. A speed per second times this gives the move for
// one frame.
constexpr float FrameTime = 1.0f / 60.0f;

class CapsuleControllerTest : public ::testing::Test, public Testing::PhysicsScene {
protected:
  CapsuleControllerTest() { Frames(1); }

  /// Moves with gravity for `frames` frames, the way a character motor does.
  void Walk(Engine::CapsuleController& capsule, Vector3 perFrame, int frames) {
    for (int i = 0; i < frames; ++i) {
      _fallSpeed -= 9.8f * FrameTime;
      capsule.Move(perFrame + Vector3(0.0f, _fallSpeed * FrameTime, 0.0f));
      // Without this reset the speed would go on growing while the capsule stands, to 9.8 after 60
      // frames. Gravity is added again before the next move, so even a standing capsule is pressed
      // down by 9.8 / 3600, about 0.003.
      if (capsule.IsGrounded()) _fallSpeed = 0.0f;
      Frames(1);
    }
  }

  // Lasts from one Walk to the next within a test, so a fall goes on where the last call left it.
  float _fallSpeed = 0.0f;
};

TEST_F(CapsuleControllerTest, StandsOnTheFloorWhilePressedDownAndFallsOffItsEdge) {
  Box("Ledge", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
  auto& capsule = Capsule({0.0f, 0.5f, 0.0f});

  Walk(capsule, Vector3::Zero(), 60);
  EXPECT_TRUE(capsule.IsGrounded());
  // The ledge's top is at -0.5 + 0.5 = 0, and the capsule rests one skin width above it.
  EXPECT_NEAR(Position(capsule).y, capsule.skinWidth, 0.01f);
  // Each press is 5 / 60, about 0.083, and 30 of them add up to 2.5. Any part let through would
  // add up and sink the feet below the top.
  for (int i = 0; i < 30; ++i) {
    capsule.Move({0.0f, -5.0f * FrameTime, 0.0f});
    ASSERT_TRUE(capsule.IsGrounded());
    ASSERT_GT(Position(capsule).y, 0.0f);
  }

  // 30 steps of 0.05 reach x = 1.5, short of the edge at 2. The next 60 would lead to 4.5, well
  // beyond the edge plus the capsule's radius.
  Walk(capsule, {0.05f, 0.0f, 0.0f}, 30);
  EXPECT_TRUE(capsule.IsGrounded()) << "still on the ledge at x = " << Position(capsule).x;
  Walk(capsule, {0.05f, 0.0f, 0.0f}, 60);
  EXPECT_FALSE(capsule.IsGrounded());
  EXPECT_LT(Position(capsule).y, -1.0f);
}

TEST_F(CapsuleControllerTest, FallsWhenItsGroundGoesAway) {
  enum class Loss { Destroyed, Moved, MadeATrigger, LayerIgnored };
  for (Loss loss : {Loss::Destroyed, Loss::Moved, Loss::MadeATrigger, Loss::LayerIgnored}) {
    // Hides the fixture's own scene, so each way of losing the ground starts with unchanged layers
    // and a new floor.
    Testing::PhysicsScene scene;
    scene.Frames(1);
    auto& ground = scene.Box("Ground", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    auto& capsule = scene.Capsule({0.0f, 0.2f, 0.0f});
    for (int i = 0; i < 30; ++i) {
      capsule.Move({0.0f, -0.1f, 0.0f});
      scene.Frames(1);
    }
    // Guards the test's premise: a capsule that never landed would pass the later checks for the
    // wrong reason.
    ASSERT_TRUE(capsule.IsGrounded());
    switch (loss) {
      case Loss::Destroyed:
        scene.World().Destroy(ground.Object());
        break;
      case Loss::Moved:
        ground.GetTransform().SetPosition({10.0f, -0.5f, 0.0f});
        break;
      case Loss::MadeATrigger:
        ground.isTrigger = true;
        break;
      case Loss::LayerIgnored:
        ground.Object().SetLayer(2);
        // The capsule keeps its default layer 0, so ignoring the pair 0 and 2 takes away just this
        // ground.
        scene.World().Physics().IgnoreLayerCollision(0, 2);
        break;
    }
    scene.Frames(2);
    // The capsule was grounded after its last move, so this one must look for the ground afresh
    // and not rely on what it stood on before.
    capsule.Move({0.0f, -0.1f, 0.0f});
    EXPECT_FALSE(capsule.IsGrounded()) << "case " << static_cast<int>(loss);
    EXPECT_LT(Position(capsule).y, 0.0f);
  }
}

TEST_F(CapsuleControllerTest, WalkingIntoAWallAtFortyFiveDegreesKeepsTheAlongWallPart) {
  Box("Wall", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 40.0f});  // face at x = 1.5
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
  const Vector3 step = Vector3(1.0f, 0.0f, 1.0f).Normalized() * 0.1f;

  // Each step adds about 0.071 in x and in z. Thirty would cover 2.1 in x, but the wall stops the
  // centre just short of 1.0, so the capsule already slides when the first position is taken.
  for (int i = 0; i < 30; ++i) capsule.Move(step);
  const Vector3 before = Position(capsule);
  for (int i = 0; i < 10; ++i) capsule.Move(step);
  const Vector3 after = Position(capsule);

  EXPECT_NEAR(after.x, 1.5f - capsule.radius - capsule.skinWidth, 0.01f);
  // The blocked x part must not slow the z part: ten steps still make about 0.71.
  EXPECT_NEAR(after.z - before.z, 10 * step.z, 0.02f);
  EXPECT_NEAR(after.y, 0.0f, 1e-5f);
}

TEST_F(CapsuleControllerTest, WalkingIntoACornerStopsWithoutShaking) {
  Box("East", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 10.0f});
  Box("North", {0.0f, 0.0f, 2.0f}, {10.0f, 6.0f, 1.0f});
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});

  // Both faces are at 1.5, so the centre can get no further than 1.0 on either axis. Thirty steps
  // would cover about 2.3 in x and 1.9 in z, enough to reach both walls.
  for (int i = 0; i < 30; ++i) capsule.Move(Vector3(1.0f, 0.0f, 0.8f).Normalized() * 0.1f);
  const Vector3 rest = Position(capsule);
  for (int i = 0; i < 20; ++i) {
    capsule.Move(Vector3(1.0f, 0.0f, 0.8f).Normalized() * 0.1f);
    // Every frame is held against the same resting place, so slow creeping shows as well as
    // shaking.
    ASSERT_NEAR(Vector3::Distance(Position(capsule), rest), 0.0f, 1e-4f) << "frame " << i;
  }
  EXPECT_LT(rest.x, 1.0f);
  EXPECT_LT(rest.z, 1.0f);
}

TEST_F(CapsuleControllerTest, NeverEndsBeyondAThinWallHoweverFast) {
  Box("Thin wall", {2.0f, 0.0f, 0.0f}, {0.05f, 6.0f, 10.0f});
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
  // The wall is 0.05 thick, so at all these speeds a single step can jump clean over it. Testing
  // only the end point of a move would miss it.
  for (float perFrame : {0.3f, 1.0f, 5.0f, 50.0f}) {
    capsule.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i) {
      capsule.Move({perFrame, 0.0f, 0.0f});
      // The near face is at 2 - 0.025 = 1.975, which leaves the centre less than 1.475.
      ASSERT_LT(Position(capsule).x, 2.0f - 0.025f - capsule.radius) << perFrame << " per frame, frame " << i;
    }
  }
}

TEST_F(CapsuleControllerTest, ReportsTheWallOncePerMoveWithTheMoveDirection) {
  auto& wall = Box("Wall", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 10.0f});
  auto& capsule = Capsule({0.7f, 0.0f, 0.0f});
  auto& log = capsule.Object().AddComponent<Testing::ContactLog>();

  // The centre has to stop just short of 1.0, so the first move of 0.4 from 0.7 meets the wall and
  // the later ones start against it. Both kinds must report one hit.
  for (int i = 0; i < 3; ++i) {
    log.hits.clear();
    capsule.Move({0.4f, 0.0f, 0.0f});
    ASSERT_EQ(log.hits.size(), 1u) << "move " << i;
    EXPECT_EQ(log.hits[0].collider, &wall);
    EXPECT_EQ(log.hits[0].controller, &capsule);
    EXPECT_NEAR(log.hits[0].moveDirection.x, 1.0f, 1e-5f);
    // The normal points from the wall towards the capsule, against the move.
    EXPECT_NEAR(log.hits[0].normal.x, -1.0f, 1e-3f);
  }
  EXPECT_TRUE(HasFlag(capsule.Flags(), Engine::CollisionFlags::Sides));

  log.hits.clear();
  capsule.Move({-0.4f, 0.0f, 0.0f});
  EXPECT_TRUE(log.hits.empty());
  // The flags describe the last move alone, so the side contact from before is gone.
  EXPECT_EQ(capsule.Flags(), Engine::CollisionFlags::None);
}

TEST(CapsuleCrowdTest, ACapsulePassingAnotherMeetsItOnlyWithinTheirTwoRadii) {
  // The other stands 3 ahead, off the line of the move by `aside`; both have radius 0.5.
  struct Case {
    float aside;
    bool meets;
  };
  // The radii add up to 1.0. An offset of 0.99 still overlaps the path by 0.01, while 1.02 leaves
  // a gap of 0.02 that must not count as a contact.
  for (const Case& pass : {Case{0.0f, true}, Case{0.9f, true}, Case{0.99f, true}, Case{1.02f, false}}) {
    Testing::PhysicsScene scene;
    auto& mover = scene.Capsule(Vector3::Zero(), "Mover");
    auto& other = scene.Capsule({3.0f, 0.0f, pass.aside}, "Other");
    auto& log = mover.Object().AddComponent<Testing::ContactLog>();
    // The moves add up to 6.0, twice the distance to the other capsule, so one that passes freely
    // ends at x = 6.
    for (int i = 0; i < 60; ++i) mover.Move({0.1f, 0.0f, 0.0f});
    const bool met = std::any_of(log.hits.begin(), log.hits.end(),
                                 [&](const Engine::ControllerHit& hit) { return hit.collider == &other; });
    EXPECT_EQ(met, pass.meets) << "aside " << pass.aside;
    if (pass.aside == 0.0f) {
      EXPECT_LT(scene.Position(mover).x, 2.0f) << "stopped in front of the other";
    } else if (!pass.meets) {
      EXPECT_NEAR(scene.Position(mover).x, 6.0f, 1e-3f) << "passed by unhindered";
    }
  }
}

TEST_F(CapsuleControllerTest, VelocityIsTheDisplacementMadeOverTheFrameTime) {
  Box("Wall", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 10.0f});
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});

  Vector3 before = Position(capsule);
  capsule.Move({0.1f, 0.0f, 0.05f});
  // 0.1 in a sixtieth of a second is 6 per second, and 0.05 is 3.
  EXPECT_NEAR(capsule.Velocity().x, 6.0f, 1e-3f);
  EXPECT_NEAR(capsule.Velocity().z, 3.0f, 1e-3f);

  for (int i = 0; i < 20; ++i) {
    // Overwritten on each pass, so that the difference below covers the last move only. By then
    // the wall holds the capsule, and the velocity is 0 although 0.1 was asked for.
    before = Position(capsule);
    capsule.Move({0.1f, 0.0f, 0.0f});
  }
  const Vector3 made = Position(capsule) - before;
  EXPECT_NEAR(capsule.Velocity().x, made.x / FrameTime, 1e-3f);
  EXPECT_NEAR(capsule.Velocity().x, 0.0f, 1e-3f);
}

TEST_F(CapsuleControllerTest, ClimbsGentleSlopesAndIsBlockedBySteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& ramp : {Case{20.0f, true}, Case{35.0f, true}, Case{60.0f, false}}) {
    Testing::PhysicsScene scene;
    scene.Frames(1);
    scene.Floor();
    auto& slope = scene.Box("Ramp", {6.0f, 0.0f, 0.0f}, {8.0f, 0.2f, 4.0f});
    // The ramp turns about its centre at floor height, so its lower half sinks into the floor and
    // its surface comes out near x = 6. The 120 moves of 0.05 would lead from x = 2 to 8, where 20
    // degrees has risen by about 2 * 0.36 = 0.7, above the limit of 0.4.
    slope.GetTransform().SetEulerAngles({0.0f, 0.0f, ramp.degrees});
    auto& capsule = scene.Capsule({2.0f, 0.1f, 0.0f});
    float fallSpeed = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
      fallSpeed -= 9.8f * FrameTime;
      capsule.Move({0.05f, fallSpeed * FrameTime, 0.0f});
      if (capsule.IsGrounded()) fallSpeed = 0.0f;
      // The peak is kept because a capsule may slide back down before the last frame.
      highest = std::max(highest, Position(capsule).y);
      scene.Frames(1);
    }
    EXPECT_EQ(highest > 0.4f, ramp.climbs) << ramp.degrees << " degrees, highest " << highest;
  }
}

TEST_F(CapsuleControllerTest, IgnoredLayersLetItThroughAndRestoredOnesBlockAgain) {
  auto& wall = Box("Wall", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 10.0f});
  wall.Object().SetLayer(8);
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
  auto& physics = World().Physics();

  physics.IgnoreLayerCollision(0, 8, true);
  // The pair is read in the other order, since ignoring holds both ways.
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 0));
  for (int i = 0; i < 40; ++i) capsule.Move({0.1f, 0.0f, 0.0f});
  // The wall ends at 2.5, so beyond 3.5 the capsule is fully clear of it and blocking can be
  // restored without an overlap.
  EXPECT_GT(Position(capsule).x, 3.5f);

  physics.IgnoreLayerCollision(0, 8, false);
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, 8));
  for (int i = 0; i < 40; ++i) capsule.Move({-0.1f, 0.0f, 0.0f});
  EXPECT_NEAR(Position(capsule).x, 2.5f + capsule.radius + capsule.skinWidth, 0.01f);

  physics.IgnoreLayerCollision(0, 32, true);
  EXPECT_TRUE(LogLines().Contains(Engine::LogLevel::Error, "layers run from 0 to 31"));
}

TEST_F(CapsuleControllerTest, ALayerChangeCountsForTheNextMoveAtOnce) {
  for (bool ontoIgnored : {true, false}) {
    SCOPED_TRACE(ontoIgnored ? "onto an ignored layer" : "onto a solid layer");
    Testing::PhysicsScene scene;
    scene.World().Physics().IgnoreLayerCollision(0, 8, true);
    auto& wall = scene.Box("Wall", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 10.0f});
    wall.Object().SetLayer(ontoIgnored ? 0 : 8);
    auto& capsule = scene.Capsule({0.0f, 0.0f, 0.0f});
    // These frames let physics take in the wall's first layer. None runs between the change below
    // and the move, so the move itself has to notice the new layer.
    scene.Frames(2);
    wall.Object().SetLayer(ontoIgnored ? 8 : 0);
    // One move of 4 leads past the whole wall, which spans 1.5 to 2.5, so its end tells plainly
    // whether the wall counted.
    capsule.Move({4.0f, 0.0f, 0.0f});
    if (ontoIgnored) {
      EXPECT_NEAR(Position(capsule).x, 4.0f, 1e-4f);
    } else {
      EXPECT_NEAR(Position(capsule).x, 1.5f - capsule.radius - capsule.skinWidth, 0.01f);
    }
  }
}

TEST_F(CapsuleControllerTest, HugeFiniteMovesAreSweptAndNeverPassWallsOrFloors) {
  Floor();
  Box("Wall", {2.0f, 1.0f, 0.0f}, {1.0f, 6.0f, 40.0f});  // face at x = 1.5
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
  // The square of 1e20 is 1e40, above the float limit of about 3.4e38. These moves are finite, yet
  // a length worked out plainly in floats would overflow to infinity.
  const float most = std::numeric_limits<float>::max();
  for (Vector3 move : {Vector3(1e20f, 0.0f, 0.0f), Vector3(1e20f, -1e20f, 0.0f), Vector3(0.0f, -1e20f, 0.0f),
                       Vector3(most, -most, 0.0f)}) {
    SCOPED_TRACE(testing::Message() << move.x << ", " << move.y << ", " << move.z);
    capsule.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    capsule.Move(move);
    const Vector3 end = Position(capsule);
    EXPECT_TRUE(end.IsFinite());
    EXPECT_LT(end.x, 1.5f - capsule.radius);
    EXPECT_GT(end.y, -0.01f);
  }
}

TEST_F(CapsuleControllerTest, RefusesDisplacementsThatAreNotFinite) {
  auto& capsule = Capsule({1.0f, 2.0f, 3.0f});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  for (Vector3 displacement : {Vector3::Zero(), Vector3(nan, 0.0f, 0.0f), Vector3(0.0f, infinity, 0.0f)}) {
    capsule.Move(displacement);
    EXPECT_EQ(Position(capsule), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(capsule.Velocity(), Vector3::Zero());
  }
  // Three moves were made but only two are refused: a zero displacement is valid and leaves no
  // line.
  EXPECT_EQ(LogLines().Count("the displacement is not finite"), 2u);
}

TEST_F(CapsuleControllerTest, StartingInsideAWallItIsPushedOut) {
  Box("Wall", {2.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 10.0f});
  auto& capsule = Capsule({1.3f, 0.0f, 0.0f});
  // Takes the capsule off layer 0, so that the last check, which looks at layer 0 only, finds the
  // wall and not the capsule itself.
  capsule.Object().SetLayer(3);
  // A move of zero still resolves the overlap. The capsule reaches x = 1.8, which is 0.3 inside
  // the face at 1.5.
  capsule.Move(Vector3::Zero());
  EXPECT_NEAR(Position(capsule).x, 1.5f - capsule.radius - capsule.skinWidth, 0.02f);
  EXPECT_FALSE(World().Physics().CheckSphere(capsule.WorldCenter(), capsule.radius, 1u << 0));
}

TEST_F(CapsuleControllerTest, ZeroSizedCollidersAreClampedWithAnErrorLine) {
  auto& flat = Box("Flat", {1.0f, 0.0f, 0.0f}, Vector3::Zero());
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
  capsule.radius = 0.0f;
  for (int i = 0; i < 10; ++i) {
    // The moves add up to 2.0 and lead through the flat box's place at x = 1, so both bad sizes
    // meet in one sweep.
    capsule.Move({0.2f, 0.0f, 0.0f});
    Frames(1);
  }
  EXPECT_TRUE(Position(capsule).IsFinite());
  EXPECT_TRUE(LogLines().Contains(Engine::LogLevel::Error, "BoxCollider on Flat: size.x must be a positive"));
  EXPECT_TRUE(LogLines().Contains(Engine::LogLevel::Error, "CapsuleController on Capsule: radius must be a positive"));
  EXPECT_TRUE(flat.IsActiveAndEnabled());
}

TEST_F(CapsuleControllerTest, AColliderScaledToZeroKeepsATinyShapeWithoutAnErrorLine) {
  // A token that pops in from scale 0: its measures are fine, only its scale passes through 0.
  auto& token = Box("Token", {1.0f, 0.0f, 0.0f}, Vector3::One());
  token.GetTransform().SetLocalScale(Vector3::Zero());
  Frames(2);
  // At full size the token reaches y = 0.5 and covers this probe. Shrunk to a tiny shape at y = 0
  // it is about 0.2 below the probe's lowest point.
  EXPECT_FALSE(World().Physics().CheckSphere({1.0f, 0.3f, 0.0f}, 0.1f));
  token.GetTransform().SetLocalScale(Vector3::One());
  Frames(2);
  EXPECT_TRUE(World().Physics().CheckSphere({1.0f, 0.3f, 0.0f}, 0.1f));
  EXPECT_EQ(LogLines().Count("must be a positive"), 0u);
}

}  // namespace
