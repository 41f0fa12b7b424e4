/*
 * Drives the game loop through its transitions, debug keys, settings and restart, and compares the
 * resulting state, broadcasts and log lines with what is expected. The table tests put a manager
 * into a starting state with Reach, drop the traces that left behind, make one call and check its
 * effects. The fixture's own game manager stays alive next to the managers these tests add, and
 * all of them send to the same static action channel. Starting an EngineManagerRig clears that
 * channel, so a listener that must hear later actions has to be added after Start.
 */
#include "framework/gameloop/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/feedback/FeedbackSequence.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/scene/SceneLoader.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/gameloop/GameLoopFixture.h"

namespace {

using Velkor::Core::GameActionType;
using Velkor::GameLoopSystem::GameLoopState;
using Velkor::GameLoopSystem::GameManager;

using GameManagerTest = Testing::GameLoopFixture;

/// Reaches `state` through the manager's own transitions.
void Reach(GameManager& game, GameLoopState state) {
  // A new manager is already in PreGame, so there is nothing to call. Both other branches need a
  // started game first: Win is reached by StartGame then WinGame, Lose by StartGame then LoseGame,
  // since a match can be decided only from InGame.
  if (state == GameLoopState::PreGame) return;
  game.StartGame();
  if (state == GameLoopState::Win) game.WinGame();
  if (state == GameLoopState::Lose) game.LoseGame();
}

// Runs the full table of four states times three calls, twelve rows. Three rows change the state:
// start from PreGame, and win or lose from InGame. The other nine must leave it as it was.
TEST_F(GameManagerTest, EveryTransitionOfTheLoop) {
  struct Case {
    GameLoopState from;
    const char* call;
    void (GameManager::*transition)();
    GameLoopState to;
    GameActionType broadcast;  // None: refused
    // Null marks an accepted transition; a text is the exact log line of a refused one. The loop
    // below picks its set of checks by this field, so a new row must keep it in step with the
    // broadcast.
    const char* refusal;
  };
  const char* const cantStart = "Can't Start Game, already started";
  const char* const cantWin = "Can't Win Game, not in Game State";
  const char* const cantLose = "Can't Lose Game, not in Game State";
  const Case cases[] = {
      {GameLoopState::PreGame, "StartGame", &GameManager::StartGame, GameLoopState::InGame, GameActionType::StartGame,
       nullptr},
      {GameLoopState::PreGame, "WinGame", &GameManager::WinGame, GameLoopState::PreGame, GameActionType::None, cantWin},
      {GameLoopState::PreGame, "LoseGame", &GameManager::LoseGame, GameLoopState::PreGame, GameActionType::None,
       cantLose},
      {GameLoopState::InGame, "StartGame", &GameManager::StartGame, GameLoopState::InGame, GameActionType::None,
       cantStart},
      {GameLoopState::InGame, "WinGame", &GameManager::WinGame, GameLoopState::Win, GameActionType::WinGame, nullptr},
      {GameLoopState::InGame, "LoseGame", &GameManager::LoseGame, GameLoopState::Lose, GameActionType::LoseGame,
       nullptr},
      {GameLoopState::Win, "StartGame", &GameManager::StartGame, GameLoopState::Win, GameActionType::None, cantStart},
      {GameLoopState::Win, "WinGame", &GameManager::WinGame, GameLoopState::Win, GameActionType::None, cantWin},
      {GameLoopState::Win, "LoseGame", &GameManager::LoseGame, GameLoopState::Win, GameActionType::None, cantLose},
      {GameLoopState::Lose, "StartGame", &GameManager::StartGame, GameLoopState::Lose, GameActionType::None, cantStart},
      {GameLoopState::Lose, "WinGame", &GameManager::WinGame, GameLoopState::Lose, GameActionType::None, cantWin},
      {GameLoopState::Lose, "LoseGame", &GameManager::LoseGame, GameLoopState::Lose, GameActionType::None, cantLose},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(Velkor::GameLoopSystem::ToString(item.from) + " " + item.call);
    // A fresh game manager per case, as every load of the level scene brings.
    Engine::SceneObject& object = world.Create("Game");
    auto& manager = object.AddComponent<GameManager>();
    Reach(manager, item.from);
    // Reach broadcasts and logs too. For a row starting in Win the recorder already holds
    // StartGame and WinGame here, and without both clears the checks below would count them.
    recorder.actions.clear();
    world.LogLines().Clear();

    (manager.*item.transition)();

    EXPECT_EQ(manager.CurrentGameLoopState().Value(), item.to);
    // A refusal must be heard by no listener and leave exactly one Info line. The size is asserted
    // rather than expected because the next checks index element 0, which would be out of range in
    // an empty log.
    if (item.refusal != nullptr) {
      EXPECT_TRUE(recorder.actions.empty());
      ASSERT_EQ(world.LogLines().Lines().size(), 1u);
      EXPECT_EQ(world.LogLines().Lines()[0].text, item.refusal);
      EXPECT_EQ(world.LogLines().Lines()[0].level, Engine::LogLevel::Info);
    } else {
      EXPECT_EQ(recorder.actions, std::vector<GameActionType>{item.broadcast});
      // The value keeps the state it left, so a row from InGame to Win must report InGame as its
      // old value.
      EXPECT_EQ(manager.CurrentGameLoopState().OldValue(), item.from);
      EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << "no feedback: skipped silently";
      EXPECT_TRUE(world.LogLines().Contains("Trigger new Action => <color=green>" +
                                            Velkor::Core::ToString(item.broadcast) + "</color>"));
    }
    world.World().Destroy(object);
  }
}

/// A derived game manager sees every state change through the protected hook, after the value's subscribers.
class JournalingGameManager final : public GameManager {
public:
  // Must be set before the first state change, because the hook dereferences it without a check.
  // The test owns the vector, and the manager only points to it.
  std::vector<std::string>* journal = nullptr;

protected:
  void OnCurrentGameLoopStateChanged(GameLoopState state) override {
    journal->push_back("hook:" + Velkor::GameLoopSystem::ToString(state));
  }
};

// All three observers append to one shared journal, so its order shows the order of the
// notifications within a transition. Two transitions are run to show that the sequence subscriber,
// hook, action repeats: six entries in total.
TEST_F(GameManagerTest, StateSubscribersThenTheHookThenTheBroadcast) {
  std::vector<std::string> journal;
  auto& manager = world.Create("Derived").AddComponent<JournalingGameManager>();
  manager.journal = &journal;
  manager.CurrentGameLoopState().OnValueChanged.Subscribe(
      [&](GameLoopState state) { journal.push_back("subscriber:" + Velkor::GameLoopSystem::ToString(state)); });
  struct Listener final : Velkor::Core::IGameActionEventListener {
    std::vector<std::string>* journal;
    void OnActionTriggered(GameActionType type) override {
      journal->push_back("action:" + Velkor::Core::ToString(type));
    }
  } listener;
  // The pointer has no initial value, so it is filled in before the listener joins the channel and
  // can be called.
  listener.journal = &journal;
  Velkor::Core::GameActionEvent::AddListener(&listener);

  manager.StartGame();
  manager.WinGame();
  // The listener is a local of this test while the channel is static, so it has to leave before
  // the function returns or the channel would keep a dangling pointer.
  Velkor::Core::GameActionEvent::RemoveListener(&listener);

  EXPECT_EQ(journal, (std::vector<std::string>{"subscriber:InGame", "hook:InGame", "action:StartGame", "subscriber:Win",
                                               "hook:Win", "action:WinGame"}));
  // The fixture's manager is still alive at this point, yet the one added later is the current
  // instance.
  EXPECT_EQ(GameManager::Instance(), &manager);
}

/// Notes, for every action, whether each feedback was already playing when the action was heard.
struct FeedbackWatcher final : Velkor::Core::IGameActionEventListener {
  std::vector<Engine::FeedbackSequence*> feedbacks;
  // Gets one entry per watched feedback for each action heard. With one feedback and one broadcast
  // it ends up with a single element, and a second broadcast would show as an extra one.
  std::vector<bool> playingWhenHeard;
  void OnActionTriggered(GameActionType) override {
    for (Engine::FeedbackSequence* feedback : feedbacks) playingWhenHeard.push_back(feedback->IsPlaying());
  }
};

TEST_F(GameManagerTest, EachTransitionPlaysItsFeedbackAfterTheBroadcast) {
  Engine::FeedbackSequence* start = nullptr;
  Engine::FeedbackSequence* win = nullptr;
  Engine::FeedbackSequence* lose = nullptr;
  // Iterating over the addresses of the three pointers lets one loop body create and assign each
  // sequence.
  for (Engine::FeedbackSequence** feedback : {&start, &win, &lose}) {
    *feedback = &world.Create("Feedback").AddComponent<Engine::FeedbackSequence>();
    Engine::FeedbackItem burst;
    burst.kind = Engine::FeedbackKind::Particles;
    // The one-second item keeps a sequence playing once it has started. No frame runs between the
    // transition and the checks, so IsPlaying still tells which sequence was triggered.
    burst.duration = 1.0f;
    (*feedback)->items.push_back(burst);
  }
  struct Case {
    GameLoopState before;
    void (GameManager::*transition)();
    Engine::FeedbackSequence* played;
  };
  const Case cases[] = {{GameLoopState::PreGame, &GameManager::StartGame, start},
                        {GameLoopState::InGame, &GameManager::WinGame, win},
                        {GameLoopState::InGame, &GameManager::LoseGame, lose}};
  for (const Case& item : cases) {
    Engine::SceneObject& object = world.Create("Game");
    auto& manager = object.AddComponent<GameManager>();
    // All three feedbacks are assigned in every row, so a transition that plays the wrong one, or
    // more than one, is caught by the loop over all of them below.
    manager.startGameFeedbacks = start;
    manager.winFeedbacks = win;
    manager.loseFeedbacks = lose;
    Reach(manager, item.before);
    // Reaching InGame plays the start feedback. Without this stop it would still be playing in the
    // win and lose rows and break the check that only the row's own feedback plays.
    for (Engine::FeedbackSequence* feedback : {start, win, lose}) feedback->Stop();
    FeedbackWatcher watcher;
    watcher.feedbacks = {item.played};
    Velkor::Core::GameActionEvent::AddListener(&watcher);

    (manager.*item.transition)();
    Velkor::Core::GameActionEvent::RemoveListener(&watcher);

    EXPECT_EQ(watcher.playingWhenHeard, std::vector<bool>{false}) << "the listeners react first";
    for (Engine::FeedbackSequence* feedback : {start, win, lose}) {
      EXPECT_EQ(feedback->IsPlaying(), feedback == item.played);
    }
    world.World().Destroy(object);
  }
  // A refused transition plays nothing.
  for (Engine::FeedbackSequence* feedback : {start, win, lose}) feedback->Stop();
  game->WinGame();
  EXPECT_FALSE(win->IsPlaying());
}

// The order inside this test matters: the first restart runs before any scene loader exists, and
// the rig that brings one is built only after that. The later restarts can then announce a reload.
TEST_F(GameManagerTest, RestartUnpausesReloadsAndBroadcastsInAnyState) {
  // Without a scene loader no reload comes, so none is announced.
  game->RestartGame();
  EXPECT_TRUE(recorder.actions.empty());
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "no SceneLoader; the scene is not reloaded"));

  Testing::EngineManagerRig rig{world};
  rig.AddModule<Velkor::SceneLoaderSystem::SceneLoader>("SceneLoader");
  rig.Start();
  Velkor::Core::GameActionEvent::AddListener(&recorder);  // the engine manager cleared the channel
  for (GameLoopState state : {GameLoopState::PreGame, GameLoopState::InGame, GameLoopState::Win}) {
    SCOPED_TRACE(Velkor::GameLoopSystem::ToString(state));
    Engine::SceneObject& object = world.Create("Game");
    auto& manager = object.AddComponent<GameManager>();
    auto& pauseManager = object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
    manager.pauseManager = &pauseManager;
    Reach(manager, state);
    // The pause manager's gameManager is left unset here, so the pause takes hold in the Win row
    // too. With it set, a decided match refuses to pause and there would be no UnPause to expect.
    pauseManager.Pause();
    recorder.actions.clear();

    manager.RestartGame();

    // UnPause has to come before ReloadGame, so listeners see the pause end before the reload is
    // announced.
    EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::UnPause, GameActionType::ReloadGame}));
    EXPECT_FALSE(pauseManager.IsPaused().Value());
    EXPECT_EQ(world.World().Time().TimeScale(), 1.0f);
    EXPECT_EQ(manager.CurrentGameLoopState().Value(), state);
    world.World().Destroy(object);
  }
  // Not paused: only the reload is broadcast.
  recorder.actions.clear();
  // The fixture's manager has a pause manager that was never paused, and undoing a pause that is
  // not there broadcasts nothing.
  game->RestartGame();
  EXPECT_EQ(recorder.actions, std::vector<GameActionType>{GameActionType::ReloadGame});
}

TEST_F(GameManagerTest, DebugKeysWithLeftShiftFireInOrderWithinOneFrame) {
  Engine::Input& input = world.World().Input();
  input.SetKey(Engine::Key::S, true);
  input.SetKey(Engine::Key::W, true);
  world.Frames(1);
  EXPECT_EQ(State(), GameLoopState::PreGame) << "without Shift the keys do nothing";
  // The shortcuts react to a key going down, not to a key being held. S and W must be released and
  // a frame must pass, or setting them again together with Shift would not count as a new press.
  input.SetKey(Engine::Key::S, false);
  input.SetKey(Engine::Key::W, false);
  world.Frames(1);

  input.SetKey(Engine::Key::LeftShift, true);
  input.SetKey(Engine::Key::S, true);
  input.SetKey(Engine::Key::W, true);
  // All three keys go down in the same frame and are handled in the order S, W, L. The state runs
  // from PreGame to InGame to Win, so L finds a decided match and is refused.
  input.SetKey(Engine::Key::L, true);
  world.Frames(1);
  EXPECT_EQ(State(), GameLoopState::Win);
  EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::StartGame, GameActionType::WinGame}));
  EXPECT_TRUE(world.LogLines().Contains("Can't Lose Game, not in Game State"));

  // Held keys fire once, when they go down.
  world.Frames(2);
  EXPECT_EQ(recorder.actions.size(), 2u);

  // R restarts (the reload itself needs a scene loader, absent here); a decided match has no pause to undo.
  pause->Pause();
  // Left Shift is still held from the earlier step, so R alone completes the shortcut. The count
  // stays at two because a restart without a scene loader announces no reload.
  input.SetKey(Engine::Key::R, true);
  world.Frames(1);
  EXPECT_EQ(recorder.actions.size(), 2u);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "no SceneLoader"));
}

TEST_F(GameManagerTest, TheSettingsSwitchOffShortcutsLogLinesAndPausingOnFocusLoss) {
  world.World().Destroy(game->Object());  // its settings were taken before the engine manager existed
  Testing::EngineManagerRig rig{world};
  // The managers take their settings when they are created, so these switches are set and the rig
  // is started before the new game object is built.
  rig.settings.useDebugControl = false;
  rig.settings.debugMode = false;
  rig.settings.pauseOnLoseFocus = false;
  rig.Start();
  Velkor::Core::GameActionEvent::AddListener(&recorder);  // the engine manager cleared the channel
  Engine::SceneObject& object = world.Create("Game");
  auto& manager = object.AddComponent<GameManager>();
  auto& pauseManager = object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
  pauseManager.gameManager = &manager;

  world.World().Input().SetKey(Engine::Key::LeftShift, true);
  world.World().Input().SetKey(Engine::Key::S, true);
  world.Frames(1);
  EXPECT_EQ(manager.CurrentGameLoopState().Value(), GameLoopState::PreGame);

  world.LogLines().Clear();
  manager.StartGame();
  pauseManager.Pause();
  // Turning debugMode off silences the channel's log line but not the broadcast itself, so the
  // recorder still receives both actions.
  EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::StartGame, GameActionType::Pause}));
  EXPECT_FALSE(world.LogLines().Contains("Trigger new Action"));

  // Clears the explicit pause first, so a pause seen below could only come from the focus change.
  // The state is InGame, the one in which losing focus would pause if the setting were on.
  pauseManager.UnPause();
  world.World().NotifyFocusChanged(false);
  EXPECT_FALSE(pauseManager.IsPaused().Value());
}

/// The whole restart: the engine manager with its time module and scene loader, a level scene from the build
/// list carrying the game and pause managers.
TEST(GameRestartTest, RestartReloadsTheLevelWithAFreshLoopAndTimeRunning) {
  Testing::FrameworkWorld world;
  Engine::World& engine = world.World();
  // The builder runs for each load of the level, so a reload creates a new pair of managers
  // instead of resetting the old ones. Both links have to be set here: restart needs the pause
  // manager, and the pause manager needs the loop state.
  const int level = engine.SceneManager().AddScene("Level", [](Engine::Scene& scene) {
    Engine::SceneObject& object = scene.CreateObject("GameManager");
    auto& manager = object.AddComponent<GameManager>();
    auto& pauseManager = object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
    manager.pauseManager = &pauseManager;
    pauseManager.gameManager = &manager;
  });
  Testing::EngineManagerRig rig{world};
  rig.AddModule<Velkor::Core::VelkorTimeManager>("Time");
  rig.AddModule<Velkor::SceneLoaderSystem::SceneLoader>("SceneLoader");
  rig.Start();
  engine.SceneManager().LoadScene(level);
  // Added after the rig has started and the level was first loaded, so the recorded list begins
  // with StartGame.
  Testing::ActionRecorder recorder;
  Velkor::Core::GameActionEvent::AddListener(&recorder);

  // The Ref turns false once its manager is destroyed, which lets the test ask about the old
  // manager after the reload. A raw pointer would dangle there.
  Engine::Ref<GameManager> first = GameManager::Instance();
  ASSERT_TRUE(first);
  first->StartGame();
  first->PauseManager()->Pause();
  first->RestartGame();
  EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::StartGame, GameActionType::Pause,
                                                           GameActionType::UnPause, GameActionType::ReloadGame}));
  EXPECT_EQ(engine.Time().TimeScale(), 1.0f);
  EXPECT_EQ(first->CurrentGameLoopState().Value(), GameLoopState::InGame) << "the restart leaves the state alone";

  // The restart only requests the reload, and the old manager is still valid just above. Running
  // three seconds of frames lets the load finish and the old scene go.
  world.Seconds(3.0);
  EXPECT_FALSE(first) << "the old level is gone";
  EXPECT_EQ(recorder.actions.back(), GameActionType::SceneLoaded) << "the engine manager announces the new level";
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->CurrentGameLoopState().Value(), GameLoopState::PreGame);
  EXPECT_FALSE(GameManager::Instance()->PauseManager()->IsPaused().Value());
  Velkor::Core::GameActionEvent::RemoveListener(&recorder);
}

}  // namespace
