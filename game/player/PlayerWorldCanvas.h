#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class ScreenGroup;
class TextLabel;
}  // namespace Engine

namespace Ravlin::Player {

class PlayerNumber;

/// The label above the player: its number followed by "$", turned to read like the camera sees.
class PlayerWorldCanvas final : public Engine::Component {
public:
  /// When empty, the `PlayerNumber` on this object or its parents is taken on creation.
  Engine::Ref<PlayerNumber> playerNumber;
  /// Its opacity fades the label in and out.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;
  Engine::Ref<Engine::TextLabel> numberText;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// Fades the label in or out over 0.25 s; nothing when it is already so.
  void SetActive(bool value);

protected:
  void OnCreate() override;
  /// Follows the number from every enabling on, showing it at once.
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

private:
  void ShowNumber(int number);

  Engine::Ref<Engine::Camera> _camera;
  bool _isActive = true;
};

}  // namespace Ravlin::Player
