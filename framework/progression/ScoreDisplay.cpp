/*
 * Puts one score's number into a text, subscribing while enabled to the single event that matches
 * its type. The value is also shown at once on enabling, since changes made while disabled were
 * not heard.
 */
#include "framework/progression/ScoreDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "framework/core/EnumText.h"

namespace Velkor::ScoreSystem {

void ScoreDisplay::OnFirstFrame() {
  if (scoreImage && scoreData != nullptr) scoreImage->sprite = scoreData->ScoreSprite();
}

void ScoreDisplay::OnEnabled() {
  BaseDisplay::OnEnabled();
  if (scoreData == nullptr) {
    World().Log().Error("ScoreDisplay on " + Object().Name() +
                        ": scoreData is not assigned; expected the score to show");
    return;
  }
  if (scoreType == ScoreType::BestScore) {
    scoreData->OnBestScoreChanged.Subscribe(this, &ScoreDisplay::OnBestScoreChanged);
    Show(scoreData->BestScore());
  } else {
    // This event also comes for resets that change nothing. `ScoreData::Setup` does not raise it,
    // so a display enabled earlier catches up when the manager resets all scores.
    scoreData->OnScoreModified.Subscribe(this, &ScoreDisplay::OnScoreModified);
    Show(scoreData->CurrentScore());
  }
}

void ScoreDisplay::OnDisabled() {
  BaseDisplay::OnDisabled();
  if (scoreData == nullptr) return;
  // Both are dropped without asking `scoreType`, so changing it while enabled leaves no
  // subscription behind.
  scoreData->OnBestScoreChanged.Unsubscribe(this, &ScoreDisplay::OnBestScoreChanged);
  scoreData->OnScoreModified.Unsubscribe(this, &ScoreDisplay::OnScoreModified);
}

void ScoreDisplay::OnBestScoreChanged(std::int32_t bestScore) { Show(bestScore); }

void ScoreDisplay::OnScoreModified(ScoreData::ScoreModifyData data) { Show(data.CurrentScore); }

void ScoreDisplay::Show(std::int32_t value) { UpdateText(std::to_string(value)); }

std::string ScoreDisplay::GetRenameName() const {
  // A name is still produced without a score, with its middle part empty.
  return "ScoreDisplay => " + (scoreData != nullptr ? scoreData->scoreName : std::string()) + " - " +
         Core::EnumText(scoreType);
}

void ScoreDisplay::Fields(Engine::FieldVisitor& visitor) {
  BaseDisplay::Fields(visitor);
  visitor("scoreData", scoreData);
  visitor("scoreImage", scoreImage);
  visitor("scoreType", scoreType);
}

}  // namespace Velkor::ScoreSystem
