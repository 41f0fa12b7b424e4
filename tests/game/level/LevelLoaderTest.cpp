/*
 * Checks which level number the loader settles on and what it builds from it, first through the
 * static `LevelNumberOf` alone and then through whole runs on a temporary folder. A run saves the
 * stored index, writes good and broken level files, and calls `Start` last, because activating the
 * loader is what makes it read both. The outcome is read back from the loader's number, the level
 * it built and the error lines in the world's log.
 */
#include "game/level/LevelLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/Character.h"
#include "game/level/Level.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/level/LevelLoaderRig.h"

namespace {

using Ravlin::LevelSystem::LevelLoader;

// Levels count from 1 and wrap around: an index of at least 1 gives (index - 1) mod count + 1, so
// 25 of 10 is 24 mod 10 + 1 = 5 and 10 of 10 stays 10. An index below 1 gives level 1, and so does
// a count of 0, which must not reach the division.
TEST(LevelLoaderTest, EveryStoredIndexPicksAShippedLevel) {
  struct Case {
    int index;
    int count;
    int level;
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus applies. It stands for the indexes that would overflow if 1 were taken from them before
  // the check for values below 1.
  const Case cases[] = {
      {1, 10, 1}, {7, 10, 7},  {10, 10, 10}, {11, 10, 1}, {12, 10, 2},         {25, 10, 5},
      {0, 10, 1}, {-4, 10, 1}, {3, 1, 1},    {3, 0, 1},   {2147483647, 10, 7}, {-2147483647 - 1, 10, 1},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(LevelLoader::LevelNumberOf(item.index, item.count), item.level)
        << "index " << item.index << " of " << item.count;
  }
}

/// A folder of level files made of the shipped first level, or of broken text, for the loader to build from.
class LevelLoaderBuildTest : public Testing::LevelLoaderRig {
protected:
  // A number in both sets ends up broken, since the second loop overwrites the file of the first.
  void WriteLevels(const std::set<int>& good, const std::set<int>& broken) {
    // The path is relative, so the tests must run from the directory that holds `content`.
    std::ifstream shipped("content/levels/Level1.json");
    const std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (int number : good) std::ofstream(Path(number)) << text;
    // This is well-formed JSON whose `stages` is a number, so the level fails on its content and
    // not on its syntax.
    for (int number : broken) std::ofstream(Path(number)) << R"({"stages": 3})";
  }
  std::filesystem::path Path(int number) const { return folder.Path() / ("Level" + std::to_string(number) + ".json"); }

  LevelLoader& Start() { return StartLoader(folder.Path().string()); }

  // Keeps the order of the log, so `front` is the first error of a run and `back` the last.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const Engine::LogLine& line : world.LogLines().Lines()) {
      if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }

  Testing::TempDir folder;
};

// The index wraps at the ten shipped levels, not at the three files in the folder: 12 mod 10 + 1 =
// 3, while three levels would give 12 mod 3 + 1 = 1.
TEST_F(LevelLoaderBuildTest, WithoutALevelsManagerTheStoredIndexPicksTheLevel) {
  world.World().Store().Save("CurrentLevelIndexStoreKey", 13);
  WriteLevels({1, 2, 3}, {});
  LevelLoader& loader = Start();
  EXPECT_EQ(loader.LevelNumber(), 3) << "13 of the ten shipped levels";
  ASSERT_NE(loader.LoadedLevel(), nullptr);
  EXPECT_EQ(loader.LoadedLevel()->GetTransform().Parent(), &loader.GetTransform()) << "built below the loader";
  ASSERT_NE(loader.PlayerCharacter(), nullptr);
  EXPECT_EQ(loader.PlayerCharacter()->TeamType(), Ravlin::Core::TeamType::Player);
  EXPECT_EQ(level->allCharacters.size(), 2u) << "the player and the rival joined the match";
  // The message is evaluated only when the check fails, so `front` is not called on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

struct FallbackCase {
  const char* name;
  int stored;
  std::set<int> good;
  std::set<int> broken;
  /// 0: none.
  int level;
};

// The rig already brings the test base class, so the parameter comes from `WithParamInterface`;
// `TestWithParam` would add that base a second time.
class LevelLoaderFallbackTest : public LevelLoaderBuildTest, public testing::WithParamInterface<FallbackCase> {};

// `stored` is used directly as a file number in the expected messages, so each case has to keep it
// within 1 to 10, where no wrapping changes it.
TEST_P(LevelLoaderFallbackTest, ALevelThatDoesNotLoadGivesWayToTheFirstThatDoes) {
  const FallbackCase& item = GetParam();
  world.World().Store().Save("CurrentLevelIndexStoreKey", item.stored);
  WriteLevels(item.good, item.broken);
  LevelLoader& loader = Start();
  EXPECT_EQ(loader.LevelNumber(), item.level);
  EXPECT_EQ(loader.LoadedLevel() != nullptr, item.level != 0);
  const std::vector<std::string> errors = Errors();
  ASSERT_FALSE(errors.empty());
  // The level file's own line first, naming the file; the loader's last.
  const std::string wanted = "Level" + std::to_string(item.stored);
  EXPECT_NE(errors.front().find(wanted + ".json"), std::string::npos) << errors.front();
  const std::string place = "LevelLoader on Level Loader: ";
  if (item.level != 0) {
    EXPECT_EQ(errors.back(), place + wanted + " of " + folder.Path().string() + " did not load; playing Level" +
                                 std::to_string(item.level) + " instead");
  } else {
    EXPECT_EQ(errors.back(), place + "none of the levels Level1 to Level10 of " + folder.Path().string() +
                                 " loads; there is nothing to play");
  }
}

// The fallback goes by the lowest number that loads. In `BrokenFirst` level 2 is missing, 1 is
// broken, 3 and 4 are missing, and 5 is played.
INSTANTIATE_TEST_SUITE_P(Files, LevelLoaderFallbackTest,
                         testing::Values(FallbackCase{"Broken", 3, {1, 2}, {3}, 1},
                                         FallbackCase{"Missing", 4, {1}, {}, 1},
                                         FallbackCase{"BrokenFirst", 2, {5}, {1}, 5},
                                         FallbackCase{"NothingLoads", 1, {}, {1, 2}, 0}),
                         [](const testing::TestParamInfo<FallbackCase>& item) { return std::string(item.param.name); });

}  // namespace
