/*
 * Turns the designer's wallet list into an id lookup and an ordered list of accepted wallets, both
 * rebuilt on every Setup. Saving and both resets walk the ordered list, so they pass over an entry
 * that Setup turned down, while GetAllWallets still returns the raw list with its gaps and
 * repeats.
 */
#include "framework/progression/WalletsManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/Wallet.h"

namespace Velkor::WalletSystem {

void WalletsManager::Setup(Core::VelkorManager&) {
  _instance = this;
  _walletsDic.clear();
  _loaded.clear();
  for (std::size_t index = 0; index < allWallets.size(); ++index) {
    Wallet* wallet = allWallets[index];
    const std::string place = "allWallets[" + std::to_string(index) + "]";
    if (wallet == nullptr) {
      Report(place + " is empty; expected a wallet");
      continue;
    }
    // try_emplace leaves an existing entry alone: with ids "a", "b", "a" at indexes 0, 1, 2 the
    // third wallet is reported and skipped, and "a" still finds index 0. The same wallet listed
    // twice also stops here, so one pass does not set it up twice.
    if (!_walletsDic.try_emplace(wallet->WalletID(), wallet).second) {
      Report(place + " (" + wallet->Name() + ") repeats the walletID \"" + wallet->WalletID() +
             "\"; expected unique ids. It is neither loaded nor saved");
      continue;
    }
    _loaded.push_back(wallet);
    wallet->Setup(World().Store(), World().Log());
  }
  // Compares pointers, not ids, so a money wallet that merely shares its id with a loaded one is
  // still reported.
  if (money != nullptr && std::find(_loaded.begin(), _loaded.end(), money) == _loaded.end()) {
    Report("money (" + money->Name() +
           ") is not among the loaded wallets of allWallets; expected it listed there, "
           "so it is neither loaded nor saved");
  }
  Core::GameActionEvent::AddListener(this);
}

void WalletsManager::Report(const std::string& text) const {
  World().Log().Error("WalletsManager on " + Object().Name() + ": " + text);
}

void WalletsManager::Save() {
  for (Wallet* wallet : _loaded) wallet->Save();
}

void WalletsManager::OnActionTriggered(Core::GameActionType gameActionType) {
  if (gameActionType == Core::GameActionType::SceneLoaded) ResetCurrentValues();
}

bool WalletsManager::TryGetWallet(const std::string& walletID, Wallet*& wallet) const {
  auto found = _walletsDic.find(walletID);
  wallet = found != _walletsDic.end() ? found->second : nullptr;
  return wallet != nullptr;
}

void WalletsManager::ResetAllWallets() {
  for (Wallet* wallet : _loaded) wallet->ResetWallet();
}

void WalletsManager::ResetCurrentValues() {
  for (Wallet* wallet : _loaded) wallet->ResetCurrentValue();
}

void WalletsManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("money", money);
  visitor("allWallets", allWallets);
}

}  // namespace Velkor::WalletSystem
