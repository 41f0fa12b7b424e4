#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TextLabel;
}

namespace Ravlin::NumberSystem {

class CharacterNumberController;

/// The number a character carries, written large above its head (a world label, which always faces the camera) in
/// its team's colour with a dark outline, so it reads from any side and over a bridge of its own colour. A change
/// punches it (bigger and back), flashing green when the number went up and red when it went down. Once the match is
/// decided it hides, leaving the picture to the winner and the end menu's texts.
class NumberLabel final : public Engine::Component {
public:
  /// When empty, the number controller on the object or its parents is taken on creation.
  Engine::Ref<CharacterNumberController> number;
  /// The world label written; when empty, the one on the own object.
  Engine::Ref<Engine::TextLabel> text;
  Engine::Color upColor = {0.25f, 1.0f, 0.35f, 1.0f};
  Engine::Color downColor = {1.0f, 0.2f, 0.15f, 1.0f};
  /// How much bigger the punch makes it, and for how long.
  float punch = 0.45f;
  float punchSeconds = 0.35f;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void ShowNumber(int value);
  /// The team's colour, once the team registry knows it; white before.
  Engine::Color TeamColor() const;

  Engine::Vector3 _restScale = Engine::Vector3::One();
  int _shown = 0;
};

}  // namespace Ravlin::NumberSystem
