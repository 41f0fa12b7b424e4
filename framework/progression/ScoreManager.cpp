/*
 * Ties the scores to the course of the game: set-up loads and resets them, a reload resets them
 * again and the framework's save writes them. Lookups by id go through `_scoreDic`, which is
 * filled from the listed scores, so a main score kept out of `scores` is loaded and saved but not
 * found by id.
 */
#include "framework/progression/ScoreManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/ScoreData.h"

namespace Velkor::ScoreSystem {

void ScoreManager::Setup(Core::VelkorManager&) {
  Core::GameActionEvent::AddListener(this);
  _instance = this;
  _scoreDic.clear();
  for (std::size_t index = 0; index < scores.size(); ++index) {
    ScoreData* score = scores[index];
    const std::string place = "ScoreManager on " + Object().Name() + ": scores[" + std::to_string(index) + "]";
    if (score == nullptr) {
      World().Log().Error(place + " is empty; expected a score");
      continue;
    }
    if (!_scoreDic.try_emplace(score->ScoreID(), score).second) {
      World().Log().Error(place + " (" + score->Name() + ") repeats the scoreID \"" + score->ScoreID() +
                          "\"; expected unique ids (both share one store key, lookups find the first)");
    }
    score->Setup(World().Store());
  }
  // Otherwise its best score would be saved but never loaded.
  if (mainScore != nullptr && std::find(scores.begin(), scores.end(), mainScore) == scores.end()) {
    mainScore->Setup(World().Store());
  }
  // Unlike the set-up calls above, this raises `OnScoreModified`, which refreshes displays of
  // current values.
  ResetAllScores();
}

template <class Call>
void ScoreManager::ForEachScore(Call&& call) {
  // A main score that is also listed is visited twice: the second unforced save does nothing once
  // the first has written, but a second reset raises its event again.
  if (mainScore != nullptr) call(*mainScore);
  for (ScoreData* score : scores) {
    if (score != nullptr) call(*score);
  }
}

void ScoreManager::Save() {
  ForEachScore([](ScoreData& score) { score.Save(false); });
}

void ScoreManager::OnActionTriggered(Core::GameActionType gameActionType) {
  if (gameActionType == Core::GameActionType::ReloadGame) ResetAllScores();
}

bool ScoreManager::TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const {
  auto found = _scoreDic.find(scoreID);
  // An unknown id hands back null, overwriting whatever the caller passed in.
  scoreData = found != _scoreDic.end() ? found->second : nullptr;
  return scoreData != nullptr;
}

void ScoreManager::AddCustomScore(ScoreData& scoreData) {
  if (!_scoreDic.try_emplace(scoreData.ScoreID(), &scoreData).second) return;
  // Being listed is what lets later resets and saves reach it.
  scores.push_back(&scoreData);
  scoreData.Setup(World().Store());
}

void ScoreManager::ResetAllScores() {
  ForEachScore([](ScoreData& score) { score.ResetScore(); });
}

void ScoreManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("mainScore", mainScore);
  visitor("scores", scores);
}

}  // namespace Velkor::ScoreSystem
