// Capsule controllers and trigger contacts: the per-frame cost of moving characters on a level.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleController.h"
#include "engine/world/World.h"

namespace {

using Engine::Vector3;

// Shared by the virtual clock, the fixed physics step and the hand-driven loop, so all of them
// advance by the same amount.
constexpr float FrameTime = 1.0f / 60.0f;

/// Walks along its heading with gravity and turns back when its move touched a wall.
class ArenaWalker final : public Engine::Component {
public:
  // Not owned, and Walk uses it unchecked, so it must be set before the first step; AddWalkers
  // does so right after adding both components.
  Engine::CapsuleController* controller = nullptr;
  Vector3 heading = Vector3::Forward();
  float speed = 6.0f;

  // Gravity is added before the move, so a walker standing on the floor is still pressed down a
  // little each step: 9.8 / 60 is about 0.163 units per second, or 0.0027 units in one step.
  void Walk(float step) {
    _verticalSpeed -= 9.8f * step;
    const Engine::CollisionFlags flags =
        controller->Move((heading * speed + Vector3(0.0f, _verticalSpeed, 0.0f)) * step);
    // Without this reset the falling speed would keep growing while the walker stands, and it
    // would drop at that speed on leaving an edge.
    if (controller->IsGrounded()) _verticalSpeed = 0.0f;
    if (HasFlag(flags, Engine::CollisionFlags::Sides)) heading = -heading;
  }

protected:
  void OnFrame() override { Walk(World().Time().DeltaTime()); }

private:
  float _verticalSpeed = 0.0f;
};

/// Counts how often something entered its trigger.
class EntryCounter final : public Engine::Component {
public:
  int entries = 0;

protected:
  void OnContactBegin(Engine::Collider&) override { ++entries; }
};

// The pointers refer to components that live in the world, so they are valid only as long as it
// is. Returning a Level by value is fine because the world itself stays put on the heap.
struct Level {
  std::unique_ptr<Engine::World> world;
  std::vector<ArenaWalker*> walkers;
  std::vector<EntryCounter*> counters;
};

std::unique_ptr<Engine::World> MakeWorld() {
  Engine::World::Options options;
  options.clock = std::make_unique<Engine::VirtualClock>(FrameTime);
  options.logToConsole = false;
  // A fixed seed gives the same layout on every run, as long as the random draws keep their order.
  options.seed = 7;
  // The options own the clock through a unique_ptr, so they can only be moved into the world.
  auto world = std::make_unique<Engine::World>(std::move(options));
  world->Time().SetFixedDeltaTime(FrameTime);
  world->ActivateScene(world->CreateScene("Bench"));
  return world;
}

// Extents are half sizes, doubled here for the collider. The floors use a half height of 1 centred
// at y = -1, which puts their top at y = 0.
Engine::BoxCollider& AddBox(Engine::World& world, const char* name, Vector3 centre, Vector3 extents, bool trigger) {
  Engine::SceneObject& object = world.CreateObject(name);
  object.GetTransform().SetPosition(centre);
  auto& box = object.AddComponent<Engine::BoxCollider>();
  box.size = extents * 2.0f;
  box.isTrigger = trigger;
  return box;
}

void AddWalkers(Level& level, int count, float halfArea) {
  Engine::World& world = *level.world;
  for (int i = 0; i < count; ++i) {
    Engine::SceneObject& object = world.CreateObject("Walker");
    object.GetTransform().SetPosition(
        {world.Random().Range(-halfArea, halfArea), 1.0f, world.Random().Range(-halfArea, halfArea)});
    auto& controller = object.AddComponent<Engine::CapsuleController>();
    controller.radius = 0.4f;
    controller.height = 1.8f;
    auto& walker = object.AddComponent<ArenaWalker>();
    walker.controller = &controller;
    // Any direction in a full turn; cosine and sine give a heading of length one, so each walker
    // moves at exactly its speed.
    const float angle = world.Random().Range(0.0f, 6.2831853f);
    walker.heading = {std::cos(angle), 0.0f, std::sin(angle)};
    level.walkers.push_back(&walker);
  }
}

void AddTriggers(Level& level, int count, float halfArea, float extent) {
  Engine::World& world = *level.world;
  for (int i = 0; i < count; ++i) {
    // With the extent of 1.5 that both callers pass, a volume is a cube of side 3 reaching from y
    // = -0.5 to 2.5, across the height at which walkers are placed.
    const Vector3 centre{world.Random().Range(-halfArea, halfArea), 1.0f, world.Random().Range(-halfArea, halfArea)};
    auto& volume = AddBox(world, "Volume", centre, {extent, extent, extent}, true);
    level.counters.push_back(&volume.Object().AddComponent<EntryCounter>());
  }
}

int TotalEntries(const Level& level) {
  int entries = 0;
  for (const EntryCounter* counter : level.counters) entries += counter->entries;
  return entries;
}

// The floor and walls of the arena: a floor of extents (60, 1, 60) and four walls around it.
Level MakeArena(int walkers, int triggers) {
  Level level{MakeWorld(), {}, {}};
  Engine::World& world = *level.world;
  AddBox(world, "Floor", {0.0f, -1.0f, 0.0f}, {60.0f, 1.0f, 60.0f}, false);
  // The wall is 2 thick around x = 60, so its inner face is at x = 59, and walkers placed within
  // 55 of the centre start clear of it.
  AddBox(world, "East", {60.0f, 2.0f, 0.0f}, {1.0f, 3.0f, 60.0f}, false);
  AddBox(world, "West", {-60.0f, 2.0f, 0.0f}, {1.0f, 3.0f, 60.0f}, false);
  AddBox(world, "North", {0.0f, 2.0f, 60.0f}, {60.0f, 3.0f, 1.0f}, false);
  AddBox(world, "South", {0.0f, 2.0f, -60.0f}, {60.0f, 3.0f, 1.0f}, false);
  // Walkers draw their random numbers before the triggers do, so runs with 7 walkers start them in
  // the same places with 0 or 200 triggers.
  AddWalkers(level, walkers, 55.0f);
  AddTriggers(level, triggers, 55.0f, 1.5f);
  return level;
}

// A level of 2,000 static boxes scattered over a floor and 500 trigger volumes.
Level MakeLevel(int walkers) {
  Level level{MakeWorld(), {}, {}};
  Engine::World& world = *level.world;
  AddBox(world, "Floor", {0.0f, -1.0f, 0.0f}, {150.0f, 1.0f, 150.0f}, false);
  for (int i = 0; i < 2000; ++i) {
    // Centred at y = 0.5 with a half height of 0.5 to 2, each block reaches down to the floor or
    // into it, and its top lies between 1 and 2.5.
    const Vector3 centre{world.Random().Range(-140.0f, 140.0f), 0.5f, world.Random().Range(-140.0f, 140.0f)};
    const Vector3 extents{world.Random().Range(0.2f, 1.5f), world.Random().Range(0.5f, 2.0f),
                          world.Random().Range(0.2f, 1.5f)};
    AddBox(world, "Block", centre, extents, false);
  }
  AddTriggers(level, 500, 140.0f, 1.5f);
  // Placed last, so the blocks and triggers are the same whatever the number of walkers, and the
  // runs with 10, 100 and 1000 differ only in that number.
  AddWalkers(level, walkers, 140.0f);
  return level;
}

void BM_ControllersOnLevel(benchmark::State& state) {
  Level level = MakeLevel(static_cast<int>(state.range(0)));
  Engine::World& world = *level.world;
  // The walkers are moved here, not by frames: this measures the moves and the physics step alone.
  for (ArenaWalker* walker : level.walkers) walker->SetEnabled(false);
  // Runs once untimed with the walkers already disabled, so they have not moved when the loop
  // begins.
  world.Frame();
  for (auto _ : state) {
    for (ArenaWalker* walker : level.walkers) walker->Walk(FrameTime);
    // Follows all the moves, so the step works on the walkers' new positions.
    world.Physics().Step(FrameTime);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // A running total, not a per-frame figure: it grows with the number of iterations the library
  // chooses.
  state.counters["entries"] = TotalEntries(level);
}
BENCHMARK(BM_ControllersOnLevel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Arena(benchmark::State& state) {
  Level level = MakeArena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Engine::World& world = *level.world;
  // These untimed frames let the walkers settle on the floor; trigger entries made during them
  // still count in the total below.
  for (int i = 0; i < 10; ++i) world.Frame();
  for (auto _ : state) world.Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["entries"] = TotalEntries(level);
}
BENCHMARK(BM_Arena)
    ->Args({7, 0})
    ->Args({7, 200})
    ->Args({25, 0})
    ->Args({100, 0})
    ->Args({100, 400})
    ->Args({400, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
