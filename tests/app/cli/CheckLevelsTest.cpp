/*
 * Runs the level checker in-process and reads its exit status and printed lines: 0 when all is
 * well, 1 for faults or no levels found, 2 for a bad option. Shipped levels are read by relative
 * path, so the tests need a working directory that contains `content`. Faulty levels are made in a
 * temporary folder from a changed copy of Level1.
 */
#include "app/cli/CheckLevels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

// Replaces every occurrence of `from`, which must not be empty. The search resumes after the
// inserted text, so a `to` that contains `from` is not replaced again.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(CheckLevelsTest, WithoutFilesOrGivenTheirFolderEveryShippedLevelPasses) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"content/levels"}}) {
    std::ostringstream out;
    EXPECT_EQ(App::CheckLevels(arguments, out), 0);
    EXPECT_TRUE(out.str().starts_with("check-levels: ")) << out.str();
    EXPECT_TRUE(out.str().ends_with(" levels pass\n")) << out.str();
  }
  std::ostringstream empty;
  // A folder without level files is a failure, so a mistyped path cannot pass as zero faults.
  EXPECT_EQ(App::CheckLevels({"content/scenes"}, empty), 1);
  EXPECT_EQ(empty.str(), "check-levels: no level files (Level1.json, ...) in content/scenes\n");
}

TEST(CheckLevelsTest, EachFaultIsOneLineNamingTheFileAndThePieceAndTheStatusSaysSo) {
  Testing::TempDir folder;
  std::ostringstream shipped;
  shipped << std::ifstream("content/levels/Level1.json").rdbuf();
  const std::filesystem::path sound = folder.Path() / "Sound.json";
  const std::filesystem::path poor = folder.Path() / "Poor.json";
  const std::filesystem::path broken = folder.Path() / "Broken.json";
  std::ofstream(sound) << shipped.str();
  // Tokens worth nothing: the player, starting with 1, never pays the first bridge of 5.
  std::ofstream(poor) << Replaced(shipped.str(), R"("value": 2)", R"("value": 0)");
  // A lone brace is not valid JSON, so this file fails before any level rule can apply.
  std::ofstream(broken) << "{";

  std::ostringstream out;
  EXPECT_EQ(App::CheckLevels({sound.string(), poor.string(), broken.string()}, out), 1);
  std::istringstream lines(out.str());
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  // Lines follow the order of the arguments. The sound level prints none, so the first line is
  // already about the poor one.
  EXPECT_EQ(line.rfind(poor.string() + ": stages[0].bridges[0]: costs 5 in all, but stages[0] gives the player 0", 0),
            0u)
      << line;
  // The check goes on after a level's first fault, so the second stage's bridge is reported as
  // well.
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line.rfind(poor.string() + ": stages[1].bridges[0]: costs 5 in all", 0), 0u) << line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line.rfind(broken.string() + ": malformed JSON", 0), 0u) << line;
  ASSERT_TRUE(std::getline(lines, line));
  // Two faults in Poor.json and one in Broken.json make three, in two of the three files.
  EXPECT_EQ(line, "check-levels: 3 faults in 2 of 3 levels");
  // Nothing may follow the summary line.
  EXPECT_FALSE(std::getline(lines, line)) << line;
}

TEST(CheckLevelsTest, HelpAndUnknownOptions) {
  std::ostringstream help;
  EXPECT_EQ(App::CheckLevels({"--help"}, help), 0);
  EXPECT_EQ(help.str().rfind("Usage: ravlin check-levels [FILES]", 0), 0u);
  std::ostringstream unknown;
  // A wrong option gives 2, which a script can tell from the 1 given for faulty levels.
  EXPECT_EQ(App::CheckLevels({"--fix"}, unknown), 2);
  EXPECT_NE(unknown.str().find("unknown option --fix"), std::string::npos);
}

}  // namespace
