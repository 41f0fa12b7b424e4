#pragma once

namespace Engine {
class Registry;
}

namespace Ravlin::UI {

/// The game's menu types, so scene files can name them; called by whoever builds a world that shows them.
void RegisterUiTypes(Engine::Registry& registry);

}  // namespace Ravlin::UI
