/*
 * Keeps an object's own state and hands changes that affect running, such as activation or a new
 * component, to the world's lifecycle.
 */
#include "engine/core/SceneObject.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/world/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
  // Children and components go first, while this object is still whole.
  _children.clear();
  // Clearing by hand fixes the order, children before components, however the members are
  // declared.
  _components.clear();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active || IsDestroyed()) return;
  _activeSelf = active;
  _world->_lifecycle.Refresh(*this);
}

void SceneObject::SetLayer(int layer) {
  // Layer 31 is accepted; 32 or -1 logs an error and the old layer stays.
  if (!IsLayer(layer)) {
    _world->Log().Error(LayerRangeError("SceneObject.SetLayer on " + _name, std::to_string(layer)));
    return;
  }
  _layer = layer;
}

bool SceneObject::IsRunning() const {
  return !IsDying() && _activeInHierarchy && _scene != nullptr && _scene->IsLoaded();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  // Taken before the move empties `component`; it stays valid when the vector grows, since only
  // the owning pointers move.
  Component& attached = *component;
  attached._object = this;
  _components.push_back(std::move(component));
  _world->_lifecycle.Attached(attached);
  return attached;
}

Guard& SceneObject::MessageGuard() const { return _world->Guard(); }

}  // namespace Engine
