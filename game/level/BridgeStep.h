#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/RoutineHandle.h"
#include "game/core/TeamType.h"

namespace Engine {
class MeshRenderer;
class TextLabel;
}  // namespace Engine
namespace Ravlin::NumberSystem {
class CharacterNumberController;
struct TeamData;
}  // namespace Ravlin::NumberSystem

namespace Ravlin::BridgeSystem {

class Bridge;

/// One priced step of a bridge. A character walking onto a step its team does not hold pays the price and
/// takes the step; one that cannot pay meets the barrier.
class BridgeStep final : public Engine::Component {
public:
  /// Raised with true each time the step is unlocked.
  Engine::Event<bool> OnUnlockEvent;

  Engine::Ref<Bridge> bridge;
  /// The plank, shown in the unlocking team's material; it sinks a little and springs back when paid for.
  Engine::Ref<Engine::MeshRenderer> body;
  /// Optional: a light cover of the plank in its own material, shown fading out when the step is paid for.
  Engine::Ref<Engine::MeshRenderer> flash;
  /// The barrier shown to a character that cannot pay; its first child, the drawn part, shakes at each refusal.
  Engine::Ref<Engine::SceneObject> block;
  /// The price label, hidden on unlock.
  Engine::Ref<Engine::TextLabel> text;

  void Fields(Engine::FieldVisitor& visitor) override;

  int Cost() const { return _cost; }
  bool IsLocked() const { return _isLocked; }
  Core::TeamType TeamType() const { return _teamType; }

  /// Sets the price and its label ("2$").
  void Setup(int cost);
  /// True when the character may stand on the step: its team holds it, or it pays the price and takes it.
  bool TryUnlock(NumberSystem::CharacterNumberController& controller);
  /// Lowers the barrier for 0.5 s of real time, restarting the wait when called again; unlocks nothing.
  void ForceUnlock();

protected:
  void OnCreate() override;
  void OnContactBegin(Engine::Collider& other) override;

private:
  void Unlock(const NumberSystem::TeamData& teamData);
  Engine::Routine LowerBlock();
  /// The plank's flash and dip on a payment.
  void PlayPaid();
  /// The barrier's drawn part swinging side to side.
  void ShakeBlock();

  Engine::Vector3 _textScale = Engine::Vector3::One();
  Engine::Vector3 _bodyPosition;
  Engine::Color _flashColor = Engine::Color::White();
  int _cost = 1;
  bool _isLocked = true;
  Core::TeamType _teamType = Core::TeamType::None;
};

}  // namespace Ravlin::BridgeSystem
