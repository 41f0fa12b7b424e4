#pragma once

namespace Engine {

class Registry;

/// The engine's own types that designer files name (its assets and components); the world registers them itself.
void RegisterEngineTypes(Registry& registry);

}  // namespace Engine
