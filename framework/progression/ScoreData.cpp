/*
 * An add, remove or set runs through the same steps: the new value is limited and stored, the
 * modification is announced, then the best score is compared and, if beaten, written.
 * `_hasChanged` is set even when the best score stayed, so a later `Save` may repeat a write
 * already made.
 */
#include "framework/progression/ScoreData.h"

#include <algorithm>
#include <limits>

#include "engine/save/KeyValueStore.h"

namespace Velkor::ScoreSystem {

namespace {
/// Sums of 32-bit scores stop at the type's limits instead of wrapping round.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

using Shared::ModifyOperation;

void ScoreData::Setup(Engine::KeyValueStore& store) {
  _store = &store;
  _storeKey = StoreKey();
  // The setter only raises the event and leaves writing to its callers, so loading does not write
  // back.
  SetBestScore(store.Load(_storeKey, startAmount));
  SetCurrentScore(startAmount);
  _hasChanged = false;
}

void ScoreData::Save(bool force) {
  if (!force && !_hasChanged) return;
  // A failed write keeps the flag, so the next unforced save tries again.
  if (_store != nullptr && _store->Save(_storeKey, _bestScore)) _hasChanged = false;
}

void ScoreData::WriteBestScore() {
  if (_store != nullptr) _store->Save(_storeKey, _bestScore);
}

void ScoreData::SetCurrentScore(std::int32_t value) {
  if (value == _currentScore) return;
  _currentScore = value;
  OnScoreChanged.Raise(value);
}

bool ScoreData::SetBestScore(std::int32_t value) {
  if (value == _bestScore) return false;
  _bestScore = value;
  OnBestScoreChanged.Raise(value);
  return true;
}

void ScoreData::RaiseModified(std::int32_t amount, ModifyOperation operation) {
  OnScoreModified.Raise({_currentScore, _bestScore, amount, operation});
}

void ScoreData::UpdateBestScore() {
  _hasBestScore = _bestScore < _currentScore;
  if (_hasBestScore && SetBestScore(_currentScore)) WriteBestScore();
  _hasChanged = true;
}

void ScoreData::Change(std::int32_t amount, ModifyOperation operation) {
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const std::int64_t signedAmount = operation == ModifyOperation::Remove ? -std::int64_t{amount} : amount;
  std::int32_t changed = Saturated(_currentScore + signedAmount);
  // A score of 3 minus 5 gives -2 and is held at 0, while the event below still reports an amount
  // of 5.
  if (!allowBelow0) changed = std::max(changed, 0);
  SetCurrentScore(changed);
  // Raised before the best score moves: at 8 with a best of 10, adding 5 reports 13 and 10, and
  // only then does the best become 13.
  RaiseModified(amount, operation);
  UpdateBestScore();
}

void ScoreData::Add(std::int32_t amount) { Change(amount, ModifyOperation::Add); }

void ScoreData::Remove(std::int32_t amount) { Change(amount, ModifyOperation::Remove); }

void ScoreData::SetScore(std::int32_t newScore) {
  SetCurrentScore(allowBelow0 ? newScore : std::max(newScore, 0));
  RaiseModified(0, ModifyOperation::Reset);
  UpdateBestScore();
}

void ScoreData::ResetScore() {
  SetCurrentScore(startAmount);
  RaiseModified(0, ModifyOperation::Reset);
  _hasChanged = true;
}

void ScoreData::ResetBestScore() {
  _hasBestScore = false;
  if (SetBestScore(startAmount)) WriteBestScore();
  _hasChanged = true;
}

void ScoreData::ResetCompletely() {
  // The best score goes first so that the reset event already carries the new one.
  ResetBestScore();
  ResetScore();
}

void ScoreData::Fields(Engine::FieldVisitor& visitor) {
  visitor("scoreID", scoreID);
  visitor("scoreName", scoreName);
  visitor("scoreSprite", scoreSprite);
  visitor("startAmount", startAmount);
  visitor("allowBelow0", allowBelow0);
}

}  // namespace Velkor::ScoreSystem
