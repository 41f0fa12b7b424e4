#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ravlin::BridgeSystem {

/// The gate at the end of a bridge: two wings that shrink and slide apart when it opens.
class BridgeGate final : public Engine::Component {
public:
  Engine::Ref<Engine::SceneObject> object1;
  Engine::Ref<Engine::SceneObject> object2;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// Over 0.25 s both wings shrink to nothing and slide to local x = 1 and x = -1.
  void Open();
};

}  // namespace Ravlin::BridgeSystem
