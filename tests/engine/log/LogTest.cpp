/*
 * Subscribes to a log and checks that a listener gets each written line with its level and with
 * its markup unchanged.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Log, EveryLineIsToldAsItIsWritten) {
  Engine::Log log(false);
  std::vector<std::pair<Engine::LogLevel, std::string>> lines;
  // The text arrives as a view, so it is copied into a string to outlive the call.
  log.onLine.Subscribe([&](Engine::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
  log.Info("one");
  log.Error("<color=red>two</color>");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], std::make_pair(Engine::LogLevel::Error, std::string("<color=red>two</color>")));
}

}  // namespace
