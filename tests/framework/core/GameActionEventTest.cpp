/*
 * Pins down how the action channel broadcasts: in which order listeners run, when the current and
 * last action are updated, when the log line is written and what a change of the listener list
 * does to a walk in progress. The channel is reached through static calls, so the tests share it
 * and register their own listeners. Recorders write into one journal, which makes the order of
 * calls across listeners comparable as a list, and their reactions let a test act from inside a
 * broadcast. A broadcast updates its bookkeeping first, then walks the listeners, and logs last.
 */
#include "framework/core/GameActionEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;
using Velkor::Core::IGameActionEventListener;
using Velkor::Core::ListenerListChangedError;

/// Writes "name:Action" into a shared journal and then runs an optional reaction.
class Recorder final : public IGameActionEventListener {
public:
  // Keeps a pointer to the journal, so the journal has to outlive the recorder.
  Recorder(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(&journal) {}
  std::function<void(GameActionType)> reaction;

  void OnActionTriggered(GameActionType type) override {
    // Written before the reaction runs, so a nested broadcast shows up after the entry that caused
    // it.
    _journal->push_back(_name + ":" + Velkor::Core::ToString(type));
    if (reaction) reaction(type);
  }

private:
  std::string _name;
  std::vector<std::string>* _journal;
};

/// A scene component listening to the channel, as the game-loop interface does.
class ListeningComponent final : public Engine::Component, public IGameActionEventListener {
public:
  int calls = 0;
  void OnActionTriggered(GameActionType) override { ++calls; }
};

/// Broadcasts every frame, so a failing broadcast shows what becomes of the frame.
class TriggeringComponent final : public Engine::Component {
public:
  int frames = 0;

protected:
  void OnFrame() override {
    // Counted before the broadcast, so a frame whose broadcast throws is counted as well.
    ++frames;
    GameActionEvent::Trigger(GameActionType::Pause);
  }
};

// The members are public because the case table's lambdas reach them through a GameActionEventTest
// reference, which protected access would not allow from a derived test. The journal is declared
// before the recorders that point to it, so it is destroyed after them.
class GameActionEventTest : public ::testing::Test {
protected:
public:
  Testing::FrameworkWorld world;
  std::vector<std::string> journal;
  Recorder first{"first", journal};
  Recorder second{"second", journal};
  Recorder third{"third", journal};
};

TEST_F(GameActionEventTest, ListenersRunInRegistrationOrderAndDuplicatesCountOnce) {
  GameActionEvent::AddListener(&second);
  GameActionEvent::AddListener(&first);
  // A second registration neither adds a call nor moves the listener to the end: second still runs
  // first, and once.
  GameActionEvent::AddListener(&second);
  GameActionEvent::Trigger(GameActionType::StartGame);
  EXPECT_EQ(journal, (std::vector<std::string>{"second:StartGame", "first:StartGame"}));

  journal.clear();
  GameActionEvent::RemoveListener(&second);
  GameActionEvent::RemoveListener(&third);  // never registered: nothing happens
  GameActionEvent::Trigger(GameActionType::WinGame);
  EXPECT_EQ(journal, (std::vector<std::string>{"first:WinGame"}));
}

TEST_F(GameActionEventTest, ResetDropsEarlierListenersOnly) {
  GameActionEvent::AddListener(&first);
  GameActionEvent::ResetEvent();
  GameActionEvent::Trigger(GameActionType::Pause);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(world.LogLines().Contains("Trigger new Action => <color=green>Pause</color>"));

  GameActionEvent::AddListener(&second);
  GameActionEvent::Trigger(GameActionType::UnPause);
  EXPECT_EQ(journal, (std::vector<std::string>{"second:UnPause"}));
}

TEST_F(GameActionEventTest, BookkeepingIsUpdatedBeforeListenersRun) {
  GameActionType seen = GameActionType::None;
  first.reaction = [&](GameActionType) { seen = GameActionEvent::CurrentGameActionType(); };
  GameActionEvent::AddListener(&first);
  GameActionEvent::Trigger(GameActionType::StartGame);
  EXPECT_EQ(seen, GameActionType::StartGame);
  GameActionEvent::Trigger(GameActionType::WinGame);
  EXPECT_EQ(GameActionEvent::CurrentGameActionType(), GameActionType::WinGame);
  // The last action is the one that was current before this broadcast: StartGame then WinGame
  // leaves WinGame as current and StartGame as last.
  EXPECT_EQ(GameActionEvent::LastGameActionType(), GameActionType::StartGame);
}

TEST_F(GameActionEventTest, LogLineFollowsTheSwitch) {
  struct Case {
    GameActionType action;
    bool debugMode;
    const char* line;
  };
  // A null line means that nothing may be logged. The value 42 has no name, so its number stands
  // in the text instead.
  const Case cases[] = {
      {GameActionType::StartGame, true, "Trigger new Action => <color=green>StartGame</color>"},
      {GameActionType::Save, true, "Trigger new Action => <color=green>Save</color>"},
      {GameActionType::LoseGame, false, nullptr},
      {static_cast<GameActionType>(42), true, "Trigger new Action => <color=green>42</color>"},
  };
  for (const Case& item : cases) {
    world.LogLines().Clear();
    GameActionEvent::Trigger(item.action, item.debugMode);
    if (item.line == nullptr) {
      EXPECT_TRUE(world.LogLines().Lines().empty()) << Velkor::Core::ToString(item.action);
    } else {
      ASSERT_EQ(world.LogLines().Lines().size(), 1u);
      EXPECT_EQ(world.LogLines().Lines()[0].text, item.line);
      EXPECT_EQ(world.LogLines().Lines()[0].level, Engine::LogLevel::Info);
    }
  }
}

TEST_F(GameActionEventTest, NestedBroadcastCompletesBeforeTheOuterWalkMovesOn) {
  first.reaction = [](GameActionType type) {
    if (type == GameActionType::WinGame) GameActionEvent::Trigger(GameActionType::Save);
  };
  GameActionEvent::AddListener(&first);
  GameActionEvent::AddListener(&second);
  GameActionEvent::Trigger(GameActionType::WinGame);

  // The inner Save reaches both listeners while the outer walk still waits on first; second hears
  // WinGame only afterwards.
  EXPECT_EQ(journal, (std::vector<std::string>{"first:WinGame", "first:Save", "second:Save", "second:WinGame"}));
  // The outer broadcast does not restore its own action when the inner one returns, so Save stays
  // current. The inner log line comes first because each line is written after its walk.
  EXPECT_EQ(GameActionEvent::CurrentGameActionType(), GameActionType::Save);
  EXPECT_EQ(GameActionEvent::LastGameActionType(), GameActionType::WinGame);
  const auto& lines = world.LogLines().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Trigger new Action => <color=green>Save</color>");
  EXPECT_EQ(lines[1].text, "Trigger new Action => <color=green>WinGame</color>");
}

TEST_F(GameActionEventTest, ChangingTheListDuringABroadcastStopsItWithAnError) {
  struct Case {
    const char* name;
    std::function<void(GameActionEventTest&)> change;
  };
  const Case cases[] = {
      {"adds a new listener", [](GameActionEventTest& t) { GameActionEvent::AddListener(&t.third); }},
      {"removes itself", [](GameActionEventTest& t) { GameActionEvent::RemoveListener(&t.first); }},
      {"removes a later listener", [](GameActionEventTest& t) { GameActionEvent::RemoveListener(&t.second); }},
      {"changes it inside a nested broadcast",
       [](GameActionEventTest& t) {
         // The list changes one level down, in the Save walk, and the outer LoseGame broadcast
         // must still fail before second hears it.
         t.second.reaction = [&t](GameActionType type) {
           if (type == GameActionType::Save) GameActionEvent::AddListener(&t.third);
         };
         GameActionEvent::Trigger(GameActionType::Save);
       }},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    // Starts the case from an empty list, since the one before may have left its listeners
    // registered.
    GameActionEvent::ResetEvent();
    journal.clear();
    world.LogLines().Clear();
    second.reaction = nullptr;
    bool changed = false;
    // Lets the change happen once. Without the flag the nested case would start a new Save
    // broadcast each time first hears one, without end.
    first.reaction = [&](GameActionType) {
      if (changed) return;
      changed = true;
      item.change(*this);
    };
    GameActionEvent::AddListener(&first);
    GameActionEvent::AddListener(&second);

    EXPECT_THROW(GameActionEvent::Trigger(GameActionType::LoseGame), ListenerListChangedError);
    EXPECT_EQ(journal.front(), "first:LoseGame");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second:LoseGame"), 0);
    // The log line comes after the walk, so a broken walk leaves none.
    EXPECT_FALSE(world.LogLines().Contains("<color=green>LoseGame</color>"));
  }
  // The reaction of first refers to locals of this test, while the recorder lives on in the
  // fixture.
  first.reaction = nullptr;
  second.reaction = nullptr;
}

TEST_F(GameActionEventTest, AResetDuringABroadcastLetsItFinishOverTheDroppedList) {
  first.reaction = [this](GameActionType type) {
    if (type != GameActionType::LoseGame) return;
    // The reset puts a fresh list in place instead of emptying the old one, so the walk goes on to
    // second and raises no error.
    GameActionEvent::ResetEvent();
    GameActionEvent::AddListener(&third);  // joins the new list, not the one being walked
  };
  GameActionEvent::AddListener(&first);
  GameActionEvent::AddListener(&second);

  EXPECT_NO_THROW(GameActionEvent::Trigger(GameActionType::LoseGame));
  EXPECT_EQ(journal, (std::vector<std::string>{"first:LoseGame", "second:LoseGame"}));
  EXPECT_TRUE(world.LogLines().Contains("Trigger new Action => <color=green>LoseGame</color>"));

  journal.clear();
  GameActionEvent::Trigger(GameActionType::Save);
  EXPECT_EQ(journal, (std::vector<std::string>{"third:Save"}));
  first.reaction = nullptr;
}

TEST_F(GameActionEventTest, AThrowingListenerEndsTheWalkAndTheErrorReachesTheCaller) {
  first.reaction = [](GameActionType) { throw std::runtime_error("listener failed"); };
  GameActionEvent::AddListener(&first);
  GameActionEvent::AddListener(&second);
  EXPECT_THROW(GameActionEvent::Trigger(GameActionType::StartGame), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"first:StartGame"}));
  // The bookkeeping was done before the walk, so StartGame is current although the broadcast
  // failed.
  EXPECT_EQ(GameActionEvent::CurrentGameActionType(), GameActionType::StartGame);
  EXPECT_TRUE(world.LogLines().Lines().empty());
}

TEST_F(GameActionEventTest, AFailedBroadcastInsideAFrameLeavesTheGameRunning) {
  // In the first frame third is new to the list, so that broadcast is sure to fail; the error must
  // end in the log and not stop the frames.
  first.reaction = [this](GameActionType) { GameActionEvent::AddListener(&third); };
  GameActionEvent::AddListener(&first);
  auto& trigger = world.Create("Trigger").AddComponent<TriggeringComponent>();
  world.Frames(3);
  EXPECT_EQ(trigger.frames, 3);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "listener list of GameActionEvent changed"));
}

TEST_F(GameActionEventTest, ADestroyedComponentListenerIsNoLongerCalled) {
  auto& gone = world.Create("Gone").AddComponent<ListeningComponent>();
  auto& kept = world.Create("Kept").AddComponent<ListeningComponent>();
  GameActionEvent::AddListener(&gone);
  GameActionEvent::AddListener(&kept);
  world.World().Destroy(gone.Object());
  world.Frames(1);  // frees the destroyed object

  GameActionEvent::Trigger(GameActionType::Save);
  EXPECT_EQ(kept.calls, 1);
  GameActionEvent::AddListener(&first);  // the dead entry is dropped on the next change
  GameActionEvent::Trigger(GameActionType::Save);
  EXPECT_EQ(kept.calls, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"first:Save"}));
}

}  // namespace
