#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "engine/time/Routine.h"
#include "tests/support/TestWorld.h"

namespace {

using Testing::TestWorld;

/// Counts every step it gets: first frame, per-frame step and each resume of a routine started when enabled.
class Busy final : public Engine::Component {
public:
  int* steps = nullptr;

  void Fields(Engine::FieldVisitor& v) override { v("steps", steps); }

protected:
  void OnEnabled() override { StartRoutine(Tick()); }
  void OnFirstFrame() override { ++*steps; }
  void OnFrame() override { ++*steps; }

private:
  Engine::Routine Tick() {
    while (true) {
      co_await Engine::NextFrame();
      ++*steps;
    }
  }
};

/// Runs `hook` from one step of its own destruction.
class DeathHook final : public Engine::Component {
public:
  bool inDisabled = false;
  std::function<void()> hook;

protected:
  void OnDisabled() override {
    if (inDisabled) hook();
  }
  void OnDestroyed() override {
    if (!inDisabled) hook();
  }
};

enum class When { AfterDestroy, InOnDisabled, InOnDestroyed };

struct PutCase {
  const char* name;
  When when;
  /// Puts something whose steps count into `steps` under `dying` and returns it.
  Engine::SceneObject& (*put)(TestWorld&, Engine::SceneObject& dying, int* steps, Engine::SceneObject& outsider,
                              const Engine::SceneObject& original);
  /// The outsider, running before, is what is put; its steps count too.
  bool movesOutsider;
  /// A component is added to an object that is already dying: refused with an error line.
  /// A component is added to an object that is already dying: refused with an error line.
  bool refused;
};

Engine::SceneObject& MoveOutsider(TestWorld&, Engine::SceneObject& dying, int*, Engine::SceneObject& outsider,
                                  const Engine::SceneObject&) {
  outsider.GetTransform().SetParent(&dying.GetTransform());
  return outsider;
}

Engine::SceneObject& CreateEffect(TestWorld& test, Engine::SceneObject& dying, int* steps, Engine::SceneObject&,
                                  const Engine::SceneObject&) {
  auto& effect = test.Create("death effect", &dying.GetTransform());
  effect.AddComponent<Busy>().steps = steps;
  return effect;
}

Engine::SceneObject& CloneOriginal(TestWorld& test, Engine::SceneObject& dying, int*, Engine::SceneObject&,
                                   const Engine::SceneObject& original) {
  return test.World().Clone(original, &dying.GetTransform());
}

class PutUnderDyingObject : public testing::TestWithParam<PutCase> {};

TEST_P(PutUnderDyingObject, IsDestroyedWithItAtOnceAndNeverRuns) {
  const PutCase& param = GetParam();
  TestWorld test;
  int steps = 0;
  int otherSteps = 0;
  auto& dying = test.Create("dying");
  auto& outsider = test.Create("outsider");
  outsider.AddComponent<Busy>().steps = param.movesOutsider ? &steps : &otherSteps;
  // The original sits in a scene that is not loaded, so only its copies run.
  auto& original = test.World().CreateScene("Prefabs").CreateObject("original");
  original.AddComponent<Busy>().steps = &steps;
  test.Frames(1);

  Engine::Ref<Engine::SceneObject> put;
  int stepsWhenPut = 0;
  auto doPut = [&] {
    put = &param.put(test, dying, &steps, outsider, original);
    stepsWhenPut = steps;
  };
  if (param.when == When::AfterDestroy) {
    test.World().Destroy(dying);
    doPut();
  } else {
    auto& hook = dying.AddComponent<DeathHook>();
    hook.inDisabled = param.when == When::InOnDisabled;
    hook.hook = doPut;
    test.World().Destroy(dying);
  }

  EXPECT_FALSE(put);
  test.Frames(3);
  EXPECT_EQ(steps, stepsWhenPut);
  EXPECT_EQ(test.LogLines().Count("the object is being destroyed; the component is not added"),
            param.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, PutUnderDyingObject,
    testing::Values(PutCase{"SetParentAfterDestroy", When::AfterDestroy, MoveOutsider, true, false},
                    PutCase{"SetParentInOnDisabled", When::InOnDisabled, MoveOutsider, true, false},
                    PutCase{"CreateObjectAfterDestroy", When::AfterDestroy, CreateEffect, false, true},
                    PutCase{"CreateObjectInOnDestroyed", When::InOnDestroyed, CreateEffect, false, true},
                    PutCase{"CloneAfterDestroy", When::AfterDestroy, CloneOriginal, false, false},
                    PutCase{"CloneInOnDisabled", When::InOnDisabled, CloneOriginal, false, false},
                    PutCase{"CloneInOnDestroyed", When::InOnDestroyed, CloneOriginal, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Lifecycle, ComponentAddedToADyingObjectIsRefusedWithAnErrorLine) {
  TestWorld test;
  int steps = 0;
  auto& dying = test.Create("Enemy");
  Engine::Ref<Busy> added;
  auto& hook = dying.AddComponent<DeathHook>();
  hook.hook = [&] {
    auto& busy = dying.AddComponent<Busy>();
    busy.steps = &steps;
    added = &busy;
  };
  test.World().Destroy(dying);
  test.Frames(2);
  EXPECT_FALSE(added);
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(test.LogLines().Contains(
      Engine::LogLevel::Error,
      "Exception in AddComponent of Enemy (Busy): the object is being destroyed; the component is not added"));
}

}  // namespace
