#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
class FeedbackSequence;
}
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::LevelSystem {

class BlockBurst;

/// The finish: the first character to reach it decides the match; each arriving character walks to a
/// finishing point (the next one for each arrival, the last one for every arrival beyond them), is lifted on
/// it and celebrates. Each character is handled once.
class Goal final : public Engine::Component {
public:
  /// Raised once for each character, as it arrives, before its arrival decides anything.
  Engine::Event<NumberSystem::CharacterNumberController&> OnArrival;

  /// Optional: thrown when the player's character is the first to arrive.
  Engine::Ref<BlockBurst> confetti;
  /// Played once, when the first character settles on its finishing point.
  Engine::Ref<Engine::FeedbackSequence> winFeedbacks;
  /// The finishing points, in the order of arrival.
  std::vector<Engine::Ref<Engine::SceneObject>> stages;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnContactBegin(Engine::Collider& other) override;

private:
  void Arrive(NumberSystem::CharacterNumberController& character, Engine::SceneObject& point);

  std::vector<Engine::Ref<NumberSystem::CharacterNumberController>> _arrived;
  bool _win = false;
  int _stagesIndex = 0;
};

}  // namespace Ravlin::LevelSystem
