#pragma once

namespace Engine {

class Registry;

/// The engine's own types that designer files name (the audio clip asset); the world registers them itself.
void RegisterEngineTypes(Registry& registry);

}  // namespace Engine
