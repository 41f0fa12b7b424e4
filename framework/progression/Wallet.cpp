/*
 * Holds a stored balance and a running change beside it, both kept within the same limits. Add and
 * Remove share one path: refuse non-finite amounts, let SetMainValue limit, write and announce the
 * balance, let FollowMainValue move the running change by what was really applied, and let Finish
 * report the outcome, even of a refused operation. Setup has to bind the store first; until then
 * changes stay in memory.
 */
#include "framework/progression/Wallet.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/save/KeyValueStore.h"
#include "framework/progression/AmountText.h"

namespace Velkor::WalletSystem {

using Shared::ModifyOperation;

void Wallet::Setup(Engine::KeyValueStore& store, Engine::Log& log) {
  _store = &store;
  _log = &log;
  double stored = store.Load(StoreKey(), startAmount);
  if (!std::isfinite(stored)) {
    // Such a balance would pass both limits and spread through every sum.
    log.Error("Wallet " + Name() + ": the balance stored under \"" + StoreKey() + "\" is " +
              Shared::AmountText(stored) + "; expected a finite number, so the wallet starts from its start amount " +
              Shared::AmountText(startAmount));
    stored = startAmount;
  }
  // Directly, without events; a balance cut by a new limit is written back only after a later change.
  _mainValue = Limit(stored);
  _currentValue = 0.0;
}

void Wallet::Save() {
  // The write inside SetMainValue does not clear the flag, so Save writes again after a change and
  // thereby repeats a write the store had refused.
  if (_hasChanged && Write()) _hasChanged = false;
}

bool Wallet::Write() { return _store != nullptr && _store->Save(StoreKey(), _mainValue); }

double Wallet::Limit(double value) const {
  // The upper limit goes first so that the lower one has the last word: with a maximum of 5 and a
  // minimum of 10, 7 becomes 5 and then 10.
  if (hasMaxAmount && value > maxAmount) value = maxAmount;
  if (hasMinAmount && value < minAmount) value = minAmount;
  return value;
}

bool Wallet::SetMainValue(double value) {
  value = Limit(value);
  // Compared after limiting: a balance of 10 at its maximum of 10 plus 3 is cut back to 10, so
  // nothing is written or raised.
  if (value == _mainValue) return false;
  _mainValue = value;
  // Written before the event, so listeners run after the store was given the new balance.
  Write();
  OnMainValueChanged.Raise(value);
  return true;
}

void Wallet::SetCurrentValue(double value) {
  value = Limit(value);
  if (value == _currentValue) return;
  _currentValue = value;
  OnCurrentValueChanged.Raise(value);
}

void Wallet::FollowMainValue(double old) {
  // Uses the applied change, not the requested one: a balance of 8 with a maximum of 10 plus 5
  // becomes 10, and the running change grows by 2.
  SetCurrentValue(_currentValue + (_mainValue - old));
  _hasChanged = true;
}

bool Wallet::RefuseNonFinite(double amount, const char* operation) const {
  if (std::isfinite(amount)) return false;
  if (_log != nullptr) {
    _log->Error("Wallet " + Name() + ": " + operation + "(" + Shared::AmountText(amount) +
                ") refused; expected a finite amount");
  }
  return true;
}

Wallet::WalletModifyResult Wallet::Finish(ModifyOperation operation, double old) {
  const WalletModifyResult result{operation, old, _currentValue, _mainValue, _mainValue - old, _mainValue != old};
  OnWalletModified.Raise(result);
  return result;
}

Wallet::WalletModifyResult Wallet::Add(double amount) {
  const double old = _mainValue;
  if (!RefuseNonFinite(amount, "Add") && SetMainValue(old + amount)) FollowMainValue(old);
  return Finish(ModifyOperation::Add, old);
}

Wallet::WalletModifyResult Wallet::Remove(double amount, bool force) {
  const double old = _mainValue;
  // The finite check comes first because force would let a NaN through. With a balance of 4 and a
  // minimum of 0, removing 10 by force leaves 0 and reports -4; without force nothing changes.
  if (!RefuseNonFinite(amount, "Remove") && (amount <= old || force) && SetMainValue(old - amount)) {
    FollowMainValue(old);
  }
  return Finish(ModifyOperation::Remove, old);
}

Wallet::WalletModifyResult Wallet::ResetWallet() {
  const double old = _mainValue;
  // Written even when the balance already was the start amount: a reset is meant to reach the store.
  if (!SetMainValue(startAmount)) Write();
  SetCurrentValue(0.0);
  WalletModifyResult result = Finish(ModifyOperation::Reset, old);
  _hasChanged = true;
  return result;
}

Wallet::WalletModifyResult Wallet::ResetCurrentValue() {
  const double old = _mainValue;
  // The balance is untouched, so the result reports a change of 0 and Successful false even though
  // the running change was cleared.
  SetCurrentValue(0.0);
  return Finish(ModifyOperation::Reset, old);
}

void Wallet::Fields(Engine::FieldVisitor& visitor) {
  visitor("walletName", walletName);
  visitor("walletID", walletID);
  visitor("walletDescription", walletDescription);
  visitor("walletSprite", walletSprite);
  visitor("startAmount", startAmount);
  visitor("hasMaxAmount", hasMaxAmount);
  visitor("maxAmount", maxAmount);
  visitor("hasMinAmount", hasMinAmount);
  visitor("minAmount", minAmount);
}

}  // namespace Velkor::WalletSystem
