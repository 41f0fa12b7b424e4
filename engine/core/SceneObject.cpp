#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
  // Children and components go first, while this object is still whole.
  _children.clear();
  _components.clear();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active || IsDestroyed()) return;
  _activeSelf = active;
  _world->_lifecycle.Refresh(*this);
}

void SceneObject::SetLayer(int layer) { _layer = std::clamp(layer, 0, 31); }

bool SceneObject::IsRunning() const {
  return !IsDying() && _activeInHierarchy && _scene != nullptr && _scene->IsLoaded();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, int priority, Component::Factory factory) {
  Component& attached = *component;
  attached._object = this;
  attached._priority = priority;
  attached._factory = factory;
  _components.push_back(std::move(component));
  _world->_lifecycle.Attached(attached);
  return attached;
}

void SceneObject::GuardedMessage(Component& component, void (*call)(Component&, void*), void* context) {
  _world->Guard(&component, "message", [&] { call(component, context); });
}

}  // namespace Engine
