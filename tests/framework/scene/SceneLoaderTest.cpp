/*
 * Checks that reloading a scene covers the screen, shows progress for a minimum real time, swaps
 * the scene once and uncovers again. Boot registers a scene builder and loads it; the framework
 * root with its loader outlives the reloads, while the level object is replaced. A reload then
 * runs through fade-in, progress display, completion callback, scene change with its SceneLoaded
 * action, and fade-out. The tests step frames with a controlled clock and follow this through the
 * cover, the text, the build count and the times noted by a listener. Later tests build worlds of
 * their own to compare or damage the covers.
 */
#include "framework/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/VelkorManager.h"
#include "framework/scene/SceneLoaderAnimation.h"
#include "framework/scene/SceneLoaderAnimation2.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::SceneCover;
using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;
using Velkor::SceneLoaderSystem::SceneLoader;

/// Frame steps of 1/60 s, plus a stall that a scene's builder can add to the frame it is built in.
class StallingClock final : public Engine::Clock {
public:
  double stall = 0.0;
  // The stall is handed out once and reset, so a stall of 0.7 makes a single step of about 0.717 s
  // and the next is 1/60 s again.
  double NextFrameSeconds() override { return 1.0 / 60.0 + std::exchange(stall, 0.0); }
};

/// Notes the real time of every `SceneLoaded` action.
class SceneLoadedListener final : public Velkor::Core::IGameActionEventListener {
public:
  explicit SceneLoadedListener(Engine::World& world) : _world(&world) {}
  std::vector<double> times;
  void OnActionTriggered(GameActionType type) override {
    // Real time is noted because it goes on while the time scale is 0, which the paused case
    // relies on.
    if (type == GameActionType::SceneLoaded) times.push_back(_world->Time().RealTime());
  }

private:
  Engine::World* _world;
};

class SceneLoaderTest : public ::testing::Test {
protected:
  SceneLoaderTest() : test(Options()), world(test.World()), listener(world) {}
  // The list of listeners is static and outlives the fixture, so it must not keep a pointer to a
  // listener that is about to be destroyed.
  ~SceneLoaderTest() override { GameActionEvent::RemoveListener(&listener); }

  Engine::World::Options Options() {
    Engine::World::Options options;
    options.logToConsole = false;
    auto stalling = std::make_unique<StallingClock>();
    // The options take ownership of the clock; the raw pointer stays behind so that the scene
    // builder can set a stall.
    clock = stalling.get();
    options.clock = std::move(stalling);
    return options;
  }

  /// The game scene: the framework's root (given up by every later copy of the scene) and a level object.
  void Boot(SceneCover cover = SceneCover::Fade) {
    // The builder below reads `design` through `this` at every build, reloads included, so it has
    // to be a member and not a local.
    design.settings = &settings;
    design.cover = cover;
    design.coverDuration = 0.2f;
    world.SceneManager().AddScene("Game", [this](Engine::Scene& scene) {
      Velkor::FrameworkRoot::Build(scene, design);
      scene.CreateObject("Level");
      ++builds;
      // Copied at every build. A test that sets buildStall after Boot slows down the reload and
      // not the first load.
      clock->stall = buildStall;
    });
    world.SceneManager().LoadScene(0);
    // Added after the first load, so that `times` notes only what comes later.
    GameActionEvent::AddListener(&listener);
    level = world.ActiveScene()->FindRoot("Level");
    loader = SceneLoader::Instance();
    manager = Velkor::Core::VelkorManager::Instance();
    ASSERT_NE(loader, nullptr);
  }

  Engine::TextLabel& Text() { return *loader->loadingSliderText; }
  Engine::ScreenGroup& Cover() { return *loader->Object().Get<Engine::ScreenGroup>(); }
  Engine::ScreenRect& Panel() { return *loader->Object().Children().front()->Get<Engine::ScreenRect>(); }

  /// Runs frames until the reload has broadcast `SceneLoaded` and its cover is gone, noting every text shown.
  std::vector<std::string> RunReload() {
    std::vector<std::string> texts{Text().text};
    // The cover is still transparent when a reload begins, so alpha alone would end the loop at
    // once; the missing SceneLoaded keeps it going. Callers must therefore have `times` empty. The
    // 600 frames, 10 s at 1/60 s, stop a reload that never finishes.
    for (int frame = 0; frame < 600 && (listener.times.empty() || Cover().blocksRaycasts || Cover().alpha > 0.0f);
         ++frame) {
      test.Frames(1);
      // Only changes are noted, so a text shown over several frames appears once.
      if (texts.back() != Text().text) texts.push_back(Text().text);
    }
    return texts;
  }

  // Must be declared before `test`: Options() sets it while `test` is constructed, and a later
  // initializer would put it back to null.
  StallingClock* clock = nullptr;  // set while `test` is made
  Testing::FrameworkWorld test;
  Engine::World& world;
  SceneLoadedListener listener;
  Velkor::Core::VelkorSettings settings;
  Velkor::FrameworkDesign design;
  SceneLoader* loader = nullptr;
  Velkor::Core::VelkorManager* manager = nullptr;
  Engine::Ref<Engine::SceneObject> level;
  int builds = 0;
  double buildStall = 0.0;
};

TEST_F(SceneLoaderTest, AReloadShowsProgressForAtLeastHalfASecondOfRealTimeAlsoWhilePaused) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    // The second round goes on in the same world, which shows that the loader can be used again
    // after a finished reload.
    if (builds == 0) Boot();
    listener.times.clear();
    world.Time().SetTimeScale(timeScale);
    const double start = world.Time().RealTime();
    int completions = 0;
    bool oldLevelAtCompletion = false;
    loader->ReloadCurrentScene([&] {
      ++completions;
      // `level` turns false once its object is destroyed, so this records whether the old scene
      // was still there when the callback ran.
      oldLevelAtCompletion = static_cast<bool>(level);
    });
    const int buildsBefore = builds;

    std::vector<std::string> texts = RunReload();
    ASSERT_EQ(listener.times.size(), 1u);
    // 0.2 s is the coverDuration set in Boot and 0.5 s the minimum display time. The game's time
    // scale does not shorten or stretch either.
    EXPECT_GE(listener.times[0] - start, 0.2 + 0.5) << "the fade-in, then at least the minimum time";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(oldLevelAtCompletion) << "the completion runs before the new scene takes over";
    EXPECT_FALSE(level) << "the old level is gone";
    EXPECT_EQ(builds, buildsBefore + 1);
    EXPECT_EQ(Velkor::Core::VelkorManager::Instance(), manager) << "the reloaded scene's manager gave way";
    EXPECT_EQ(texts.front(), "0%") << "the framework's cover gives the percent";
    EXPECT_EQ(texts.back(), "100%");
    // 0.5 s at 60 frames a second gives about 30 steps, so more than 20 different texts leaves
    // some room.
    EXPECT_GT(texts.size(), 20u) << "the text counts up frame by frame";
    EXPECT_FLOAT_EQ(loader->loadingSlider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(loader->loadingSlider->fillRect->anchorMax.x, 1.0f) << "the bar full";
    EXPECT_TRUE(test.LogLines().Contains("Trigger new Action => <color=green>SceneLoaded</color>"));
    // The reload destroyed the object `level` pointed to; the next round needs the one in the new
    // scene.
    level = world.ActiveScene()->FindRoot("Level");
  }
}

TEST_F(SceneLoaderTest, ALoadSlowerThanTheMinimumTimeRunsTheTextPast100) {
  Boot();
  buildStall = 0.7;  // the scene takes 0.7 s of real time to build
  loader->ReloadCurrentScene();
  std::vector<std::string> texts = RunReload();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.back(), "100%");
  // 0.7333 s / 0.5 s is 146.67 %, and the text cuts the fraction off. The count is not held at 100
  // while it runs; the final text is set to 100% afterwards.
  EXPECT_EQ(texts[texts.size() - 2], "146%") << "(1/60 s + the 0.7 s frame of the build + 1/60 s) / 0.5 s";
  EXPECT_EQ(listener.times.size(), 1u);
}

TEST_F(SceneLoaderTest, ASecondReloadAbandonsTheFirstAndStartsAgainFromTheFadeIn) {
  struct Case {
    const char* moment;
    double secondsIn;
    int scenesBuilt;  // by the two reloads together
  };
  // The fade-in ends at 0.2 s and the scene changes at about 0.7 s. At 0.1 s and 0.4 s the first
  // reload has not built its scene and never does, so one build is made; at 0.8 s it has, so there
  // are two.
  const Case cases[] = {
      {"during the fade-in", 0.1, 1},
      {"covered, the load waiting behind the progress display", 0.4, 1},
      {"during the fade-out, the first scene change made", 0.8, 2},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.moment);
    if (builds == 0) Boot();
    const int buildsBefore = builds;
    loader->ReloadCurrentScene();
    test.Seconds(item.secondsIn);
    const double restart = world.Time().RealTime();
    // In the last case the first reload has already noted its scene change; without this it would
    // be counted for the second reload, and RunReload would stop too early.
    listener.times.clear();
    loader->ReloadCurrentScene();
    EXPECT_EQ(Text().text, "0%");
    EXPECT_FLOAT_EQ(Cover().alpha, 0.0f) << "the fade-in starts again from transparent";

    RunReload();
    ASSERT_EQ(listener.times.size(), 1u) << "one scene change after the second reload";
    EXPECT_GE(listener.times[0] - restart, 0.2 + 0.5);
    EXPECT_EQ(builds - buildsBefore, item.scenesBuilt);
    // Gives the abandoned reload another second in which a late scene change or a leftover fade
    // would show up.
    test.Seconds(1.0);
    EXPECT_EQ(listener.times.size(), 1u);
    EXPECT_FLOAT_EQ(Cover().alpha, 0.0f);
    EXPECT_FALSE(Cover().interactable || Cover().blocksRaycasts);
    EXPECT_EQ(world.SceneManager().ActiveSceneIndex(), 0);
  }
}

TEST_F(SceneLoaderTest, AReloadStartedFromTheCompletionCallbackKeepsTheScreenCoveredUntilItsOwnFadeOut) {
  Boot();
  int completions = 0;
  // The outer callback counts to 1 and starts the second reload from inside the first; the inner
  // one counts to 2.
  loader->ReloadCurrentScene([&] {
    ++completions;
    loader->ReloadCurrentScene([&] { ++completions; });
  });
  bool coveredAgain = false;
  std::vector<int> completionsAtSceneChange;
  for (int frame = 0; frame < 300; ++frame) {
    // Taken before the frame, so that a scene change made during it is noticed and paired with the
    // completions counted so far.
    const std::size_t changes = listener.times.size();
    test.Frames(1);
    if (listener.times.size() > changes) completionsAtSceneChange.push_back(completions);
    if (completions != 1) continue;
    // Between the two callbacks only the second reload runs: its fade-in, then a cover nothing lifts.
    if (coveredAgain) {
      ASSERT_FLOAT_EQ(Cover().alpha, 1.0f) << "uncovered at frame " << frame << " before the second fade-out";
    }
    // Updated after the check, so the second fade-in may still pass through lower alphas. Once
    // full cover is reached it must hold until the second callback.
    coveredAgain = coveredAgain || Cover().alpha == 1.0f;
  }
  EXPECT_TRUE(coveredAgain);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(completionsAtSceneChange, std::vector<int>{2})
      << "the abandoned reload's scene change is held back: one change, made by the second reload";
  EXPECT_FLOAT_EQ(Cover().alpha, 0.0f);
  EXPECT_FALSE(Cover().interactable || Cover().blocksRaycasts);
  EXPECT_FALSE(level);
}

TEST_F(SceneLoaderTest, BothCoversHideTheLoadAndLetInputThroughAfterwards) {
  struct Step {
    double seconds;
    float alpha;
    bool interactable;
    bool blocks;
    float panelX;
  };
  struct Case {
    SceneCover cover;
    std::vector<Step> steps;
  };
  // The moments are right after the call, at 0.3 s when the 0.2 s cover-in is over, and at 1.5 s
  // when everything is done. Fade changes the alpha and leaves the panel at 0; Slide keeps the
  // alpha at 1 and moves the panel from -2000 through 0 to 2000, blocking input on the way.
  const Case cases[] = {
      {SceneCover::Fade,
       {{0.0, 0.0f, true, false, 0.0f}, {0.3, 1.0f, true, false, 0.0f}, {1.5, 0.0f, false, false, 0.0f}}},
      {SceneCover::Slide,
       {{0.0, 1.0f, true, true, -2000.0f}, {0.3, 1.0f, true, true, 0.0f}, {1.5, 0.0f, false, false, 2000.0f}}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(static_cast<int>(item.cover));
    Testing::FrameworkWorld run;
    Velkor::FrameworkDesign slide;
    slide.settings = &settings;
    slide.cover = item.cover;
    slide.coverDuration = 0.2f;
    run.World().SceneManager().AddScene("Game",
                                        [&](Engine::Scene& scene) { Velkor::FrameworkRoot::Build(scene, slide); });
    run.World().SceneManager().LoadScene(0);
    SceneLoader& cover = *SceneLoader::Instance();
    auto& group = *cover.Object().Get<Engine::ScreenGroup>();
    auto& panel = *cover.Object().Children().front()->Get<Engine::ScreenRect>();
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);

    cover.ReloadCurrentScene();
    double elapsed = 0.0;
    for (const Step& step : item.steps) {
      // The steps hold times since the reload, while Seconds runs on from now: the last step runs
      // 1.5 - 0.3 = 1.2 s.
      run.Seconds(step.seconds - elapsed);
      elapsed = step.seconds;
      SCOPED_TRACE(step.seconds);
      EXPECT_NEAR(group.alpha, step.alpha, 1e-4f);
      EXPECT_EQ(group.interactable, step.interactable);
      EXPECT_EQ(group.blocksRaycasts, step.blocks);
      EXPECT_NEAR(panel.anchoredPosition.x, step.panelX, 1e-2f);
    }
  }
}

TEST_F(SceneLoaderTest, MissingCoverPartsAreReportedMissingProgressPartsAreNotAndTheSceneStillReloads) {
  using Velkor::SceneLoaderSystem::SceneLoaderAnimation;
  using Velkor::SceneLoaderSystem::SceneLoaderAnimation2;
  struct Case {
    SceneCover cover;
    std::function<void(Engine::SceneObject& loaderObject)> damage;
    const char* error;  // null: nothing about the loader is reported
  };
  const Case cases[] = {
      {SceneCover::Fade,
       [](Engine::SceneObject& object) {
         // The bar and the text are optional, so losing both must not cause an error line.
         object.Get<SceneLoader>()->loadingSlider = nullptr;
         object.Get<SceneLoader>()->loadingSliderText = nullptr;
       },
       nullptr},
      {SceneCover::Fade,
       [](Engine::SceneObject& object) {
         // A loader on its own, without any cover animation.
         Engine::SceneObject& bare = object.GetWorld().CreateObject("Bare loader", object.GetTransform().Parent());
         bare.AddComponent<SceneLoader>();
         // Switches off the original loader object and its cover animation, leaving the bare
         // loader to do the reload.
         object.SetActive(false);
       },
       "SceneLoader on Bare loader: expected a cover animation"},
      {SceneCover::Fade, [](Engine::SceneObject& object) { object.Get<SceneLoaderAnimation>()->canvasGroup = nullptr; },
       "SceneLoaderAnimation on SceneLoader: expected a screen group in canvasGroup"},
      {SceneCover::Slide,
       [](Engine::SceneObject& object) { object.Get<SceneLoaderAnimation2>()->fadeObject = nullptr; },
       "SceneLoaderAnimation2 on SceneLoader: expected a screen group in canvasGroup and a screen rectangle"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.error != nullptr ? item.error : "no progress bar or text");
    Testing::FrameworkWorld run;
    Velkor::FrameworkDesign damaged;
    damaged.settings = &settings;
    damaged.cover = item.cover;
    int loads = 0;
    run.World().SceneManager().AddScene("Game", [&](Engine::Scene& scene) {
      Engine::SceneObject& root = Velkor::FrameworkRoot::Build(scene, damaged);
      // Damages the first build only. That is the root that survives the reload, while the root of
      // a later build is given up.
      if (loads++ == 0) item.damage(root.GetInChildren<SceneLoader>(true)->Object());
    });
    run.World().SceneManager().LoadScene(0);
    // Checked before the reload: a missing cover part is reported when the scene is first set up.
    if (item.error != nullptr) {
      EXPECT_TRUE(run.LogLines().Contains(Engine::LogLevel::Error, item.error));
    }

    SceneLoader::Instance()->ReloadCurrentScene();
    run.Seconds(1.5);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(run.LogLines().Contains("<color=green>SceneLoaded</color>"));
    if (item.error == nullptr) {
      // The short text also matches the names of the two animation classes, so an error from any
      // of them would fail this case.
      EXPECT_FALSE(run.LogLines().Contains(Engine::LogLevel::Error, "SceneLoader"));
    }
  }
}

}  // namespace
