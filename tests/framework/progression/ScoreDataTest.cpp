/*
 * Drives a single score through its arithmetic, its best score and its saving, against the
 * key-value store of a test world. The fixture subscribes to three score events and collects their
 * values; Load connects the score to the store and empties the collections, so a test sees just
 * what its own calls raised. The start amount and a stored best score must be in place before
 * Load, because set-up reads them.
 */
#include "framework/progression/ScoreData.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "tests/framework/progression/HeldSaveFile.h"
#include "tests/support/TestWorld.h"

namespace Velkor::ScoreSystem {
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ScoreData; a failed comparison then prints the four fields.
void PrintTo(const ScoreData::ScoreModifyData& d, std::ostream* out) {
  *out << "(" << d.CurrentScore << ", " << d.BestScore << ", " << d.ModifiedAmount << ", "
       << static_cast<int>(d.Operation) << ")";
}
}  // namespace Velkor::ScoreSystem

namespace {

using Velkor::ScoreSystem::ScoreData;
using Velkor::Shared::ModifyOperation;
using Modified = ScoreData::ScoreModifyData;

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

/// A score with the id "Coins" (store key "BestScoreKeyCoins") and every value its events raise.
class ScoreDataTest : public ::testing::Test {
protected:
  static constexpr const char* key = "BestScoreKeyCoins";

  ScoreDataTest() {
    score.scoreID = "Coins";
    score.OnScoreChanged.Subscribe([this](std::int32_t value) { changed.push_back(value); });
    score.OnScoreModified.Subscribe([this](const Modified& data) { modified.push_back(data); });
    score.OnBestScoreChanged.Subscribe([this](std::int32_t value) { best.push_back(value); });
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }
  void Load() {
    score.Setup(Store());
    // Cleared after Setup, not before: anything set-up raises would otherwise count against the
    // exact lists the tests expect.
    changed.clear();
    modified.clear();
    best.clear();
  }

  Testing::TestWorld world;
  ScoreData score;
  std::vector<std::int32_t> changed;
  std::vector<Modified> modified;
  std::vector<std::int32_t> best;
};

TEST_F(ScoreDataTest, AddRemoveAndSetKeepTheScoreAtZeroUnlessAllowedBelowAndSaturate) {
  struct Case {
    const char* name;
    bool allowBelow0;
    std::int32_t start;
    void (*run)(ScoreData&);
    std::int32_t current;
    std::vector<std::int32_t> changed;
    Modified modified;
  };
  // A modified entry reads current score, best score before the update, requested amount,
  // operation. Remove(5) at 2 gives -3, is lifted to 0 and reports {0, 2, 5}: the amount stays as
  // asked, not the 2 that were taken. The changed list is empty when the score ends where it
  // began. Remove(Min) at 0 would be 2147483648, one past the range, and stops at Max.
  const Case cases[] = {
      {"Remove(5) at 2", false, 2, [](ScoreData& s) { s.Remove(5); }, 0, {0}, {0, 2, 5, ModifyOperation::Remove}},
      {"Remove(1) at 0", false, 0, [](ScoreData& s) { s.Remove(1); }, 0, {}, {0, 0, 1, ModifyOperation::Remove}},
      {"Remove(5) at 2, below 0",
       true,
       2,
       [](ScoreData& s) { s.Remove(5); },
       -3,
       {-3},
       {-3, 2, 5, ModifyOperation::Remove}},
      {"Add(0)", false, 2, [](ScoreData& s) { s.Add(0); }, 2, {}, {2, 2, 0, ModifyOperation::Add}},
      {"Add(0), below 0", true, 2, [](ScoreData& s) { s.Add(0); }, 2, {}, {2, 2, 0, ModifyOperation::Add}},
      {"Add(-5) at 2", false, 2, [](ScoreData& s) { s.Add(-5); }, 0, {0}, {0, 2, -5, ModifyOperation::Add}},
      {"SetScore(-4)", false, 2, [](ScoreData& s) { s.SetScore(-4); }, 0, {0}, {0, 2, 0, ModifyOperation::Reset}},
      {"SetScore(-4), below 0",
       true,
       2,
       [](ScoreData& s) { s.SetScore(-4); },
       -4,
       {-4},
       {-4, 2, 0, ModifyOperation::Reset}},
      {"Add(5) near the top",
       false,
       Max - 1,
       [](ScoreData& s) { s.Add(5); },
       Max,
       {Max},
       {Max, Max - 1, 5, ModifyOperation::Add}},
      {"Add(1) at the top", false, Max, [](ScoreData& s) { s.Add(1); }, Max, {}, {Max, Max, 1, ModifyOperation::Add}},
      {"Remove(5) near the bottom",
       true,
       Min + 1,
       [](ScoreData& s) { s.Remove(5); },
       Min,
       {Min},
       {Min, Min + 1, 5, ModifyOperation::Remove}},
      {"Remove(Min) at 0",
       false,
       0,
       [](ScoreData& s) { s.Remove(Min); },
       Max,
       {Max},
       {Max, 0, Min, ModifyOperation::Remove}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The best score of the previous case must leave the store, or Load would bring it back into a
    // case that expects its own start amount as the best.
    Store().DeleteAll();
    score.allowBelow0 = c.allowBelow0;
    score.startAmount = c.start;
    Load();
    c.run(score);
    EXPECT_EQ(score.CurrentScore(), c.current);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(modified, std::vector<Modified>{c.modified});
  }
}

TEST_F(ScoreDataTest, TheBestScoreFollowsAHigherCurrentScoreAndIsWrittenAtOnce) {
  Store().Save(key, 10);
  Load();
  EXPECT_EQ(score.BestScore(), 10);
  EXPECT_EQ(score.CurrentScore(), 0);
  // 5 stays below the stored 10; the next 6 makes 11 and passes it, which raises
  // OnBestScoreChanged once.
  score.Add(5);
  EXPECT_FALSE(score.HasBestScore());
  score.Add(6);
  EXPECT_TRUE(score.HasBestScore());
  EXPECT_EQ(best, std::vector<std::int32_t>{11});
  EXPECT_EQ(modified.back(), (Modified{11, 10, 6, ModifyOperation::Add})) << "the best score before the update";
  EXPECT_EQ(Store().Load(key, 0), 11);
  score.Add(0);
  EXPECT_FALSE(score.HasBestScore()) << "an equal score is no new best";
  // A removal of a negative amount lifts the score too.
  score.Remove(-1);
  EXPECT_TRUE(score.HasBestScore());
  EXPECT_EQ(Store().Load(key, 0), 12);
}

TEST_F(ScoreDataTest, SaveWritesOnlyAfterAChangeOrWhenForced) {
  Store().Save(key, 10);
  score.startAmount = 3;
  Load();
  Store().DeleteAll();
  score.Save();
  EXPECT_FALSE(Store().HasKey(key)) << "no change since loading";
  score.Save(true);
  EXPECT_EQ(Store().Load(key, 0), 10);
  Store().DeleteAll();
  // 3 + 1 = 4 stays under the best of 10, so nothing is written at once, yet the score now counts
  // as changed and Save writes the 10.
  score.Add(1);
  EXPECT_FALSE(Store().HasKey(key)) << "the best score did not change";
  score.Save();
  EXPECT_EQ(Store().Load(key, 0), 10);
  Store().DeleteAll();
  score.Save();
  EXPECT_FALSE(Store().HasKey(key));
}

TEST_F(ScoreDataTest, AFailedSaveKeepsTheScoreMarkedChanged) {
  Load();
  score.Add(1);
  {
    // The block limits the holder's lifetime to this one Save, so DeleteAll and the second Save
    // run after it is gone.
    Testing::HeldSaveFile held(Store());
    score.Save();
  }
  Store().DeleteAll();
  score.Save();
  EXPECT_EQ(Store().Load(key, 0), 1) << "written by the next save";
}

TEST_F(ScoreDataTest, ResetsReturnToTheStartAmount) {
  score.startAmount = 1;
  Load();
  // 1 + 9 makes 10 both current and best. ResetScore touches the current score only;
  // ResetBestScore then brings the best down to 1 and writes it.
  score.Add(9);
  score.ResetScore();
  EXPECT_EQ(score.CurrentScore(), 1);
  EXPECT_EQ(score.BestScore(), 10);
  EXPECT_EQ(modified.back(), (Modified{1, 10, 0, ModifyOperation::Reset}));
  score.ResetBestScore();
  EXPECT_EQ(score.BestScore(), 1);
  EXPECT_FALSE(score.HasBestScore());
  EXPECT_EQ(Store().Load(key, 0), 1);
  score.Add(4);
  score.ResetCompletely();
  EXPECT_EQ(score.CurrentScore(), 1);
  EXPECT_EQ(score.BestScore(), 1);
}

TEST_F(ScoreDataTest, AScoreNoManagerLoadedNeverWrites) {
  // Setup has not been called here, so the score has no store to write to, even with a forced
  // save.
  score.Add(5);
  score.ResetBestScore();
  score.Save(true);
  EXPECT_FALSE(Store().HasKey(key));
}

}  // namespace
