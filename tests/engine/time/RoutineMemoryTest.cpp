/*
 * Follows one size of memory block through a per-thread pool, on a fresh thread, by reading the
 * free count after blocks are reserved, taken and given back.
 */
#include "engine/time/RoutineMemory.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/WebAssemblyLimits.h"

namespace {

using namespace Engine::RoutineMemory;

TEST(RoutineMemoryTest, ReservedBlocksAreTakenAndHandedBackForTheNextRoutine) {
  RAVLIN_SKIP_IN_WEBASSEMBLY("threads");
  // A thread of its own, so the blocks of other tests do not count.
  std::thread([] {
    Reserve(3, 128);
    EXPECT_EQ(FreeCount(1), 3u);
    EXPECT_EQ(FreeCount(128), 3u);
    EXPECT_EQ(FreeCount(129), 0u);
    EXPECT_EQ(FreeCount(1 << 20), 0u);
    void* first = Take(100);
    void* second = Take(128);
    EXPECT_EQ(FreeCount(100), 1u);
    Give(first, 100);
    EXPECT_EQ(Take(70), first) << "the block handed back is the next one taken";
    Reserve(3, 128);
    EXPECT_EQ(FreeCount(100), 3u) << "topped up to the count, however many are in use";
    Give(first, 100);
    Give(second, 128);
    // Five blocks exist by now: the first three, plus two made by the second Reserve, which found
    // one free while two were in use.
    EXPECT_EQ(FreeCount(100), 5u);
    Reserve(3, 128);
    EXPECT_EQ(FreeCount(100), 5u) << "never beyond what was made";
  }).join();
}

}  // namespace
