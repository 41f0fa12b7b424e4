/*
 * Follows one item through being put on, put on again and taken off, checking its scale and active
 * state before and after each animation.
 */
#include "game/numbers/CharacterItem.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

using Engine::Vector3;

TEST(CharacterItemTest, AWornItemPopsInToItsOwnScaleEveryTimeAndShrinksAwayWhenTakenOff) {
  Testing::TestWorld world;
  Engine::SceneObject& hat = world.Create("Hat");
  hat.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  hat.SetActive(false);
  auto& item = hat.AddComponent<Ravlin::NumberSystem::CharacterItem>();

  item.SetActive(true);
  EXPECT_TRUE(item.IsActive());
  EXPECT_TRUE(hat.ActiveSelf());
  // Zero before any frame has run, so the full-size hat never flashes up.
  EXPECT_EQ(hat.GetTransform().LocalScale(), Vector3::Zero());
  world.Seconds(0.3);
  EXPECT_EQ(hat.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));

  item.SetActive(true);  // no check of the previous state: it pops again
  EXPECT_EQ(hat.GetTransform().LocalScale(), Vector3::Zero());
  world.Seconds(0.3);

  item.SetActive(false);
  EXPECT_FALSE(item.IsActive());
  // The object must outlive IsActive, or the shrink would not be seen.
  EXPECT_TRUE(hat.ActiveSelf());
  world.Seconds(0.3);
  EXPECT_FALSE(hat.ActiveSelf());
}

}  // namespace
