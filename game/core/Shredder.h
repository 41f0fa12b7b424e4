#pragma once

#include "engine/core/Component.h"

namespace Ravlin::Core {

/// A kill volume: a character entering it dies at once.
class Shredder final : public Engine::Component {
protected:
  void OnContactBegin(Engine::Collider& other) override;
};

}  // namespace Ravlin::Core
