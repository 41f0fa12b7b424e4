/*
 * Creates a scene's root objects and finds them by name; the scene owns them and hands out plain
 * references and pointers.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

Scene::Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

// Defined here because deleting the roots needs the complete `SceneObject`, which the header only
// declares.
Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<SceneObject>(*_world, std::move(name));
  SceneObject& created = *object;
  created._scene = this;
  _roots.push_back(std::move(object));
  if (_loaded) _world->_lifecycle.OrderChanged();
  return created;
}

SceneObject* Scene::FindRoot(const std::string& name) const {
  for (const auto& root : _roots) {
    // A destroyed root may still be listed; skipping it lets a later live namesake be found.
    if (!root->IsDestroyed() && root->Name() == name) return root.get();
  }
  return nullptr;
}

}  // namespace Engine
