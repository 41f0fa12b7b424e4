// A win's saves are one: the level pair and the money it pays reach the save file together or not at all, and
// what a failed win could not write reaches it with the next win.
#include <gtest/gtest.h>

#include "engine/save/KeyValueStore.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "game/core/LevelManager.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/app/game/GameFixture.h"
#include "tests/support/FailingVfs.h"
#include "tests/support/StoredNumber.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;

// The stored values compared as one, so a level that moved without its money shows as a
// difference. InMemory casts the integer indices to double to match what OnDisk returns.
struct Saved {
  double level;
  double continues;
  double money;
  bool operator==(const Saved&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a Saved with it when a comparison
// fails.
void PrintTo(const Saved& saved, std::ostream* out) {
  *out << "level " << saved.level << ", continues " << saved.continues << ", money " << saved.money;
}

Testing::GameFixture::Options OnFailingDisk() {
  Testing::GameFixture::Options options = Testing::GameFixture::Options::OwnLevels();
  options.saveFileVfs = Testing::FailingVfs::Name;
  return options;
}

class WinSavesTest : public testing::Test {
protected:
  // Declared before `game`, so it is constructed before the game that names it for its save file
  // and destroyed after it.
  Testing::FailingVfs vfs;
  Testing::GameFixture game{OnFailingDisk()};

  // Reads by the file's path and not through the store, so a change the store still holds
  // uncommitted does not count as saved.
  Saved OnDisk() {
    const std::filesystem::path file = game.World().Store().File().Path();
    return {Testing::StoredNumber(file, "CurrentLevelIndexStoreKey"),
            Testing::StoredNumber(file, "CurrentContinuesLevelIndexStoreKey"),
            Testing::StoredNumber(file, "WalletKEY_Money")};
  }
  Saved InMemory() {
    const auto* levels = Velkor::LevelsSystem::LevelsManager::Instance();
    return {static_cast<double>(levels->CurrentLevelIndex()), static_cast<double>(levels->CurrentContinuesLevelIndex()),
            Velkor::WalletSystem::WalletsManager::Instance()->GetMoneyWallet()->MainValue()};
  }

  /// Plays the current level to a win carrying `number` more than it starts with, then goes on to the next one.
  void Win(int number) {
    game.Drag(0.5);
    ASSERT_EQ(game.State(), GameLoopState::InGame);
    game.Loader().PlayerCharacter()->Get<Ravlin::NumberSystem::CharacterNumberController>()->AddNumber(number);
    Ravlin::Core::LevelManager::Instance()->WinGame();
    ASSERT_EQ(game.State(), GameLoopState::Win);
  }
  void NextLevel() {
    game.test->Seconds(0.5);
    game.Tap(game.ButtonOn("Win", "Next Level"));
    game.test->Seconds(1.5);
  }
};

TEST_F(WinSavesTest, AWinCutShortByAFullDiskLeavesTheFileAsBeforeAndTheNextWinWritesEverything) {
  game.Build();
  game.test->Frames(3);
  // Drops the calls counted while the game was built, so writesPerWin covers the one win below.
  vfs.Reset();
  Win(4);
  const int writesPerWin = vfs.Calls();
  ASSERT_GT(writesPerWin, 0);
  EXPECT_EQ(OnDisk(), InMemory());
  EXPECT_EQ(OnDisk().level, 2);
  NextLevel();
  // Fails every write of a win in turn, since a half-written save could start at any of them. Each
  // round plays two levels, one win that fails and one that is written, so disk and memory agree
  // again when the next round takes `before`.
  for (int failAt = 1; failAt <= writesPerWin; ++failAt) {
    SCOPED_TRACE("failing write " + std::to_string(failAt));
    const Saved before = OnDisk();
    game.test->LogLines().Clear();
    vfs.FailAt(failAt, SQLITE_FULL);
    Win(3);
    vfs.Reset();
    EXPECT_EQ(OnDisk(), before) << "neither the level pair nor the money moved on its own";
    EXPECT_EQ(game.test->LogLines().Count("together failed"), 1u);
    EXPECT_EQ(InMemory().level, before.level + 1) << "the run goes on";
    NextLevel();
    Win(1);
    // The second win has to bring the first one's changes along: with level 2 on disk, the failed
    // win leaves 3 in memory and the next one must put 4 on disk, with the money of both.
    EXPECT_EQ(OnDisk(), InMemory());
    EXPECT_EQ(game.World().Store().UncommittedCount(), 0u);
    NextLevel();
  }
}

}  // namespace
