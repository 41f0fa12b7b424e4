#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
class FeedbackSequence;
class TextLabel;
}  // namespace Engine
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::EquationSystem {

/// A barrier with an equation on it: it opens for a character carrying `result` and knocks back any other.
/// After each counted contact it ignores every contact for 0.5 s of game time.
class EquationGate final : public Engine::Component {
public:
  /// Raised on each judged contact, with the character and whether its number opened the gate, before the
  /// character reacts.
  Engine::Event<NumberSystem::CharacterNumberController&, bool> OnDecision;

  int result = 5;
  /// The equation, punched on a refusal.
  Engine::Ref<Engine::TextLabel> text;
  /// The barrier, hidden while the gate is open.
  Engine::Ref<Engine::SceneObject> block;
  /// Played for the player's character only.
  Engine::Ref<Engine::FeedbackSequence> failFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> completeFeedbacks;

  void Fields(Engine::FieldVisitor& visitor) override;

  bool IsGateOpen() const { return _isGateOpen; }

  void Open(NumberSystem::CharacterNumberController& characterNumberController);
  void FailToOpen(NumberSystem::CharacterNumberController& characterNumberController);

protected:
  void OnContactBegin(Engine::Collider& other) override;

private:
  void LogRefusal(const NumberSystem::CharacterNumberController& character);

  bool _isGateOpen = false;
  double _lastTimeTriggered = -1000.0;
};

}  // namespace Ravlin::EquationSystem
