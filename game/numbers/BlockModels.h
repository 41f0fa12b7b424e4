#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class MeshRenderer;
class SceneObject;
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::NumberSystem {

class NumberBody;

/// The game's block models: a digit drawn as the lit segments of a seven-segment figure, and a dollar sign,
/// each on two legs, with an animator (states "locomotion", "happy", "victory", "defeat"; trigger "Happy")
/// whose pose moves the blocks. The figures stand on the model's origin and read from behind, as the camera
/// behind a racing character sees them (a character that turns round at the goal is mirrored).
namespace BlockModels {

/// The states every block model's animator has, the first being where it starts.
const std::vector<std::string>& AnimatorStates();

/// A digit template of `digit` (0 to 9) under `parent`, its blocks as its skin.
NumberBody& BuildDigit(Engine::World& world, int digit, Engine::Transform* parent);

struct Dollar {
  Engine::Animator* animator = nullptr;
  std::vector<Engine::Ref<Engine::MeshRenderer>> skin;
};
/// A dollar sign model under `parent`.
Dollar BuildDollar(Engine::World& world, Engine::Transform* parent);

}  // namespace BlockModels

}  // namespace Ravlin::NumberSystem
