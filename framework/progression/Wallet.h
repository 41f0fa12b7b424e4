#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/events/Event.h"
#include "framework/progression/ModifyOperation.h"

namespace Engine {
class KeyValueStore;
class Log;
}  // namespace Engine

namespace Velkor::WalletSystem {

/// A designer-authored currency with two amounts: the main value, the balance kept between runs under
/// "WalletKEY_" + `walletID`, and the current value, the change of the balance since the last scene load.
/// Once a wallets manager has set it up, every real change of the balance is written at once, so a crash
/// right after a purchase or a reward loses nothing.
class Wallet : public Engine::Asset {
public:
  /// What one modifying operation did, fields in this order.
  struct WalletModifyResult {
    Shared::ModifyOperation Operation = Shared::ModifyOperation::Add;
    /// The main value before the operation.
    double OldAmount = 0.0;
    /// The current value after the operation.
    double CurrentAmount = 0.0;
    /// The main value after the operation.
    double MainAmount = 0.0;
    /// The signed change of the main value (negative for a removal).
    double ModifiedAmount = 0.0;
    /// True when the main value changed.
    bool Successful = false;

    friend bool operator==(const WalletModifyResult&, const WalletModifyResult&) = default;
  };

  /// Designer-set.
  std::string walletName = "WalletName";
  std::string walletID = "Wallet ID";
  std::string walletDescription = "Wallet Description";
  /// The icon's sprite name, optional.
  std::string walletSprite;
  /// The main value when nothing is stored, and the value of a full reset.
  double startAmount = 10.0;
  /// Limits of both values; the lower one wins when they conflict.
  bool hasMaxAmount = false;
  double maxAmount = 10.0;
  bool hasMinAmount = true;
  double minAmount = 0.0;

  /// Raised with the new value on every real change of it. Per operation: main, current, then modified.
  Engine::Event<double> OnMainValueChanged;
  Engine::Event<double> OnCurrentValueChanged;
  /// Raised once at the end of every modifying operation, changed or not.
  Engine::Event<WalletModifyResult> OnWalletModified;

  const std::string& WalletName() const { return walletName; }
  const std::string& WalletID() const { return walletID; }
  const std::string& WalletDescription() const { return walletDescription; }
  const std::string& WalletSprite() const { return walletSprite; }
  double StartAmount() const { return startAmount; }
  bool HasMaxAmount() const { return hasMaxAmount; }
  double MaxAmount() const { return maxAmount; }

  double MainValue() const { return _mainValue; }
  double CurrentValue() const { return _currentValue; }
  /// True when the main value changed since `Save` last wrote it.
  bool HasChanged() const { return _hasChanged; }

  /// Loads the main value from `store` (the start amount when absent; limits apply, nothing is written) and
  /// sets the current value to 0, raising nothing. From then on the wallet writes to `store`.
  void Setup(Engine::KeyValueStore& store, Engine::Log& log);
  /// Writes the main value when it changed since the last successful write; the flag stays set when the
  /// store refuses the write.
  void Save();
  std::string StoreKey() const { return "WalletKEY_" + walletID; }

  /// True when `amount` is at most the main value.
  bool HasAmount(double amount) const { return amount <= _mainValue; }
  /// Adds what the limits allow. A non-finite amount changes nothing (an error line).
  WalletModifyResult Add(double amount = 1.0);
  /// Takes `amount` when the balance holds it, or with `force` what the limits allow.
  WalletModifyResult Remove(double amount = 1.0, bool force = true);
  /// Main value back to the start amount and current value to 0; always marked changed and written.
  WalletModifyResult ResetWallet();
  /// Current value back to 0 (or the lower limit); the main value stays.
  WalletModifyResult ResetCurrentValue();

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  double Limit(double value) const;
  /// Sets through the limits; true when the value changed (then written and raised).
  bool SetMainValue(double value);
  void SetCurrentValue(double value);
  /// Moves the current value by the change of the main value since `old`; marks the wallet changed.
  void FollowMainValue(double old);
  bool Write();
  bool RefuseNonFinite(double amount, const char* operation) const;
  WalletModifyResult Finish(Shared::ModifyOperation operation, double old);

  double _mainValue = 0.0;
  double _currentValue = 0.0;
  bool _hasChanged = false;
  /// Bound by `Setup`: a wallet no manager loaded never writes.
  Engine::KeyValueStore* _store = nullptr;
  Engine::Log* _log = nullptr;
};

}  // namespace Velkor::WalletSystem
