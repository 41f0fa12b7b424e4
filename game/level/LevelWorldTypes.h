#pragma once

namespace Engine {
class Registry;
}

namespace Ravlin {

/// Names the level world's component types (stages, tokens, bridges, gates, the goal, the world helpers and
/// the rivals) for scene and prefab files.
void RegisterLevelWorldTypes(Engine::Registry& registry);

}  // namespace Ravlin
