/*
 * Turns colour tags into terminal escape codes, or drops them when colour is off, and checks both
 * forms of each text in one table. A second test sends lines through a Log, to show that the
 * markup goes on the way to standard error while the captured lines keep every character.
 */
#include "engine/log/ConsoleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/WebAssemblyLimits.h"

namespace {

TEST(ConsoleText, ColourTagsBecomeTerminalColoursOrAreLeftOutAndTrailingBlanksGo) {
  struct Case {
    std::string text;
    std::string plain;
    std::string coloured;
  };
  // In the hex row FF, 80 and 00 become 255, 128 and 0. Code 39 is the terminal's default
  // foreground, and each coloured result ends with it so that the colour does not run on.
  const std::vector<Case> cases = {
      {"Trigger new Action => <color=green>StartGame</color>", "Trigger new Action => StartGame",
       "Trigger new Action => \x1b[32mStartGame\x1b[39m"},
      {"Start Game ", "Start Game", "Start Game"},
      {"<color=#FF8000>hot</color> \t", "hot", "\x1b[38;2;255;128;0mhot\x1b[39m"},
      // A closing tag gives the outer colour back.
      {"<color=red>a<color=blue>b</color>c</color>", "abc", "\x1b[31ma\x1b[34mb\x1b[31mc\x1b[39m"},
      // A colour the console does not know keeps the one it has; a tag left open does not colour the next line.
      {"<color=plaid>x</color><color=yellow>y", "xy", "x\x1b[39m\x1b[33my\x1b[39m"},
      {"a < b, <color without end", "a < b, <color without end", "a < b, <color without end"},
      {"   ", "", ""},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(Engine::ConsoleText(item.text, false), item.plain) << item.text;
    EXPECT_EQ(Engine::ConsoleText(item.text, true), item.coloured) << item.text;
  }
}

TEST(ConsoleText, AConsoleThatIsNoTerminalShowsTheLinesWithoutTheirMarkupWhileTheLogKeepsIt) {
  RAVLIN_SKIP_IN_WEBASSEMBLY("standard error stream that a test can redirect");
  Engine::Log log(true);
  Engine::LogCapture& capture = log.Capture();
  testing::internal::CaptureStderr();
  log.Info("Trigger new Action => <color=green>StartGame</color>");
  log.Info("Start Game ");
  // This call also ends the capture, so both lines must be logged before it.
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(console, "[info] Trigger new Action => StartGame\n[info] Start Game\n");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0].text, "Trigger new Action => <color=green>StartGame</color>");
  EXPECT_EQ(capture.Lines()[1].text, "Start Game ");
}

}  // namespace
