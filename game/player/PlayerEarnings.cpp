/*
 * Listens to two sources while enabled: the number controller's token event, which feeds the main
 * score, and the game's actions, which frame the win's pay. `StartGame` stores the level, and
 * `WinGame` later combines it with the number and stars held at that moment. `OnCreate` settles
 * `number` before the subscriptions need it; without one, neither tokens nor a win earn anything.
 */
#include "game/player/PlayerEarnings.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::Player {

void PlayerEarnings::Fields(Engine::FieldVisitor& visitor) {
  visitor("number", number);
  visitor("reward", reward);
}

void PlayerEarnings::OnCreate() {
  if (!number) number = Get<NumberSystem::CharacterNumberController>();
}

void PlayerEarnings::OnEnabled() {
  if (number) number->OnTokenCollected.Subscribe(this, &PlayerEarnings::OnTokenCollected);
  Velkor::Core::GameActionEvent::AddListener(this);
}

void PlayerEarnings::OnDisabled() {
  if (number) number->OnTokenCollected.Unsubscribe(this, &PlayerEarnings::OnTokenCollected);
  Velkor::Core::GameActionEvent::RemoveListener(this);
}

// The token's amount is ignored: a token of 5 adds one point, just as a token of 2 does.
void PlayerEarnings::OnTokenCollected(int) {
  Velkor::ScoreSystem::ScoreManager* scores = Velkor::ScoreSystem::ScoreManager::Instance();
  if (scores == nullptr) return;
  if (Velkor::ScoreSystem::ScoreData* score = scores->MainScore()) {
    score->Add(1);
  } else {
    World().Log().Error("PlayerEarnings on " + Object().Name() +
                        ": the ScoreManager has no mainScore; the token is not counted");
  }
}

void PlayerEarnings::OnActionTriggered(Velkor::Core::GameActionType gameActionType) {
  using Velkor::Core::GameActionType;
  // `_paid` makes the pay happen once: a repeated `WinGame` finds it filled and adds no money.
  if (gameActionType == GameActionType::StartGame) {
    if (const auto* levels = Velkor::LevelsSystem::LevelsManager::Instance()) {
      _level = levels->CurrentContinuesLevelIndex();
    }
  } else if (gameActionType == GameActionType::WinGame && number && !_paid) {
    PayTheWin();
  }
}

// The early returns leave `_paid` empty, so a win without a wallet is not recorded as paid and a
// later `WinGame` tries again.
void PlayerEarnings::PayTheWin() {
  Velkor::WalletSystem::WalletsManager* wallets = Velkor::WalletSystem::WalletsManager::Instance();
  if (wallets == nullptr) return;
  Velkor::WalletSystem::Wallet* money = wallets->GetMoneyWallet();
  if (money == nullptr) {
    World().Log().Error("PlayerEarnings on " + Object().Name() +
                        ": the WalletsManager has no money wallet; the win pays nothing");
    return;
  }
  if (reward == nullptr) reward = World().Assets().Load<Velkor::LevelsSystem::WinReward>(RewardAssetName);
  if (reward == nullptr) {
    World().Log().Error("PlayerEarnings on " + Object().Name() + ": no " + RewardAssetName +
                        " asset; the win pays by the built-in reward");
  }
  // Default-constructed, so a missing asset still leaves a reward to pay by.
  const Velkor::LevelsSystem::WinReward builtIn;
  const auto* levels = Velkor::LevelsSystem::LevelsManager::Instance();
  // Without a levels manager the stars count as 0, and `_level` keeps its initial 1 if there was
  // none at the start either.
  _paid = (reward != nullptr ? *reward : builtIn)
              .For(_level, number->CurrentNumber(), levels != nullptr ? levels->CurrentStars() : 0);
  // The one place a win's money is written.
  money->Add(_paid->Total());
}

}  // namespace Ravlin::Player
