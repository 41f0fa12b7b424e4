#pragma once

#include <string>

namespace Engine {
class Scene;
}

/// What the game scene needs to play a match, checked once it has loaded: a scene file that loads without one of
/// them (a damaged file, a missing prefab) would give a match that never starts and nobody saying why.
namespace App::ScenePieces {

/// Empty when every piece is there; else each missing one named, "a GameManager, the LevelLoader's joystick".
std::string Missing(const Engine::Scene& scene);

}  // namespace App::ScenePieces
