/*
 * Checks that the shop's items and the models on a character's dollar sign carry the same names in
 * the same order. The names read from the shop are the yardstick, first for the list in
 * `WearableModels` and then for the models found under a player and a rival.
 */
#include "game/numbers/WearableModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/numbers/CharacterItem.h"
#include "tests/game/EconomyRig.h"

namespace {

class WearableModelsTest : public Testing::EconomyRig {};

TEST_F(WearableModelsTest, EveryItemOfTheShippedShopIsAHiddenModelOnEveryDollarSign) {
  // Also guards the `front()` below, which needs a list that isn't empty.
  ASSERT_GE(shop->allItemsInShop.size(), 6u);
  EXPECT_TRUE(shop->allItemsInShop.front()->IsFree());
  std::vector<std::string> names;
  for (const Velkor::ItemSystem::Item* item : shop->allItemsInShop) names.push_back(item->ItemName());
  EXPECT_EQ(names, (std::vector<std::string>(Ravlin::NumberSystem::WearableModels::Names().begin(),
                                             Ravlin::NumberSystem::WearableModels::Names().end())))
      << "the shop lists the models in their order";

  for (auto* number : {AddPlayer().number, &AddNumber(Ravlin::Core::TeamType::Team2, {3.0f, 0.0f, 0.0f})}) {
    std::vector<std::string> models;
    // The models are inactive, so the search has to include inactive objects.
    for (auto* item : number->dollarAnimator->GetAllInChildren<Ravlin::NumberSystem::CharacterItem>(true)) {
      models.push_back(item->Object().Name());
      EXPECT_FALSE(item->Object().ActiveSelf()) << item->Object().Name() << " is hidden until worn";
      EXPECT_EQ(item->Object().Parent(), &number->dollarAnimator->Object());
    }
    EXPECT_EQ(models, names);
  }
}

}  // namespace
