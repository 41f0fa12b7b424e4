/*
 * Checks when the two value holders notify and what they report as the old value. A set that
 * changes the value tells the subscribers first and then the constructor's callback, while setting
 * an equal value tells nobody. The tests record the calls in vectors or counters and compare them
 * exactly.
 */
#include "framework/core/StoreValue.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/GameLoopState.h"
#include "framework/core/StoreValueSimple.h"

namespace {

using Velkor::Core::StoreValue;
using Velkor::Core::StoreValueSimple;
using Velkor::GameLoopSystem::GameLoopState;

TEST(StoreValueTest, ConstructorsNotifyNobodyAndSettingTheSameValueIsSilent) {
  int calls = 0;
  StoreValueSimple<bool> flag(true, [&](bool) { ++calls; });
  flag.OnValueChanged.Subscribe([&](bool) { ++calls; });
  // The flag was constructed as true, so this is no change, and neither the callback nor the
  // subscriber runs.
  flag.SetValue(true);
  EXPECT_EQ(calls, 0);

  StoreValue<GameLoopState> state([&](GameLoopState) { ++calls; });
  EXPECT_EQ(state.Value(), GameLoopState::PreGame);
  state.SetValue(GameLoopState::PreGame);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(StoreValueSimple<int>().Value(), 0);
  StoreValueSimple<bool> withCallbackOnly([](bool) {});  // a lambda is the callback, not an initial value
  EXPECT_FALSE(withCallbackOnly.Value());
}

TEST(StoreValueTest, OldValueTracksTheLastChange) {
  std::vector<GameLoopState> told;
  StoreValue<GameLoopState> state(GameLoopState::PreGame, [&](GameLoopState value) { told.push_back(value); });
  state.SetValue(GameLoopState::InGame);
  state.SetValue(GameLoopState::Win);
  // An ignored set must not touch the old value either: had it been stored, OldValue would be Win
  // instead of InGame.
  state.SetValue(GameLoopState::Win);
  EXPECT_EQ(state.OldValue(), GameLoopState::InGame);
  EXPECT_EQ(told, (std::vector<GameLoopState>{GameLoopState::InGame, GameLoopState::Win}));
}

TEST(StoreValueTest, ASubscriberSettingTheValueRunsANestedSetFirst) {
  std::vector<GameLoopState> events;
  std::vector<GameLoopState> callbacks;
  StoreValue<GameLoopState> state(GameLoopState::PreGame, [&](GameLoopState value) { callbacks.push_back(value); });
  state.OnValueChanged.Subscribe([&](GameLoopState value) {
    events.push_back(value);
    // Sets Lose while the InGame set is still notifying. The nested set runs to its end, callback
    // included, before the outer one resumes and calls the callback with the current value. That
    // is why callbacks holds Lose twice and never InGame.
    if (value == GameLoopState::InGame) state.SetValue(GameLoopState::Lose);
  });

  state.SetValue(GameLoopState::InGame);
  EXPECT_EQ(events, (std::vector<GameLoopState>{GameLoopState::InGame, GameLoopState::Lose}));
  EXPECT_EQ(callbacks, (std::vector<GameLoopState>{GameLoopState::Lose, GameLoopState::Lose}));
  EXPECT_EQ(state.Value(), GameLoopState::Lose);
  EXPECT_EQ(state.OldValue(), GameLoopState::InGame);
}

TEST(StoreValueTest, SimpleHolderNotifiesSubscribersThenTheCallback) {
  std::vector<int> order;
  StoreValueSimple<bool> flag([&](bool) { order.push_back(2); });
  flag.OnValueChanged.Subscribe([&](bool value) {
    EXPECT_TRUE(value);
    order.push_back(1);
  });
  flag.SetValue(true);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
