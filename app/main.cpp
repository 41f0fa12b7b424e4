// Ravlin's executable. Until the window arrives it plays a small demo scene headless on the virtual clock
// and prints what happened.
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace {

/// Walks its object around a circle and counts the laps it finished.
class Walker final : public Engine::Component {
public:
  float speedDegreesPerSecond = 90.0f;
  int laps = 0;

protected:
  void OnFrame() override {
    _angle += speedDegreesPerSecond * World().Time().DeltaTime();
    if (_angle >= 360.0f) {
      _angle -= 360.0f;
      ++laps;
      World().Log().Info(Object().Name() + " finished lap " + std::to_string(laps));
    }
    GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, _angle, 0.0f));
    GetTransform().SetPosition(GetTransform().Forward() * 5.0f);
  }

private:
  float _angle = 0.0f;
};

/// Pauses the game for a second of real time halfway through, as a pause menu would.
class Pauser final : public Engine::Component {
protected:
  void OnCreate() override { StartRoutine(PauseOnce()); }

private:
  Engine::Routine PauseOnce() {
    co_await Engine::WaitSeconds(5.0);
    World().Time().SetTimeScale(0.0f);
    World().Log().Info("paused");
    co_await Engine::WaitRealSeconds(1.0);
    World().Time().SetTimeScale(1.0f);
    World().Log().Info("unpaused");
  }
};

}  // namespace

int main() {
  Engine::World world;
  Engine::Scene& scene = world.CreateScene("Demo");
  auto& fast = scene.CreateObject("Fast runner");
  fast.AddComponent<Walker>().speedDegreesPerSecond = 180.0f;
  auto& slow = scene.CreateObject("Slow runner");
  slow.AddComponent<Walker>();
  scene.CreateObject("Pause").AddComponent<Pauser>();
  world.ActivateScene(scene);

  const int frames = 60 * 10;
  for (int i = 0; i < frames; ++i) world.Frame();

  std::printf("Demo: %d frames, %.1f s real time, %.1f s game time; fast runner %d laps, slow runner %d laps.\n",
              frames, world.Time().RealTime(), world.Time().GameTime(), fast.Get<Walker>()->laps,
              slow.Get<Walker>()->laps);
  return 0;
}
