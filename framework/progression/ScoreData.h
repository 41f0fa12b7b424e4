#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/events/Event.h"
#include "framework/progression/ModifyOperation.h"

namespace Engine {
class KeyValueStore;
}

namespace Velkor::ScoreSystem {

/// A named integer score: a current value for the running game and a best value kept between runs under
/// "BestScoreKey" + `scoreID`. Once a score manager has set it up, every change of the best score is written
/// at once. Sums saturate at the limits of a 32-bit integer.
class ScoreData : public Engine::Asset {
public:
  /// What one add, remove, set or reset did.
  struct ScoreModifyData {
    /// The current score after the change.
    std::int32_t CurrentScore = 0;
    /// The best score before this operation's own best-score update.
    std::int32_t BestScore = 0;
    /// The amount passed; 0 for set and reset.
    std::int32_t ModifiedAmount = 0;
    Shared::ModifyOperation Operation = Shared::ModifyOperation::Add;

    friend bool operator==(const ScoreModifyData&, const ScoreModifyData&) = default;
  };

  /// Designer-set.
  std::string scoreID = "ScoreID";
  std::string scoreName = "Score Name";
  /// The icon's sprite name, optional.
  std::string scoreSprite;
  /// The value the current score is reset to, and the best score when nothing is stored.
  std::int32_t startAmount = 0;
  /// When false, adding, removing and setting keep the current score at 0 or above.
  bool allowBelow0 = false;

  /// Raised with the new current score whenever it takes a different value.
  Engine::Event<std::int32_t> OnScoreChanged;
  /// Raised by every add, remove, set and current-score reset, changed or not.
  Engine::Event<ScoreModifyData> OnScoreModified;
  /// Raised with the new best score whenever it takes a different value.
  Engine::Event<std::int32_t> OnBestScoreChanged;

  const std::string& ScoreID() const { return scoreID; }
  const std::string& ScoreName() const { return scoreName; }
  const std::string& ScoreSprite() const { return scoreSprite; }
  std::int32_t CurrentScore() const { return _currentScore; }
  std::int32_t BestScore() const { return _bestScore; }
  /// True when the last add, remove or set raised the best score.
  bool HasBestScore() const { return _hasBestScore; }
  std::string StoreKey() const { return "BestScoreKey" + scoreID; }

  /// Loads the best score from `store` (the start amount when absent), starts the current score at the start
  /// amount, raising the change events, and writes nothing. From then on the score writes to `store`.
  void Setup(Engine::KeyValueStore& store);
  /// Writes the best score when `force` is set or it changed since the last successful write.
  void Save(bool force = false);

  void Add(std::int32_t amount = 1);
  void Remove(std::int32_t amount = 1);
  void SetScore(std::int32_t newScore);
  /// The current score back to the start amount; the best score stays.
  void ResetScore();
  void ResetBestScore();
  void ResetCompletely();

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  /// Adds or removes `amount`, keeping the current score at 0 or above unless `allowBelow0`.
  void Change(std::int32_t amount, Shared::ModifyOperation operation);
  void SetCurrentScore(std::int32_t value);
  /// True when the best score changed.
  bool SetBestScore(std::int32_t value);
  /// Lifts the best score to the current one when that is higher; marks the score changed.
  void UpdateBestScore();
  void WriteBestScore();
  void RaiseModified(std::int32_t amount, Shared::ModifyOperation operation);

  std::int32_t _currentScore = 0;
  std::int32_t _bestScore = 0;
  bool _hasBestScore = false;
  bool _hasChanged = false;
  /// Bound by `Setup`: a score no manager loaded never writes.
  Engine::KeyValueStore* _store = nullptr;
  /// `StoreKey()` as it was at `Setup`, kept so the write on every change builds no text.
  std::string _storeKey;
};

}  // namespace Velkor::ScoreSystem
