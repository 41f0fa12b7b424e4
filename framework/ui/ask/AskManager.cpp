/*
 * Hands a question to the popup together with a callback that ends it. The asking flag is raised
 * on acceptance and lowered by that callback, which also restores the time scale if this question
 * froze it.
 */
#include "framework/ui/ask/AskManager.h"

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/world/World.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/ui/ask/AskPopup.h"

namespace Velkor::AskSystem {

void AskManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("askPopup", askPopup);
  visitor("askFeedbacks", askFeedbacks);
}

void AskManager::Setup(Core::VelkorManager&) {
  _instance = this;
  // A question asked before setup keeps its popup visible.
  if (!_currentQuestion && askPopup) askPopup->Object().SetActive(false);
}

void AskManager::Ask(const Question& question, bool freezeTime, bool force) {
  if (!force && _isAsking) return;
  if (!askPopup || question.QuestionAnswers().empty()) {
    World().Log().Error("AskManager on " + Object().Name() + ": the question \"" + question.Text() + "\" " +
                        (askPopup ? "has no answers" : "has no askPopup to show it") +
                        "; expected at least one answer and an assigned popup. It is not asked.");
    return;
  }
  // Only the first pending question records the scale. If a forced one arrives while time is
  // frozen at 0, recording again would save 0 and the answer would leave the game stopped.
  if (!_isAsking) _timeScaleBeforeQuestion = World().Time().TimeScale();
  _isAsking = true;
  if (freezeTime) SetTimeScale(0.0f);
  _currentQuestion = question;
  askPopup->Ask(question, [this, freezeTime](const QuestionAnswer&) {
    _isAsking = false;
    if (freezeTime) SetTimeScale(_timeScaleBeforeQuestion);
  });
  if (askFeedbacks) askFeedbacks->Play();
}

void AskManager::SetTimeScale(float timeScale) {
  if (Core::VelkorTimeManager* time = Core::VelkorTimeManager::Instance()) {
    time->SetTimeScale(timeScale);
  } else {
    World().Time().SetTimeScale(timeScale);
  }
}

}  // namespace Velkor::AskSystem
