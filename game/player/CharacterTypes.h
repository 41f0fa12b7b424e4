#pragma once

namespace Engine {
class Registry;
}

namespace Ravlin::Player {

/// The racing characters' types (motor, health, match manager, number controller, digit bodies, teams, player
/// control), so scene files can name them; called by whoever builds a world that races.
void RegisterCharacterTypes(Engine::Registry& registry);

}  // namespace Ravlin::Player
