/*
 * Listens to two sources while enabled: the number controller's token event and the framework's
 * game actions. A token adds to the main score at once, while a won game pays the number held at
 * that moment into the money wallet. Each handler looks up its manager when called and stops
 * quietly when there is none; a manager that lacks its score or wallet is logged as an error.
 */
#include "game/player/PlayerEarnings.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::Player {

void PlayerEarnings::Fields(Engine::FieldVisitor& visitor) { visitor("number", number); }

void PlayerEarnings::OnCreate() {
  if (!number) number = Get<NumberSystem::CharacterNumberController>();
}

void PlayerEarnings::OnEnabled() {
  // OnDisabled undoes both registrations with the same arguments, so tokens taken while this is
  // disabled earn nothing.
  if (number) number->OnTokenCollected.Subscribe(this, &PlayerEarnings::OnTokenCollected);
  Velkor::Core::GameActionEvent::AddListener(this);
}

void PlayerEarnings::OnDisabled() {
  if (number) number->OnTokenCollected.Unsubscribe(this, &PlayerEarnings::OnTokenCollected);
  Velkor::Core::GameActionEvent::RemoveListener(this);
}

void PlayerEarnings::OnTokenCollected(int) {
  Velkor::ScoreSystem::ScoreManager* scores = Velkor::ScoreSystem::ScoreManager::Instance();
  if (scores == nullptr) return;
  if (Velkor::ScoreSystem::ScoreData* score = scores->MainScore()) {
    // One point whatever number the token bears, so a 5 and a 20 count alike.
    score->Add(1);
  } else {
    World().Log().Error("PlayerEarnings on " + Object().Name() +
                        ": the ScoreManager has no mainScore; the token is not counted");
  }
}

void PlayerEarnings::OnActionTriggered(Velkor::Core::GameActionType gameActionType) {
  if (gameActionType != Velkor::Core::GameActionType::WinGame || !number) return;
  Velkor::WalletSystem::WalletsManager* wallets = Velkor::WalletSystem::WalletsManager::Instance();
  if (wallets == nullptr) return;
  if (Velkor::WalletSystem::Wallet* money = wallets->GetMoneyWallet()) {
    money->Add(number->CurrentNumber());
  } else {
    World().Log().Error("PlayerEarnings on " + Object().Name() +
                        ": the WalletsManager has no money wallet; the win pays nothing");
  }
}

}  // namespace Ravlin::Player
