/*
 * Checks what is special to a saved number: SetValue clamps to the range, raises the event and
 * writes, even when the value stays the same. Loading, by contrast, takes the stored number as it
 * is. The fixture binds the value to the store before each test.
 */
#include "framework/save/SaveDataFloat.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "tests/framework/save/SavedValueFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::SaveSystem::SaveDataFloat;

class SaveDataFloatTest : public Testing::SavedValueFixture<SaveDataFloat> {
protected:
  void SetUp() override { Bind(); }
};

TEST_F(SaveDataFloatTest, SetValueClampsRaisesAndWrites) {
  struct Case {
    float min, max, input, stored;
  };
  // With min 2 and max 1, setting 1.5 gives 2: the lower bound is tested first, and its result is
  // not cut to the upper one.
  const Case cases[] = {
      {0.0f, 1.0f, 5.0f, 1.0f},
      {0.0f, 1.0f, -2.0f, 0.0f},
      {0.0f, 1.0f, 0.5f, 0.5f},
      // Bounds the wrong way round: below `min` ends at `min`, everything else at `max`.
      {2.0f, 1.0f, 1.5f, 2.0f},
      {2.0f, 1.0f, 2.5f, 1.0f},
      {2.0f, 1.0f, 0.5f, 2.0f},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(::testing::Message() << "min " << item.min << " max " << item.max << " set " << item.input);
    events.clear();
    value.min = item.min;
    value.max = item.max;
    value.SetValue(item.input);
    EXPECT_EQ(value.CurrentValue(), item.stored);
    EXPECT_EQ(events, std::vector<float>{item.stored});
    EXPECT_EQ(Store().Load(key, -1.0f), item.stored);
  }
}

// Unlike the saved switch, a repeated value is not filtered out, so subscribers must expect events
// without a change.
TEST_F(SaveDataFloatTest, EverySetRaisesEvenWithoutAChange) {
  value.SetValue(1.0f);
  value.SetValue(1.0f);
  EXPECT_EQ(events, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(SaveDataFloatTest, AStoredValueOutOfRangeLoadsAsStoredUntilTheFirstSet) {
  EXPECT_EQ(value.CurrentValue(), 0.0f) << "0 until loaded";
  value.Setup();
  EXPECT_EQ(value.CurrentValue(), 1.0f) << "the start value";
  Store().Save(key, 3.0f);
  value.Setup();
  EXPECT_EQ(value.CurrentValue(), 3.0f);
  EXPECT_TRUE(events.empty());
  // Setting the value to itself is enough to clamp it: the loaded 3 becomes 1.
  value.SetValue(value.CurrentValue());
  EXPECT_EQ(value.CurrentValue(), 1.0f);
}

}  // namespace
