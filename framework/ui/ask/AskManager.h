#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/ISetup.h"
#include "framework/ui/ask/Question.h"

namespace Engine {
class FeedbackSequence;
}

namespace Velkor::AskSystem {

class AskPopup;

/// Puts questions to the player through its one popup, freezing game time until the answer by default. An
/// unforced question is dropped while another waits for its answer.
class AskManager : public Engine::Component, public Core::ISetup {
public:
  static AskManager* Instance() { return _instance.Get(); }

  /// Designer-set, required.
  Engine::Ref<AskPopup> askPopup;
  /// Designer-set, optional: played at every accepted question.
  Engine::Ref<Engine::FeedbackSequence> askFeedbacks;

  /// True from an accepted question until it is answered.
  bool IsAsking() const { return _isAsking; }

  /// A question without answers could never be left, so it is refused with an error line.
  void Ask(const Question& question, bool freezeTime = true, bool force = false);

  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  void SetTimeScale(float timeScale);

  static inline Engine::WorldInstance<AskManager> _instance;
  bool _isAsking = false;
  std::optional<Question> _currentQuestion;
  /// The time scale that held when the first of the pending questions was accepted, given back on the answer.
  float _timeScaleBeforeQuestion = 1.0f;
};

}  // namespace Velkor::AskSystem
