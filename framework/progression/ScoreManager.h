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

namespace Velkor::ScoreSystem {

class ScoreData;

/// The module that loads the best scores, resets the current ones at set-up and on every `ReloadGame`, and
/// saves the changed best scores when the framework saves.
class ScoreManager : public Engine::Component,
                     public Core::ISetup,
                     public Core::ISave,
                     public Core::IGameActionEventListener {
public:
  /// Designer-set: the game's main score; set up with the others even when `scores` does not list it.
  ScoreData* mainScore = nullptr;
  /// Designer-set: every score of the game; a repeated `scoreID` is loaded but not found by lookups.
  std::vector<ScoreData*> scores;

  /// The manager set up last, or null.
  static ScoreManager* Instance() { return _instance.Get(); }

  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }
  /// Writes the best score of every score changed since its last save, the main score first.
  void Save() override;
  /// `ReloadGame` resets every current score.
  void OnActionTriggered(Core::GameActionType gameActionType) override;

  ScoreData* MainScore() const { return mainScore; }
  const std::vector<ScoreData*>& GetAllScores() const { return scores; }
  bool TryGetScoreData(const std::string& scoreID, ScoreData*& scoreData) const;
  /// Lists and sets up a score whose id is not known yet; a known id does nothing.
  void AddCustomScore(ScoreData& scoreData);
  void ResetAllScores();

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  /// The main score, then every listed one; empty entries skipped.
  template <class Call>
  void ForEachScore(Call&& call);

  static inline Engine::WorldInstance<ScoreManager> _instance;
  std::unordered_map<std::string, ScoreData*> _scoreDic;
};

}  // namespace Velkor::ScoreSystem
