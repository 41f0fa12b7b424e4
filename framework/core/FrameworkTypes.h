#pragma once

namespace Engine {
class Registry;
}

namespace Velkor {

/// The framework's types that designer files name (settings, save data, sounds, the framework design); called
/// by whoever builds a world that runs the framework.
void RegisterFrameworkTypes(Engine::Registry& registry);

}  // namespace Velkor
