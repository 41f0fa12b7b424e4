/*
 * Checks that quitting adds one to the stored run count and saves it, but leaves a count that has
 * reached the largest 32-bit signed value unchanged.
 */
#include "framework/core/GameStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/save/KeyValueStore.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(GameStatusTest, TheRunCountStopsAtItsLimitInsteadOfWrapping) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t stored;
    std::int32_t afterQuit;
  };
  // An ordinary step, the last step that fits (2147483646 to 2147483647), and a full count, where
  // adding one would overflow.
  for (const Case& item : {Case{0, 1}, Case{most - 1, most}, Case{most, most}}) {
    Testing::TestWorld world;
    Engine::KeyValueStore& store = world.World().Store();
    ASSERT_TRUE(store.Save<std::int32_t>("CurrentSessionKey", item.stored));
    Velkor::Core::GameStatus status(store);
    status.QuitGame();
    EXPECT_EQ(status.CurrentSessionCount(), item.afterQuit) << item.stored;
    EXPECT_EQ(store.Load<std::int32_t>("CurrentSessionKey", 0), item.afterQuit) << item.stored;
  }
}

}  // namespace
