#pragma once

namespace Engine {
class Registry;
}

namespace App {

/// The demo's component types, so its scene file can name them.
void RegisterDemoTypes(Engine::Registry& registry);

}  // namespace App
