/*
 * Checks rotations against directions worked out by hand, then how transforms combine local and
 * world values along a parent chain. Rotations are mostly judged by where they send a vector,
 * because a quaternion and its negative turn vectors alike. The later transform tests choose with
 * care which nodes are read between two moves, since an unread subtree is not walked again and a
 * stale value could hide there.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Each component may be off by the tolerance on its own. The default suits unit vectors and small
// positions; angles in degrees and larger coordinates pass 1e-3.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The forward vector need not have unit length. The expected right is up x forward, normalised:
// for up (1, 0, 0) and forward (0, 0, 2) the product is (0, -2, 0), which gives (0, -1, 0).
struct LookCase {
  Vector3 forward;
  Vector3 up;
  Vector3 expectedRight;
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, PointsForwardAndKeepsUpright) {
  const LookCase& c = GetParam();
  Quaternion q = Quaternion::LookRotation(c.forward, c.up);
  // Two turned axes fix the whole rotation, so a wrong roll about the forward axis shows in the
  // second check.
  ExpectNear(q * Vector3::Forward(), c.forward.Normalized());
  ExpectNear(q * Vector3::Right(), c.expectedRight);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookRotation,
                         ::testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                                           LookCase{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                                           LookCase{{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
                                           LookCase{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           LookCase{{0, 0, 2}, {1, 0, 0}, {0, -1, 0}}));

TEST(Quaternion, LookRotationOfZeroOrStraightUpIsSafe) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // Looking straight up leaves no single right axis, so only the forward direction is pinned.
  Quaternion up = Quaternion::LookRotation(Vector3::Up());
  ExpectNear(up * Vector3::Forward(), Vector3::Up());
}

TEST(Quaternion, AngleAxisTurnsAboutTheAxisOfAnyLengthAndNoTurnOrNoAxisIsIdentity) {
  struct Case {
    float degrees;
    Vector3 axis;
    Vector3 turned;  // Forward, turned
  };
  const Case cases[] = {
      {90.0f, Vector3::Up(), Vector3::Right()},       {90.0f, {0.0f, 5.0f, 0.0f}, Vector3::Right()},
      {-90.0f, {0.0f, 0.2f, 0.0f}, Vector3::Left()},  {90.0f, {3.0f, 0.0f, 0.0f}, Vector3::Down()},
      {0.0f, {1.0f, 2.0f, 3.0f}, Vector3::Forward()}, {45.0f, Vector3::Zero(), Vector3::Forward()},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(std::to_string(item.degrees));
    const Quaternion q = Quaternion::AngleAxis(item.degrees, item.axis);
    ExpectNear(q * Vector3::Forward(), item.turned);
    // This is the squared length. An axis of length 5 used as it stands at 90 degrees would give
    // 0.5 + 25 * 0.5 = 13 here, so the check shows that the axis was normalised.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
  }
}

// The single turns fix the sign of each angle, and the double turns tell the orders apart. With y
// before z, Euler(0, 90, 90) would send right to backward and leave it there; with y before x,
// Euler(90, 90, 0) would send up to forward.
TEST(Quaternion, EulerAppliesZThenXThenY) {
  // A forward vector turned 90 degrees about x points down; then 90 about y leaves it pointing down.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // z first (right -> up), then y (up stays up).
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Right(), Vector3::Up());
  // x first (up -> forward), then y (forward -> right).
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Up(), Vector3::Right());
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, AnglesComeBackAsTheSameRotation) {
  Quaternion q = Quaternion::Euler(GetParam());
  Vector3 angles = q.EulerAngles();
  // Rotations are compared, not angles, because an input such as -45 cannot come back as itself
  // when results must lie from 0 up to 360.
  EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f);
  for (float a : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(a, 0.0f);
    // The bound is strict: a tiny negative angle plus 360 rounds to exactly 360 in a float and
    // would fail here.
    EXPECT_LT(a, 360.0f);
  }
}

// At x = 90 or -90 the y and z turns share one axis, so many angle triples give the same rotation
// and the angles read back may differ from those put in.
INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{-45, 200, 10},
                                           Vector3{89, 0, 0}, Vector3{90, 30, 0}, Vector3{-90, 45, 0},
                                           Vector3{0, 359, 0}, Vector3{30, -120, 170}));

TEST(Quaternion, EulerAnglesOfSimpleTurnsReadBackExactly) {
  ExpectNear(Quaternion::Euler(30, 0, 0).EulerAngles(), {30, 0, 0}, 1e-3f);
  ExpectNear(Quaternion::Euler(0, -90, 0).EulerAngles(), {0, 270, 0}, 1e-3f);
  ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
}

struct SlerpCase {
  float fromY;
  float toY;
  float t;
  float expectedY;
};

class Slerp : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(Slerp, FollowsTheShorterArc) {
  const SlerpCase& c = GetParam();
  Quaternion q = Quaternion::Slerp(Quaternion::Euler(0, c.fromY, 0), Quaternion::Euler(0, c.toY, 0), c.t);
  EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(0, c.expectedY, 0)), 0.05f);
}

// From 350 to 10 the short way is 20 degrees through 0, so halfway is 0 and not 180. A t of 2 ends
// at 90 as t = 1 does. The last case has nearly equal ends, where the sine that the slerp formula
// divides by is close to 0.
INSTANTIATE_TEST_SUITE_P(Cases, Slerp,
                         ::testing::Values(SlerpCase{0, 90, 0.5f, 45}, SlerpCase{0, 90, 0, 0}, SlerpCase{0, 90, 1, 90},
                                           SlerpCase{350, 10, 0.5f, 0}, SlerpCase{0, 90, 2, 90},
                                           SlerpCase{0, 0.01f, 0.5f, 0.005f}));

TEST(Transform, WorldAndLocalValuesFollowTheParentChain) {
  Testing::TestWorld test;
  auto& parent = test.Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent.GetTransform().SetLocalScale({2, 2, 2});
  auto& child = test.Create("child", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({0, 0, 1});
  // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to (2,
  // 0, 0) and moves by 10 to (12, 0, 0).
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  ExpectNear(child.GetTransform().Forward(), Vector3::Right());
  ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  // With true the world placement is kept, so the child, now without a parent, takes its old world
  // position and scale as local values.
  child.GetTransform().SetParent(nullptr, true);
  ExpectNear(child.GetTransform().LocalPosition(), {12, 0, 0});
  ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
  // With false the local values are kept and the world placement changes instead.
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  ExpectNear(child.GetTransform().Position(), {10, 0, -24}, 1e-3f);  // local (12, 0, 0) scaled and turned
  // The child already hangs under the parent, so this would close a loop in the chain.
  EXPECT_THROW(parent.GetTransform().SetParent(&child.GetTransform()), std::invalid_argument);
}

TEST(Transform, VersionGrowsWhenAnAncestorMoves) {
  Testing::TestWorld test;
  auto& parent = test.Create("parent");
  auto& child = test.Create("child", &parent.GetTransform());
  auto before = child.GetTransform().Version();
  parent.GetTransform().SetPosition({1, 0, 0});
  EXPECT_GT(child.GetTransform().Version(), before);

  // A subtree left unread since a change is not walked again, yet a move after any reading of the version
  // still shows, however deep and however many moves went unread.
  auto& grandchild = test.Create("grandchild", &child.GetTransform());
  grandchild.GetTransform().SetLocalPosition({0, 1, 0});
  for (int unreadMoves : {1, 2, 3}) {
    // Reading the version here brings the subtree up to date, so each round has exactly the unread
    // moves made below.
    before = grandchild.GetTransform().Version();
    for (int move = 1; move <= unreadMoves; ++move)
      parent.GetTransform().SetPosition({0, 0, 10.0f * static_cast<float>(move)});
    EXPECT_GT(grandchild.GetTransform().Version(), before) << unreadMoves;
  }
  // The last round ends with z = 10 * 3 = 30, and the grandchild adds its own y of 1.
  ExpectNear(grandchild.GetTransform().Position(), {0, 1, 30});
}

TEST(Transform, AMoveReachesEveryChildWhicheverWereReadSinceTheLastOne) {
  Testing::TestWorld test;
  auto& parent = test.Create("parent");
  Engine::Transform& moved = parent.GetTransform();
  Engine::Transform& a = test.Create("a", &moved).GetTransform();
  Engine::Transform& b = test.Create("b", &moved).GetTransform();
  b.SetLocalPosition({0, 1, 0});
  ExpectNear(a.Position(), {0, 0, 0});
  ExpectNear(b.Position(), {0, 1, 0});

  // Only one child read between two moves, then none between the next two.
  moved.SetPosition({1, 0, 0});
  ExpectNear(a.Position(), {1, 0, 0});
  moved.SetPosition({2, 0, 0});
  // This child was not read after the move to 1, so it must take in both moves at once.
  ExpectNear(b.Position(), {2, 1, 0});
  moved.SetPosition({3, 0, 0});
  moved.SetPosition({4, 0, 0});
  ExpectNear(a.Position(), {4, 0, 0});
  ExpectNear(b.Position(), {4, 1, 0});

  // A child that joins already up to date, by parenting or as part of a copy, follows the next move too.
  Engine::Transform& joined = test.Create("joined").GetTransform();
  // The reading brings this transform up to date while it still has no parent, so joining has to
  // make it follow the new one.
  ExpectNear(joined.Position(), {0, 0, 0});
  moved.SetPosition({5, 0, 0});
  joined.SetParent(&moved, false);
  moved.SetPosition({6, 0, 0});
  ExpectNear(joined.Position(), {6, 0, 0});
  Engine::Transform& copy = test.World().Clone(parent).GetTransform();
  // Child 1 is the copy of b, because a was attached first.
  Engine::Transform& copiedB = copy.GetChild(1);
  ExpectNear(copiedB.Position(), {6, 1, 0});
  copy.SetPosition({7, 0, 0});
  ExpectNear(copiedB.Position(), {7, 1, 0});
}

}  // namespace
