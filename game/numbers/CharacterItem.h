#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Ravlin::NumberSystem {

/// A wearable item model under the dollar sign, named after the pickup that gives it; it pops in when worn.
class CharacterItem final : public Engine::Component {
public:
  bool IsActive() const { return _isActive; }
  /// Pops the item in from 0 (true) or shrinks it away and hides it (false) over 0.25 s, whatever it showed.
  void SetActive(bool value);

protected:
  void OnCreate() override;

private:
  Engine::Vector3 _mainScale = Engine::Vector3::One();
  bool _isActive = false;
};

}  // namespace Ravlin::NumberSystem
