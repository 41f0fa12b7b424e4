#pragma once

namespace Engine {
class Registry;
}

namespace Lumora {

/// The animation helpers' component types, so scene files can name them; called by whoever builds a world that
/// plays them.
void RegisterAnimationTypes(Engine::Registry& registry);

}  // namespace Lumora
