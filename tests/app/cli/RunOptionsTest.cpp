/*
 * Checks App::RunOptions::Parse by the values, exit code and message it returns for a list of
 * arguments. Accepted arguments fill `options`; refused ones leave it empty and give exit code 2
 * with a single line naming the option, and help leaves it empty with code 0. Tests that need
 * paths use a temporary folder, because parsing creates the data directory and checks that a
 * screenshot can be written.
 */
#include "app/cli/RunOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

// Puts the program's name first and passes pointers into the by-value `arguments`, which stay good
// until the return as long as the strings are left alone after the loop.
App::ParsedRunOptions Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "ravlin");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return App::RunOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(RunOptionsTest, DefaultsAreAWindowOfPortraitSizeWithNoLimit) {
  auto parsed = Parse({});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->headless);
  EXPECT_FALSE(parsed.options->autopilot) << "in the window the person plays unless asked";
  EXPECT_FALSE(parsed.options->frames);
  EXPECT_FALSE(parsed.options->seconds);
  EXPECT_EQ(parsed.options->width, 540);
  EXPECT_EQ(parsed.options->height, 960);
  EXPECT_TRUE(parsed.options->screenshot.empty());
}

// Parsing has to create the "save" folder itself, as nothing here does. The frame limit stands
// without --seconds because the two exclude each other.
TEST(RunOptionsTest, ReadsEveryOption) {
  Testing::TempDir dir;
  const std::string shot = (dir.Path() / "shot.png").string();
  auto parsed = Parse({"--headless", "--autopilot", "--frames", "120", "--data-dir", (dir.Path() / "save").string(),
                       "--seed", "7", "--size", "300x400", "--screenshot", shot});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_TRUE(parsed.options->autopilot);
  EXPECT_EQ(parsed.options->frames, 120);
  EXPECT_EQ(parsed.options->seed, 7u);
  EXPECT_EQ(parsed.options->width, 300);
  EXPECT_EQ(parsed.options->height, 400);
  EXPECT_EQ(parsed.options->screenshot, shot);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "save"));
  // Checking that the screenshot can be written leaves no empty file behind.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// Runs every bad command line through the same checks: no options, code 2, the option's name in
// the message, and no line break in it.
TEST(RunOptionsTest, BadValuesNameTheirOptionAndFail) {
  Testing::TempDir dir;
  // Exists as a regular file, so neither it nor a path below it can become the data directory.
  const std::string file = (dir.Path() / "file").string();
  { std::ofstream(file) << "x"; }
  struct Case {
    std::vector<std::string> arguments;
    std::string option;
  };
  // The long numbers overflow their types: 18446744073709551616 is 2^64, one past the largest
  // seed. "12abc" and "540x960x2" start with a valid part, so a parser that stops at the first bad
  // character without looking further would wrongly accept them.
  const std::vector<Case> cases = {
      {{"--frames", "-5"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "12abc"}, "--frames"},
      {{"--frames", ""}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "0x10"}, "--seed"},
      {{"--size", "540x99999999999999999999"}, "--size"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--size", "0x960"}, "--size"},
      {{"--size", "540"}, "--size"},
      {{"--size", "540x960x2"}, "--size"},
      {{"--screenshot", (dir.Path() / "missing" / "shot.png").string()}, "--screenshot"},
      {{"--screenshot", dir.Path().string()}, "--screenshot"},
      {{"--data-dir", file}, "--data-dir"},
      {{"--data-dir", (std::filesystem::path(file) / "below").string()}, "--data-dir"},
      {{"--frames", "2", "--seconds", "1"}, "--frames"},
      {{"--colour", "red"}, "--colour"},
  };
  for (const Case& item : cases) {
    auto parsed = Parse(item.arguments);
    EXPECT_FALSE(parsed.options) << item.arguments[0];
    EXPECT_NE(parsed.exitCode, 0) << item.arguments[0];
    EXPECT_NE(parsed.message.find(item.option), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.exitCode, 2) << item.arguments[0];
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
  }
}

// The upper ends are 2^63 - 1 for the signed frame count and 2^64 - 1 for the unsigned seed; both
// must come through exactly.
TEST(RunOptionsTest, WholeNumbersTakeTheirWholeRange) {
  auto parsed = Parse({"--frames", "9223372036854775807", "--seed", "18446744073709551615"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_EQ(parsed.options->frames, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parsed.options->seed, std::numeric_limits<std::uint64_t>::max());
  // A limit of 0 frames is kept as a value, distinct from the empty `frames` of a run without a
  // limit.
  EXPECT_EQ(Parse({"--frames", "0"}).options->frames, 0);
}

// Code 0 is what sets this apart from the refused command lines, which leave `options` empty too.
TEST(RunOptionsTest, HelpEndsTheRunWithSuccess) {
  auto parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
  EXPECT_NE(parsed.message.find("--screenshot"), std::string::npos);
}

}  // namespace
