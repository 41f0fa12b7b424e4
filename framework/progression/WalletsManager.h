#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/IGameActionEventListener.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"

namespace Velkor::WalletSystem {

class Wallet;

/// The module that loads every wallet, finds them by identifier, saves them, and clears their current values
/// on every scene load.
class WalletsManager : public Engine::Component,
                       public Core::ISetup,
                       public Core::ISave,
                       public Core::IGameActionEventListener {
public:
  /// Designer-set: the game's main currency; it must also be listed in `allWallets` to be loaded and saved.
  Wallet* money = nullptr;
  /// Designer-set: every wallet of the game; a repeated `walletID` keeps the first.
  std::vector<Wallet*> allWallets;

  /// The manager set up last, or null.
  static WalletsManager* Instance() { return _instance.Get(); }

  void Setup(Core::VelkorManager& engine) override;
  /// Writes every changed wallet, in the order they were added.
  void Save() override;
  Engine::SceneObject& ModuleObject() override { return Object(); }
  /// `SceneLoaded` clears the current values.
  void OnActionTriggered(Core::GameActionType gameActionType) override;

  Wallet* GetMoneyWallet() const { return money; }
  const std::vector<Wallet*>& GetAllWallets() const { return allWallets; }
  bool TryGetWallet(const std::string& walletID, Wallet*& wallet) const;
  /// A full reset of every loaded wallet.
  void ResetAllWallets();
  void ResetCurrentValues();

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  void Report(const std::string& text) const;

  static inline Engine::WorldInstance<WalletsManager> _instance;
  std::unordered_map<std::string, Wallet*> _walletsDic;
  /// The loaded wallets in the order they were added.
  std::vector<Wallet*> _loaded;
};

}  // namespace Velkor::WalletSystem
