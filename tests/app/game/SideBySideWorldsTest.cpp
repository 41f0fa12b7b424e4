// Two matches of the shipped game, each on a world of its own with its framework root and a level, played side
// by side in two threads: each sees only its own managers, actions and saves, and each plays exactly as it does
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/game/GameScene.h"
#include "engine/core/Component.h"
#include "engine/world/World.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/VelkorManager.h"
#include "framework/gameloop/GameManager.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/WalletsManager.h"
#include "framework/ui/menus/MenuManager.h"
#include "framework/ui/widgets/UIManager.h"
#include "game/core/LevelManager.h"
#include "game/level/MatchTrace.h"
#include "game/numbers/TeamManager.h"
#include "game/player/PlayerBot.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::Core::GameActionType;

constexpr int Frames = 600;

/// What one match saw.
struct Seen {
  std::vector<std::string> trace;
  std::vector<GameActionType> actions;
  /// Every moment a manager of another world (or none where one must be) was handed out.
  std::vector<std::string> foreign;
  std::int32_t levelIndex = 0;
  std::int32_t storedLevelIndex = 0;
};

class ActionJournal final : public Velkor::Core::IGameActionEventListener {
public:
  explicit ActionJournal(std::vector<GameActionType>& actions) : _actions(&actions) {}
  void OnActionTriggered(GameActionType action) override { _actions->push_back(action); }

private:
  std::vector<GameActionType>* _actions;
};

/// Notes `name` when `manager` is not of `world`; a manager that may be missing for a moment (between scenes)
/// is only noted when it is there and foreign.
void Check(const Engine::Component* manager, const Engine::World& world, const char* name, bool required, int frame,
           std::vector<std::string>& foreign) {
  if (manager == nullptr ? !required : &manager->World() == &world) return;
  foreign.push_back(std::string(name) + (manager == nullptr ? " missing" : " of another world") + " at frame " +
                    std::to_string(frame));
}

/// Plays `level` on `seed` for `Frames` frames with the player bot, from an empty save folder of its own.
Seen Play(int level, std::uint64_t seed) {
  Seen seen;
  Testing::TempDir data;
  Engine::World::Options options;
  options.logToConsole = false;
  options.dataDirectory = data.Path();
  options.seed = seed;
  Engine::World world(std::move(options));
  Velkor::RegisterFrameworkTypes(world.Types());
  world.Screen().SetWindowSize(540.0f, 960.0f);
  App::GameScene scene(level);
  std::string problem;
  if (!scene.Build(world, problem)) {
    seen.foreign.push_back("not built: " + problem);
    return seen;
  }
  ActionJournal journal(seen.actions);
  Velkor::Core::GameActionEvent::AddListener(&journal);
  Ravlin::LevelSystem::MatchTrace trace(world, [&seen](std::string_view line) { seen.trace.emplace_back(line); });
  Ravlin::Player::PlayerBot bot(seed);
  for (int frame = 0; frame < Frames; ++frame) {
    bot.Drive(world);
    world.Frame();
    std::vector<std::string>& foreign = seen.foreign;
    Check(Velkor::Core::VelkorManager::Instance(), world, "VelkorManager", true, frame, foreign);
    Check(Velkor::LevelsSystem::LevelsManager::Instance(), world, "LevelsManager", true, frame, foreign);
    Check(Velkor::WalletSystem::WalletsManager::Instance(), world, "WalletsManager", true, frame, foreign);
    Check(Velkor::GameLoopSystem::GameManager::Instance(), world, "GameManager", false, frame, foreign);
    Check(Velkor::UI::UIManager::Instance(), world, "UIManager", false, frame, foreign);
    Check(Velkor::UI::MenuSystem::MenuManager::Instance(), world, "MenuManager", false, frame, foreign);
    Check(Ravlin::Core::LevelManager::Instance(), world, "LevelManager", false, frame, foreign);
    Check(Ravlin::NumberSystem::TeamManager::Instnace(), world, "TeamManager", false, frame, foreign);
  }
  if (const auto* levels = Velkor::LevelsSystem::LevelsManager::Instance())
    seen.levelIndex = levels->CurrentLevelIndex();
  seen.storedLevelIndex = world.Store().Load("CurrentLevelIndexStoreKey", std::int32_t{0});
  Velkor::Core::GameActionEvent::RemoveListener(&journal);
  return seen;
}

TEST(SideBySideWorlds, TwoMatchesInTwoThreadsSeeOnlyTheirOwnWorldAndPlayAsEachDoesAlone) {
  // A plain course and an equation course, so a mix-up of the two shows.
  const Seen firstAlone = Play(1, 1);
  const Seen secondAlone = Play(4, 2);

  Seen first;
  Seen second;
  std::thread firstThread([&first] { first = Play(1, 1); });
  std::thread secondThread([&second] { second = Play(4, 2); });
  firstThread.join();
  secondThread.join();

  for (const Seen* match : std::vector<const Seen*>{&firstAlone, &secondAlone, &first, &second}) {
    EXPECT_TRUE(match->foreign.empty()) << match->foreign.front();
    EXPECT_NE(std::find(match->actions.begin(), match->actions.end(), GameActionType::StartGame), match->actions.end());
    EXPECT_EQ(match->storedLevelIndex, match->levelIndex);
  }
  EXPECT_EQ(first.levelIndex, firstAlone.levelIndex);
  EXPECT_EQ(second.levelIndex, secondAlone.levelIndex);
  EXPECT_NE(first.levelIndex, second.levelIndex);
  EXPECT_EQ(first.trace, firstAlone.trace);
  EXPECT_EQ(second.trace, secondAlone.trace);
  EXPECT_EQ(first.actions, firstAlone.actions);
  EXPECT_EQ(second.actions, secondAlone.actions);
  EXPECT_NE(first.trace, second.trace);
}

}  // namespace
