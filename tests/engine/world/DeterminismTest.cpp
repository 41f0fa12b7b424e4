#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"
#include "tests/support/StateHash.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Vector3;

/// What the world did, counted by the components that saw it.
struct Counters {
  std::uint64_t controllerHits = 0;
  std::uint64_t contactBegins = 0;
  std::uint64_t contactStays = 0;
  std::uint64_t contactEnds = 0;
  std::uint64_t turns = 0;
  std::uint64_t tweenMoves = 0;
};

/// A capsule that walks where the world's random source sends it, turning every half second in a routine.
class Walker : public Engine::Component {
public:
  Counters* counters = nullptr;

protected:
  void OnCreate() override { _controller = Get<Engine::CapsuleController>(); }
  void OnEnabled() override { StartRoutine(Turn()); }
  void OnFrame() override {
    const float step = World().Time().DeltaTime();
    _fall = _controller->IsGrounded() ? -1.0f : _fall - 9.81f * step;
    _controller->Move((_heading * 4.0f + Vector3(0.0f, _fall, 0.0f)) * step);
  }
  void OnControllerHit(const Engine::ControllerHit&) override { ++counters->controllerHits; }
  void OnContactBegin(Engine::Collider&) override { ++counters->contactBegins; }
  void OnContactStay(Engine::Collider&) override { ++counters->contactStays; }
  void OnContactEnd(Engine::Collider&) override { ++counters->contactEnds; }

private:
  Engine::Routine Turn() {
    for (;;) {
      const float angle = World().Random().Range(0.0f, 6.2831853f);
      _heading = Vector3(std::cos(angle), 0.0f, std::sin(angle));
      ++counters->turns;
      co_await Engine::WaitSeconds(0.5);
    }
  }

  Engine::CapsuleController* _controller = nullptr;
  Vector3 _heading;
  float _fall = 0.0f;
};

void HashTree(const Engine::SceneObject& object, Testing::StateHash& hash) {
  const Engine::Transform& transform = object.GetTransform();
  hash.Add(transform.Position());
  const Engine::Quaternion rotation = transform.Rotation();
  hash.Add(Vector3(rotation.x, rotation.y, rotation.z));
  hash.Add(rotation.w);
  for (const auto& child : object.Children()) HashTree(*child, hash);
}

/// A walled yard with crates, falling boxes, a sliding tweened gate, trigger pads and walkers, stepped 1,000 frames.
std::uint64_t RunYard(std::uint64_t seed, Counters& counters) {
  Engine::World::Options options;
  options.seed = seed;
  Testing::TestWorld test(std::move(options));
  Engine::World& world = test.World();
  Engine::Random& random = world.Random();
  auto box = [&](const char* name, Vector3 centre, Vector3 size) -> Engine::SceneObject& {
    Engine::SceneObject& object = test.Create(name);
    object.GetTransform().SetPosition(centre);
    object.AddComponent<Engine::BoxCollider>().size = size;
    return object;
  };
  box("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
  box("North", {0.0f, 1.0f, 15.0f}, {30.0f, 2.0f, 0.2f});
  box("South", {0.0f, 1.0f, -15.0f}, {30.0f, 2.0f, 0.2f});
  box("East", {15.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 30.0f});
  box("West", {-15.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 30.0f});
  for (int i = 0; i < 12; ++i) {
    // One draw per statement: the order of function arguments is the compiler's choice, braced lists are not.
    const Vector3 place{random.Range(-12.0f, 12.0f), 0.5f, random.Range(-12.0f, 12.0f)};
    const Vector3 size{random.Range(0.5f, 2.0f), 1.0f, random.Range(0.5f, 2.0f)};
    Engine::SceneObject& crate = box("Crate", place, size);
    crate.GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, random.Range(0.0f, 90.0f), 0.0f));
  }
  for (int i = 0; i < 6; ++i) {
    Engine::SceneObject& falling =
        box("Falling", {random.Range(-10.0f, 10.0f), random.Range(3.0f, 8.0f), 0.0f}, {0.6f, 0.6f, 0.6f});
    falling.AddComponent<Engine::PhysicsBody>();
  }
  // A gate that slides to a random place along a line, then the next, each slide a tween started on completion.
  Engine::SceneObject& gate = box("Gate", {-6.0f, 0.75f, 4.0f}, {3.0f, 1.5f, 0.3f});
  std::function<void()> slide = [&] {
    ++counters.tweenMoves;
    Engine::TransformTweens::Position(gate.GetTransform(), {random.Range(-10.0f, 10.0f), 0.75f, 4.0f}, 0.8f)
        .SetEase(Engine::Ease::InOutCubic)
        .OnComplete(slide);
  };
  slide();
  for (int i = 0; i < 8; ++i) {
    Engine::SceneObject& pad = test.Create("Pad");
    pad.GetTransform().SetPosition({random.Range(-12.0f, 12.0f), 0.2f, random.Range(-12.0f, 12.0f)});
    auto& trigger = pad.AddComponent<Engine::SphereCollider>();
    trigger.radius = 1.5f;
    trigger.isTrigger = true;
  }
  for (int i = 0; i < 10; ++i) {
    Engine::SceneObject& walker = test.Create("Walker");
    walker.SetActive(false);
    walker.GetTransform().SetPosition({random.Range(-12.0f, 12.0f), 0.1f, random.Range(-12.0f, 12.0f)});
    walker.AddComponent<Engine::CapsuleController>().center = {0.0f, 1.0f, 0.0f};
    walker.AddComponent<Walker>().counters = &counters;
    walker.SetActive(true);
  }

  test.Frames(1000);
  Testing::StateHash hash(1024.0f);
  for (const auto& root : test.GetScene().Roots()) HashTree(*root, hash);
  for (std::uint64_t counter : {counters.controllerHits, counters.contactBegins, counters.contactStays,
                                counters.contactEnds, counters.turns, counters.tweenMoves}) {
    hash.Add(counter);
  }
  return hash.Value();
}

// Updated only on a deliberate change of behaviour, said in the commit that changes it. One per processor:
// GCC fuses multiply-adds on Arm, so a seeded run repeats exactly on one architecture, not across them.
#if defined(__aarch64__)
constexpr std::uint64_t YardHash = 0x56a12efbf8d55784;
#else
constexpr std::uint64_t YardHash = 0xf702f390ce5adbe9;
#endif

TEST(Determinism, AYardOfCapsulesBoxesTriggersTweensAndRoutinesSteppedAThousandFramesHashesToTheKeptValue) {
  Counters counters;
  const std::uint64_t hash = RunYard(7, counters);
  // The yard must exercise what it claims to, or the hash proves little.
  EXPECT_GT(counters.controllerHits, 100u);
  EXPECT_GT(counters.contactBegins, 10u);
  EXPECT_GT(counters.contactEnds, 10u);
  EXPECT_EQ(counters.turns, 10u * 34u);
  EXPECT_GT(counters.tweenMoves, 5u);
  EXPECT_EQ(hash, YardHash) << "hash 0x" << std::hex << hash;

  Counters again;
  EXPECT_EQ(RunYard(7, again), hash) << "the same seed tells the same story";
  Counters other;
  EXPECT_NE(RunYard(8, other), hash) << "another seed plays differently";
}

}  // namespace
