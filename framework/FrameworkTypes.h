#pragma once

namespace Engine {
class Registry;
}

namespace Velkor {

/// The framework's types that designer files name (its assets and components); called
/// by whoever builds a world that runs the framework.
void RegisterFrameworkTypes(Engine::Registry& registry);

}  // namespace Velkor
