/*
 * Boots the manager in small hand-built scenes and checks what it does to the modules below it at
 * start-up, on focus loss, on quit and on a reset. Modules and components write into one journal,
 * reached through a file-wide pointer that the fixture aims at its own list, so the order of calls
 * across objects can be compared as a list. A test lays out the scene and hands over the settings
 * first, and only then activates the scene, because activation is what starts the set-up. The
 * number module goes through the world's store, which makes saved values visible across resets and
 * restarts.
 */
#include "framework/core/VelkorManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/GameLoopEvent.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/save/SaveDataBool.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;
using Velkor::Core::VelkorManager;
using Velkor::Core::VelkorSettings;

// Null outside a VelkorManagerTest. The components below write through it directly, so they may
// run only while that fixture is alive.
std::vector<std::string>* moduleJournal = nullptr;

/// A module that keeps one number under its own key, loaded at set-up with the default 5.
class NumberModule final : public Engine::Component, public Velkor::Core::ISetup, public Velkor::Core::ISave {
public:
  std::string key = "number";
  int number = 0;
  int setups = 0;

  // Runs again on a reset: with the key deleted, the load falls back to the default.
  void Setup(VelkorManager&) override {
    ++setups;
    number = World().Store().Load<std::int32_t>(key, 5);
    moduleJournal->push_back("setup " + key);
  }
  void Save() override {
    World().Store().Save<std::int32_t>(key, number);
    moduleJournal->push_back("save " + key);
  }
  Engine::SceneObject& ModuleObject() override { return Object(); }
};

/// A set-up-only module.
class SetupModule final : public Engine::Component, public Velkor::Core::ISetup {
public:
  // This class has no save part, so it can appear in the journal for set-up but never for saving.
  void Setup(VelkorManager&) override { moduleJournal->push_back("setup " + Object().Name()); }
  Engine::SceneObject& ModuleObject() override { return Object(); }
};

/// An ordinary scene component: notes on its own creation what the framework had done by then.
class SceneComponent final : public Engine::Component {
protected:
  void OnCreate() override { moduleJournal->push_back("scene component created"); }
};

/// A component below the manager that notes its creation (with the frame rate it finds) and its enabling, and
/// starts listening to the action channel when enabled.
class JournalComponent final : public Engine::Component, public Velkor::Core::IGameActionEventListener {
public:
  std::vector<GameActionType> heard;

  void OnActionTriggered(GameActionType action) override { heard.push_back(action); }

protected:
  // The frame rate in the entry shows whether the manager had already applied its own: 60 means
  // that the manager came first.
  void OnCreate() override {
    moduleJournal->push_back("create " + Object().Name() + " at " + std::to_string(World().Time().TargetFrameRate()));
  }
  void OnEnabled() override {
    moduleJournal->push_back("enable " + Object().Name());
    // Registering here tests the order: if the channel were cleared after this point, the
    // component would hear nothing.
    GameActionEvent::AddListener(this);
  }
  void OnDisabled() override { GameActionEvent::RemoveListener(this); }
};

// Both channels add to the same counter, so an instance is registered with one of them at a time
// to keep the count readable.
class ActionRecorder final : public Velkor::Core::IGameActionEventListener,
                             public Velkor::GameLoopSystem::IGameLoopEventListener {
public:
  int calls = 0;
  void OnActionTriggered(GameActionType) override { ++calls; }
  void OnGameStateChanged(Velkor::GameLoopSystem::GameLoopState, Velkor::GameLoopSystem::GameLoopState) override {
    ++calls;
  }
};

class VelkorManagerTest : public ::testing::Test {
protected:
  VelkorManagerTest() { moduleJournal = &lines; }
  // Runs before the members are destroyed. They go in reverse order, so the list is gone before
  // the world is, and nothing may write to the journal while the world is torn down.
  ~VelkorManagerTest() override { moduleJournal = nullptr; }

  /// A scene "Boot" with the manager on "Velkor" and the given module layout below it; not yet loaded.
  Engine::Scene& BootScene(VelkorSettings* given = nullptr) {
    Engine::Scene& scene = world.World().CreateScene("Boot");
    Engine::SceneObject& root = scene.CreateObject("Velkor");
    // Passing null leaves the manager to find the settings by name.
    root.AddComponent<VelkorManager>().SetSettings(given);
    return scene;
  }
  Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name) {
    return world.World().CreateObject(std::move(name), &parent.GetTransform());
  }
  static VelkorManager& ManagerOf(Engine::Scene& scene) { return *scene.Roots().front()->Get<VelkorManager>(); }

  Testing::FrameworkWorld world;
  std::vector<std::string> lines;
  VelkorSettings settings;
};

TEST_F(VelkorManagerTest, StartUpSetsUpEveryModuleInHierarchyOrderBeforeOtherComponents) {
  using Velkor::GameLoopSystem::GameLoopEvent;
  using Velkor::GameLoopSystem::GameLoopState;
  // Both recorders are registered before start-up with opposite expectations: stale must be
  // dropped by it, loop must be kept.
  ActionRecorder stale;
  GameActionEvent::AddListener(&stale);
  ActionRecorder loop;
  GameLoopEvent::AddListener(&loop);

  Engine::Scene& scene = BootScene(&settings);
  Engine::SceneObject& root = *scene.Roots().front();
  root.AddComponent<NumberModule>().key = "root";
  Engine::SceneObject& first = Child(root, "first");
  first.AddComponent<NumberModule>().key = "first";
  Child(first, "nested").AddComponent<SetupModule>();
  Engine::SceneObject& sleeping = Child(root, "sleeping");
  sleeping.AddComponent<NumberModule>().key = "sleeping";
  // Being inactive does not spare this module from set-up, but it does keep it out of SaveAll
  // below.
  sleeping.SetActive(false);
  Child(root, "last").AddComponent<SetupModule>();
  // An ordinary component placed before the manager in the scene still comes after it.
  Engine::SceneObject& ordinary = scene.CreateObject("Level");
  ordinary.AddComponent<SceneComponent>();
  // Activating the scene starts the manager, so the whole layout has to be in place by now.
  world.World().ActivateScene(scene);

  EXPECT_EQ(lines, (std::vector<std::string>{"setup root", "setup first", "setup nested", "setup sleeping",
                                             "setup last", "scene component created"}));
  // Start-up has moved the manager's object out of Boot, so it is looked up in the kept scene.
  VelkorManager& manager = ManagerOf(world.World().KeptScene());
  EXPECT_EQ(VelkorManager::Instance(), &manager);
  EXPECT_EQ(world.World().Time().TargetFrameRate(), 60);
  EXPECT_EQ(manager.GetSettings(), &settings);

  lines.clear();
  GameActionEvent::Trigger(GameActionType::StartGame);
  EXPECT_EQ(stale.calls, 0) << "the action channel is cleared at start-up";
  GameLoopEvent::Trigger(GameLoopState::InGame, GameLoopState::PreGame);
  EXPECT_EQ(loop.calls, 1) << "the game-loop channel keeps its listeners";
  GameLoopEvent::RemoveListener(&loop);

  world.LogLines().Clear();
  // The two set-up-only modules take no part in this, which leaves root and first.
  manager.SaveAll();
  EXPECT_EQ(lines, (std::vector<std::string>{"save root", "save first"})) << "the inactive module is not saved";
  EXPECT_EQ(world.LogLines().Lines().back().text, "Trigger new Action => <color=green>Save</color>");
  EXPECT_EQ(GameActionEvent::CurrentGameActionType(), GameActionType::Save);
}

TEST_F(VelkorManagerTest, StartUpJournalSetsUpEveryModuleBeforeAnyComponentBelowTheManagerStarts) {
  Engine::Scene& scene = BootScene(&settings);
  Engine::SceneObject& root = *scene.Roots().front();
  JournalComponent& onRoot = root.AddComponent<JournalComponent>();
  Child(root, "sound").AddComponent<SetupModule>();
  JournalComponent& below = Child(root, "switches").AddComponent<JournalComponent>();
  Child(root, "time").AddComponent<SetupModule>();
  world.World().ActivateScene(scene);

  // Set-up of both modules comes first, although switches sits between them in the hierarchy;
  // creation and enabling then go object by object.
  EXPECT_EQ(lines, (std::vector<std::string>{"setup sound", "setup time", "create Velkor at 60", "enable Velkor",
                                             "create switches at 60", "enable switches"}));
  GameActionEvent::Trigger(GameActionType::StartGame);
  EXPECT_EQ(onRoot.heard, std::vector<GameActionType>{GameActionType::StartGame})
      << "a listener registered when enabled survives the channel's reset";
  EXPECT_EQ(below.heard, std::vector<GameActionType>{GameActionType::StartGame});
  // The channel is shared by the whole program: nothing of this world may stay in it.
  GameActionEvent::RemoveListener(&onRoot);
  GameActionEvent::RemoveListener(&below);
}

TEST_F(VelkorManagerTest, ASecondManagerDestroysItsOwnObjectAndSetsUpNothing) {
  Engine::Scene& boot = BootScene(&settings);
  boot.Roots().front()->AddComponent<SetupModule>();
  world.World().ActivateScene(boot);
  VelkorManager* first = VelkorManager::Instance();

  Engine::Scene& again = world.World().CreateScene("Again");
  Engine::SceneObject& copy = again.CreateObject("Velkor copy");
  copy.AddComponent<VelkorManager>().SetSettings(&settings);
  copy.AddComponent<SetupModule>();
  Child(copy, "child module").AddComponent<SetupModule>();
  world.World().ActivateScene(again);
  // Gives the engine a frame to carry out the destruction before the root is looked for.
  world.Frames(1);

  EXPECT_EQ(VelkorManager::Instance(), first);
  EXPECT_EQ(lines, (std::vector<std::string>{"setup Velkor"}));
  EXPECT_EQ(again.FindRoot("Velkor copy"), nullptr);
}

TEST_F(VelkorManagerTest, SavesOnFocusLossOnlyWhenAskedAndBroadcastsSaveEvenWithoutSaveModules) {
  struct Case {
    bool saveOnLoseFocus;
    bool withModule;
  };
  for (const Case& item : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(::testing::Message() << "saveOnLoseFocus " << item.saveOnLoseFocus << ", module " << item.withModule);
    // Each case gets a world of its own, and with it a fresh manager and log.
    Testing::FrameworkWorld run;
    Engine::Scene& scene = run.World().CreateScene("Boot");
    Engine::SceneObject& root = scene.CreateObject("Velkor");
    VelkorManager& manager = root.AddComponent<VelkorManager>();
    manager.SetSettings(&settings);
    manager.saveOnLoseFocus = item.saveOnLoseFocus;
    if (item.withModule) root.AddComponent<NumberModule>();
    run.World().ActivateScene(scene);
    lines.clear();

    run.World().NotifyFocusChanged(false);
    // Gaining focus must add nothing, so at most one Save broadcast is expected for the pair of
    // calls.
    run.World().NotifyFocusChanged(true);
    const bool saves = item.saveOnLoseFocus && item.withModule;
    EXPECT_EQ(lines, saves ? std::vector<std::string>{"save number"} : std::vector<std::string>{});
    // The broadcast depends on the switch alone: with the switch on and no module, nothing is
    // saved but Save is still announced once.
    EXPECT_EQ(run.LogLines().Count("Trigger new Action => <color=green>Save</color>"), item.saveOnLoseFocus ? 1u : 0u);
  }
}

TEST_F(VelkorManagerTest, CountsFinishedRunsAcrossAQuitAndARestart) {
  Testing::TempDir data;
  Engine::World::Options options;
  options.logToConsole = false;
  // The same directory serves the three runs, which is how the count and the number carry over.
  options.dataDirectory = data.Path();
  for (int run = 0; run < 3; ++run) {
    Testing::FrameworkWorld game(std::move(options));
    Engine::Scene& scene = game.World().CreateScene("Boot");
    Engine::SceneObject& root = scene.CreateObject("Velkor");
    root.AddComponent<VelkorManager>().SetSettings(&settings);
    root.AddComponent<NumberModule>();
    game.World().ActivateScene(scene);
    VelkorManager& manager = *VelkorManager::Instance();
    // Read before quitting, the count equals the number of runs finished so far: 0, 1, then 2.
    EXPECT_EQ(manager.GameStatus()->CurrentSessionCount(), run);
    if (run == 0) root.Get<NumberModule>()->number = 42;
    if (run > 0) {
      EXPECT_EQ(root.Get<NumberModule>()->number, 42) << "quitting saved the modules";
    }

    lines.clear();
    game.World().NotifyQuit();
    EXPECT_EQ(lines, (std::vector<std::string>{"save number"}));
    EXPECT_EQ(manager.GameStatus()->CurrentSessionCount(), run + 1);
    // The options were moved into this run's world, so they are filled in anew for the next.
    options = Engine::World::Options{};
    options.logToConsole = false;
    options.dataDirectory = data.Path();
  }
}

TEST_F(VelkorManagerTest, ResetReturnsEveryModuleToItsDefaults) {
  Engine::Scene& scene = BootScene(&settings);
  Engine::SceneObject& root = *scene.Roots().front();
  NumberModule& module = Child(root, "wallet").AddComponent<NumberModule>();
  world.World().ActivateScene(scene);
  VelkorManager& manager = *VelkorManager::Instance();
  module.number = 9;
  manager.SaveAll();
  // Quitting raises the run count to 1, so the reset has something to bring back to 0.
  world.World().NotifyQuit();
  world.World().Preferences().Save<bool>("engine switch", true);
  ASSERT_EQ(manager.GameStatus()->CurrentSessionCount(), 1);

  // Clears the store and the preferences and sets the modules up again, so 9 gives way to the
  // default 5 and setups goes from 1 to 2.
  manager.ResetAllGameData();
  EXPECT_EQ(module.number, 5);
  EXPECT_EQ(module.setups, 2);
  EXPECT_EQ(manager.GameStatus()->CurrentSessionCount(), 0);
  EXPECT_FALSE(world.World().Store().HasKey("number"));
  EXPECT_FALSE(world.World().Preferences().HasKey("engine switch"));
  EXPECT_EQ(manager.GetSettings(), &settings) << "settings stay across a reset";
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Info, "<color=yellow>Deleted</color>"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "no SceneLoader is set up below the manager"))
      << "without a scene loader the reset stops short of the reload, and says so";
}

TEST_F(VelkorManagerTest, SettingsAreTakenAsGivenOrLoadedByNameAndAMissingAssetIsReportedOnEveryCall) {
  Testing::TempDir empty;
  struct Case {
    const char* name;
    bool given;
    std::filesystem::path assets;
    const char* gameName;
    const char* openedUrl;
  };
  // The given and the missing case both use an empty asset folder, so the first shows that no
  // loading is needed. The middle path is relative, so that case depends on the working directory.
  const Case cases[] = {
      {"given", true, empty.Path(), "given game", "https://example.org/given"},
      {"loaded by name", false, "content/assets", "Ravlin", "https://example.com/privacy-policy"},
      {"missing", false, empty.Path(), nullptr, nullptr},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    Engine::World::Options options;
    options.logToConsole = false;
    options.assetsDirectory = item.assets;
    Testing::FrameworkWorld run(std::move(options));
    VelkorSettings given;
    given.gameName = "given game";
    given.privacyPolicy = "https://example.org/given";
    std::vector<std::string> opened;
    // Catches the address instead of opening it, and reports success.
    run.World().Application().SetUrlOpener([&](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    Engine::Scene& scene = run.World().CreateScene("Boot");
    scene.CreateObject("Velkor").AddComponent<VelkorManager>().SetSettings(item.given ? &given : nullptr);
    run.World().ActivateScene(scene);
    VelkorManager& manager = *VelkorManager::Instance();

    manager.OpenPrivacyPolicy();
    // Counted before GetSettings is called, because each request without settings adds a line:
    // start-up makes the first, the privacy policy the second, and the GetSettings check the
    // third.
    const std::size_t missingLines = run.LogLines().Count("No Settings found in Resources Folder!");
    if (item.gameName == nullptr) {
      EXPECT_EQ(manager.GetSettings(), nullptr);
      EXPECT_EQ(missingLines, 2u) << "once at start-up, once more when the privacy policy asked for them";
      EXPECT_EQ(run.LogLines().Count("No Settings found in Resources Folder!"), 3u);
      EXPECT_TRUE(opened.empty());
      continue;
    }
    ASSERT_NE(manager.GetSettings(), nullptr);
    EXPECT_EQ(manager.GetSettings()->GameName(), item.gameName);
    EXPECT_EQ(missingLines, 0u);
    EXPECT_EQ(opened, std::vector<std::string>{item.openedUrl});
  }
}

TEST_F(VelkorManagerTest, ResetAlsoReloadsTheSceneBehindTheCover) {
  Velkor::FrameworkDesign design;
  design.settings = &settings;
  // The sound and settings switches, so the design is complete and nothing reports a missing one.
  Velkor::SaveSystem::SaveDataBool music;
  Velkor::SaveSystem::SaveDataBool sound;
  Velkor::SaveSystem::SaveDataBool haptics;
  design.musicSettings = &music;
  design.soundSettings = &sound;
  design.hapticSettings = &haptics;
  NumberModule* module = nullptr;
  // Runs on each load and builds a root every time; the reload therefore brings a second manager,
  // which has to give way to the first.
  world.World().SceneManager().AddScene("Game", [&](Engine::Scene& scene) {
    Engine::SceneObject& root = Velkor::FrameworkRoot::Build(scene, design);
    NumberModule& added = Child(root, "wallet").AddComponent<NumberModule>();
    if (module == nullptr) module = &added;
    scene.CreateObject("Level");
  });
  world.World().SceneManager().LoadScene(0);
  EXPECT_TRUE(world.LogLines().Contains("Trigger new Action => <color=green>SceneLoaded</color>"));
  // A Ref turns false once its object is destroyed, which tells the old Level from the one built
  // by the reload.
  Engine::Ref<Engine::SceneObject> level = world.World().ActiveScene()->FindRoot("Level");
  module->number = 7;
  module->Save();
  // After this, a SceneLoaded line can come only from the reload.
  world.LogLines().Clear();

  VelkorManager::Instance()->ResetAllGameData();
  // The data is reset inside the call, while the scene change takes time.
  EXPECT_EQ(module->number, 5);
  EXPECT_TRUE(level) << "the scene reloads behind the cover, not at once";
  world.Seconds(1.5);
  EXPECT_FALSE(level);
  EXPECT_NE(world.World().ActiveScene()->FindRoot("Level"), nullptr);
  EXPECT_EQ(world.LogLines().Count("<color=green>SceneLoaded</color>"), 1u);
  EXPECT_EQ(module->setups, 2) << "the reloaded scene's own framework root set nothing up";
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST(VelkorTimeManagerTest, SetsTheEnginesTimeScaleAndReportsWhatItHolds) {
  Testing::FrameworkWorld world;
  auto& time = world.Create("Time").AddComponent<Velkor::Core::VelkorTimeManager>();
  // It starts out at 0, before any scale has been set.
  EXPECT_EQ(time.CurrentTimeScale(), 0.0f);
  // A negative scale must leave 1 in both places, which is also the value set just before it.
  for (float scale : {0.0f, 1.0f, -2.0f}) {
    time.SetTimeScale(scale);
    EXPECT_EQ(time.CurrentTimeScale(), scale < 0.0f ? 1.0f : scale);
    EXPECT_EQ(world.World().Time().TimeScale(), time.CurrentTimeScale());
  }
}

}  // namespace
