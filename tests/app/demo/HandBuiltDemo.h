#pragma once

namespace Engine {
class Scene;
class World;
}  // namespace Engine

namespace Testing {

/// The demo scene as C++ built it before it was read from content/scenes/Demo.json, object by object and field
/// by field, into the world's active scene: what the file must give.
void BuildDemoByHand(Engine::World& world);

}  // namespace Testing
