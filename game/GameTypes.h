#pragma once

namespace Engine {
class Registry;
}

namespace Ravlin {

/// Names the game's component types for scene and prefab files: the racing characters, the level world (stages,
/// tokens, bridges, gates, the goal, the world helpers, the rivals) and the menus; called by whoever builds a world
/// that plays the game.
void RegisterGameTypes(Engine::Registry& registry);

}  // namespace Ravlin
