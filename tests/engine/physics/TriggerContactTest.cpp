/*
 * Checks what trigger volumes report when capsules and bodies pass through them, or when one side
 * is moved, rescaled, hidden, disabled or destroyed. A test builds colliders in a physics scene,
 * attaches logs that count begin, stay and end calls, then steps frames and compares the counts.
 * New contacts are expected only after a step, while hiding, disabling or destroying a collider is
 * expected to end its contacts before the call returns. The later tests remove colliders from
 * inside a begin handler, where the order in which the two parties are told matters.
 */
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/World.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using Engine::Vector3;

class TriggerContactTest : public ::testing::Test, public Testing::PhysicsScene {
protected:
  Testing::ContactLog& LogOn(Engine::Component& component) {
    return component.Object().AddComponent<Testing::ContactLog>();
  }

  /// A capsule standing inside a trigger volume, both logging their contacts.
  struct Standing {
    // The members are references into the scene, so once the volume's object is destroyed neither
    // volume nor volumeLog may be read.
    Engine::BoxCollider& volume;
    Engine::CapsuleController& capsule;
    Testing::ContactLog& volumeLog;
    Testing::ContactLog& capsuleLog;
  };
  Standing CapsuleInVolume() {
    auto& volume = Box("Volume", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, true);
    auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
    return {volume, capsule, LogOn(volume), LogOn(capsule)};
  }
};

// One walk through a volume centred on x = 0. The stay count is a floor: with a capsule radius of
// 0.5, WideWalked overlaps for 2.0 + 2 * 0.5 = 3.0 units, about 60 frames at 0.05 each, and asks
// for 50.
struct Crossing {
  const char* name;
  float thickness;
  float perFrame;
  int minimumStays;
};

class TriggerCrossingTest : public TriggerContactTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(TriggerCrossingTest, WalkingInAndOutBeginsOnceStaysAndEndsOnceOnBothSides) {
  const Crossing& crossing = GetParam();
  auto& volume = Box("Volume", {0.0f, 1.0f, 0.0f}, {crossing.thickness, 2.0f, 4.0f}, true);
  // From well before the volume to well beyond it.
  const float edge = crossing.thickness / 2.0f + 2.0f;
  auto& capsule = Capsule({-edge, 0.0f, 0.0f});
  auto& volumeLog = LogOn(volume);
  auto& capsuleLog = LogOn(capsule);

  // The loop ends only because a trigger does not stop the capsule. ThinCrossedInOneFrame starts
  // at -2.025 and moves by 1.5, to about -0.525 and then 0.975, so one move carries it across the
  // whole volume, which must still give one begin and one end.
  while (Position(capsule).x < edge) {
    capsule.Move({crossing.perFrame, 0.0f, 0.0f});
    Frames(1);
  }
  // The capsule is past the far side by now; these frames give a pending end time to arrive.
  Frames(2);

  for (const Testing::ContactLog* log : {&volumeLog, &capsuleLog}) {
    EXPECT_EQ(log->begins, 1);
    EXPECT_EQ(log->ends, 1);
    EXPECT_GE(log->stays, crossing.minimumStays);
  }
  EXPECT_EQ(volumeLog.stays, capsuleLog.stays);
  // Stops the test if nothing was logged, since others[0] would then be out of range.
  ASSERT_EQ(volumeLog.others.size(), 1u);
  EXPECT_EQ(volumeLog.others[0], &capsule);
  EXPECT_EQ(capsuleLog.others[0], &volume);
}

INSTANTIATE_TEST_SUITE_P(Volumes, TriggerCrossingTest,
                         ::testing::Values(Crossing{"WideWalked", 2.0f, 0.05f, 50},
                                           Crossing{"ThinWalked", 0.05f, 0.02f, 40},
                                           Crossing{"ThinCrossedInOneFrame", 0.05f, 1.5f, 0},
                                           // A stage's volume, walked across for many moves inside it.
                                           Crossing{"StageWideWalked", 20.0f, 0.2f, 80}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TriggerContactTest, ACapsuleTouchesATurnedOrTiltedVolumeExactlyWhereItsFaceIs) {
  // A volume 2 wide along its own x, turned about the vertical (answered in closed form) or tilted (left to GJK); a
  // capsule of radius 0.5 stands beside it along the volume's own x, its surface `gap` from the face.
  struct Case {
    const char* name;
    Vector3 degrees;
    float gap;
    bool touches;
  };
  const Case cases[] = {
      {"square, just in", {0.0f, 0.0f, 0.0f}, -0.02f, true},
      {"square, just out", {0.0f, 0.0f, 0.0f}, 0.02f, false},
      {"turned, just in", {0.0f, 35.0f, 0.0f}, -0.02f, true},
      {"turned, just out", {0.0f, 35.0f, 0.0f}, 0.02f, false},
      {"tilted, just in", {20.0f, 0.0f, 0.0f}, -0.02f, true},
      {"tilted, just out", {20.0f, 0.0f, 0.0f}, 0.02f, false},
  };
  for (const Case& place : cases) {
    // Each case gets a scene of its own, so colliders of earlier cases cannot add contacts.
    Testing::PhysicsScene scene;
    auto& volume = scene.Box("Volume", {0.0f, 1.0f, 0.0f}, {2.0f, 6.0f, 6.0f}, true);
    volume.GetTransform().SetEulerAngles(place.degrees);
    auto& log = volume.Object().AddComponent<Testing::ContactLog>();
    // Read after the rotation, so it is the volume's own x axis in world space. A tilt about x
    // leaves it at world x, while a turn about y swings it round with the face.
    const Vector3 side = volume.GetTransform().Right();
    auto& capsule = scene.Capsule({0.0f, 0.0f, 0.0f});
    // Half the width plus the radius brings the surfaces exactly together at 1.5; a gap of -0.02
    // gives 1.48, an overlap, and 0.02 gives 1.52, a near miss.
    capsule.GetTransform().SetPosition(side * (1.0f + 0.5f + place.gap));
    scene.Frames(2);
    EXPECT_EQ(log.begins == 1, place.touches) << place.name;
  }
}

// The three unit boxes all overlap, yet none has a PhysicsBody, so no pair is expected, neither
// trigger with trigger nor trigger with solid.
TEST_F(TriggerContactTest, StaticCollidersNeverPairWithTriggers) {
  auto& first = Box("First", {0.0f, 0.0f, 0.0f}, Vector3::One(), true);
  auto& second = Box("Second", {0.5f, 0.0f, 0.0f}, Vector3::One(), true);
  auto& solid = Box("Solid", {0.0f, 0.5f, 0.0f}, Vector3::One());
  auto& firstLog = LogOn(first);
  auto& secondLog = LogOn(second);
  auto& solidLog = LogOn(solid);
  Frames(5);
  EXPECT_EQ(firstLog.begins + secondLog.begins + solidLog.begins, 0);
}

// The crate's lower face starts at 4.75 and the volume spans y 1.5 to 2.5, so the crate enters
// after falling 2.25 and has left after 3.75. At a gravity of 9.81 that takes about 0.87 seconds,
// well inside the two simulated ones.
TEST_F(TriggerContactTest, AFallingBodyEntersATriggerOnItsWay) {
  auto& volume = Box("Volume", {0.0f, 2.0f, 0.0f}, {4.0f, 1.0f, 4.0f}, true);
  auto& crate = Box("Crate", {0.0f, 5.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
  crate.Object().AddComponent<Engine::PhysicsBody>();
  auto& volumeLog = LogOn(volume);
  Seconds(2.0);
  EXPECT_EQ(volumeLog.begins, 1);
  EXPECT_EQ(volumeLog.ends, 1);
  ASSERT_EQ(volumeLog.others.size(), 1u);
  EXPECT_EQ(volumeLog.others[0], &crate);
}

TEST_F(TriggerContactTest, HidingATriggerEndsItsContactAndShowingItBeginsANewOne) {
  auto [volume, capsule, volumeLog, capsuleLog] = CapsuleInVolume();
  Frames(3);
  ASSERT_EQ(capsuleLog.begins, 1);

  volume.Object().SetActive(false);
  // No frame has run since SetActive(false), so the end must have been delivered inside that call.
  EXPECT_EQ(capsuleLog.ends, 1);
  Frames(3);
  EXPECT_EQ(capsuleLog.begins, 1);

  volume.Object().SetActive(true);
  const int staysBefore = capsuleLog.stays;
  Frames(3);
  EXPECT_EQ(capsuleLog.begins, 2);
  EXPECT_EQ(volumeLog.begins, 2);
  // Of the three frames the first reports the begin and the other two a stay each.
  EXPECT_EQ(capsuleLog.stays, staysBefore + 2);
  EXPECT_EQ(capsuleLog.ends, 1);
}

TEST_F(TriggerContactTest, AScaledSphereTriggerReachesAsFarAsItsNewSizeWithTheSameBulletObject) {
  // A token that pops in and out: its scale changes, it stays the same collider.
  Engine::SceneObject& token = Create("Token");
  // The token's centre is 1.5 from the capsule's surface along x, so the checks need an unscaled
  // radius below 1.5 that exceeds 1.5 once multiplied by four.
  token.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
  auto& sphere = token.AddComponent<Engine::SphereCollider>();
  sphere.isTrigger = true;
  auto& capsule = Capsule({0.0f, 0.0f, 0.0f});
  auto& capsuleLog = LogOn(capsule);
  Frames(3);
  // The broadphase handle is read through this pointer below, so a missing object has to stop the
  // test.
  ASSERT_NE(sphere.BulletObject(), nullptr);
  // Bullet numbers every object it is given; one made again would carry a new number.
  const int built = sphere.BulletObject()->getBroadphaseHandle()->m_uniqueId;
  EXPECT_EQ(capsuleLog.begins, 0);

  token.GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
  Frames(3);
  EXPECT_EQ(capsuleLog.begins, 1);
  EXPECT_EQ(capsuleLog.ends, 0);

  token.GetTransform().SetLocalScale(Vector3::One());
  Frames(3);
  EXPECT_EQ(capsuleLog.ends, 1);
  EXPECT_EQ(sphere.BulletObject()->getBroadphaseHandle()->m_uniqueId, built);
}

TEST_F(TriggerContactTest, DisablingOrDestroyingAColliderEndsItsContacts) {
  auto [volume, capsule, volumeLog, capsuleLog] = CapsuleInVolume();
  Frames(2);

  volume.SetEnabled(false);
  // Both sides hear the end during SetEnabled(false), before another frame.
  EXPECT_EQ(volumeLog.ends, 1);
  EXPECT_EQ(capsuleLog.ends, 1);
  volume.SetEnabled(true);
  Frames(2);
  EXPECT_EQ(capsuleLog.begins, 2);

  World().Destroy(volume.Object());
  EXPECT_EQ(capsuleLog.ends, 2);
  Frames(3);
  EXPECT_EQ(capsuleLog.begins, 2);
}

TEST_F(TriggerContactTest, IgnoringTheLayerPairEndsTheContactAtTheNextStep) {
  auto [volume, capsule, volumeLog, capsuleLog] = CapsuleInVolume();
  volume.Object().SetLayer(5);
  Frames(2);
  // The rule matches this pair only while the capsule is on layer 0, as the volume was just put on
  // 5. Unlike disabling, it is expected to take effect at the next step, hence the frame before
  // the check.
  World().Physics().IgnoreLayerCollision(0, 5);
  Frames(1);
  EXPECT_EQ(capsuleLog.ends, 1);
}

// Destroys objects from inside contact handlers.
class Destroyer : public Engine::Component {
public:
  bool destroyOther = true;

protected:
  void OnContactBegin(Engine::Collider& other) override { World().Destroy(destroyOther ? other.Object() : Object()); }
  // Either choice in the begin handler removes one party of the pair, so a later stay would mean
  // the pair outlived it.
  void OnContactStay(Engine::Collider&) override { ADD_FAILURE() << "a destroyed contact stayed"; }
};

TEST_F(TriggerContactTest, CollidersDestroyedInsideAHandlerAreSafe) {
  for (bool destroyOther : {true, false}) {
    Testing::PhysicsScene scene;
    auto& volume = scene.Box("Volume", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, true);
    volume.Object().AddComponent<Destroyer>().destroyOther = destroyOther;
    auto& second = scene.Box("Second volume", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, true);
    auto& secondLog = second.Object().AddComponent<Testing::ContactLog>();
    // A Ref instead of a plain reference, because the handler may destroy the capsule; it tests
    // false once the capsule is gone.
    Engine::Ref<Engine::CapsuleController> capsule = &scene.Capsule({0.0f, 0.0f, 0.0f});
    scene.Frames(5);
    EXPECT_EQ(static_cast<bool>(capsule), !destroyOther);
    // One unit along x keeps the capsule within the second volume, which reaches to x = 2, so no
    // end is expected there.
    if (capsule) capsule->Move({1.0f, 0.0f, 0.0f});
    scene.Frames(2);
    // Pairs are reported in the order their colliders were enabled: the capsule is gone before the
    // second volume's turn when the first destroys it.
    EXPECT_EQ(secondLog.begins, destroyOther ? 0 : 1);
    EXPECT_EQ(secondLog.ends, 0);
    EXPECT_FALSE(scene.LogLines().Contains(Engine::LogLevel::Error, "Exception"));
  }
}

enum class Removal { Destroy, Disable, Deactivate };

// A pickup: takes its own collider out of play the moment something touches it.
class Pickup final : public Engine::Component {
public:
  Removal removal = Removal::Destroy;

protected:
  void OnContactBegin(Engine::Collider&) override {
    switch (removal) {
      case Removal::Destroy:
        World().Destroy(Object());
        break;
      case Removal::Disable:
        // Only the collider is switched off here; its object stays active.
        Get<Engine::Collider>()->SetEnabled(false);
        break;
      case Removal::Deactivate:
        Object().SetActive(false);
        break;
    }
  }
};

// Writes the order of the contact steps it receives.
class ContactJournal final : public Engine::Component {
public:
  std::vector<std::string> steps;

protected:
  void OnContactBegin(Engine::Collider&) override { steps.emplace_back("begin"); }
  void OnContactStay(Engine::Collider&) override { steps.emplace_back("stay"); }
  void OnContactEnd(Engine::Collider&) override { steps.emplace_back("end"); }
};

// triggerFirst decides whether the trigger or the capsule is created first, and with it the order
// in which the two colliders are enabled.
struct SelfRemoval {
  const char* name;
  Removal removal;
  bool triggerFirst;
};

class TriggerRemovedInItsBeginTest : public TriggerContactTest, public ::testing::WithParamInterface<SelfRemoval> {};

// The pickup's begin handler removes it while the same contact is still being handed out.
// Whichever side is told first, the capsule must get its begin and then its end, with no stay
// between them, instead of an end alone or nothing.
TEST_P(TriggerRemovedInItsBeginTest, TheOtherPartyBeginsBeforeItEnds) {
  const SelfRemoval& param = GetParam();
  auto makeTrigger = [&]() -> Engine::BoxCollider& {
    auto& trigger = Box("Pickup", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);
    trigger.Object().AddComponent<Pickup>().removal = param.removal;
    return trigger;
  };
  if (param.triggerFirst) makeTrigger();
  auto& capsule = Capsule({-3.0f, 0.0f, 0.0f});
  auto& journal = capsule.Object().AddComponent<ContactJournal>();
  if (!param.triggerFirst) makeTrigger();

  // The capsule goes from x = -3 to 3 in steps of 1. Box half width and radius add up to 1, so the
  // contact comes midway and the remaining moves would reveal a second begin.
  for (int frame = 0; frame < 6; ++frame) {
    capsule.Move({1.0f, 0.0f, 0.0f});
    Frames(1);
  }
  EXPECT_EQ(journal.steps, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(LogLines().Contains(Engine::LogLevel::Error, "Exception"));
}

INSTANTIATE_TEST_SUITE_P(Pickups, TriggerRemovedInItsBeginTest,
                         ::testing::Values(SelfRemoval{"DestroyedCreatedFirst", Removal::Destroy, true},
                                           SelfRemoval{"DestroyedCreatedLast", Removal::Destroy, false},
                                           SelfRemoval{"DisabledCreatedFirst", Removal::Disable, true},
                                           SelfRemoval{"DisabledCreatedLast", Removal::Disable, false},
                                           SelfRemoval{"DeactivatedCreatedFirst", Removal::Deactivate, true},
                                           SelfRemoval{"DeactivatedCreatedLast", Removal::Deactivate, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
