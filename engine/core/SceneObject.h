#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Deliver.h"
#include "engine/core/Trackable.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

/// An object in a scene: a name, an active-self flag, a layer, a transform, components and children in order.
/// Created through `Scene::CreateObject` or `World::CreateObject`; owned by its parent or its scene.
class SceneObject final : public Trackable {
public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool ActiveSelf() const { return _activeSelf; }
  /// Active-self of this object and all its ancestors.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  int Layer() const { return _layer; }
  /// Layers run from 0 to 31; another value is refused with an error line and the layer stays.
  void SetLayer(int layer);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  World& GetWorld() const { return *_world; }
  /// The scene the object belongs to (the root's scene).
  Scene* GetScene() const { return _scene; }
  SceneObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Adds a component. On an object that is running in a loaded scene it is created (and enabled) at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(Component::Make<T>(std::forward<Args>(args)...)));
  }
  /// The same for a component already made (by `Component::Make`, or by type name from a `Registry`).
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

  /// Delivers a named message: calls `call(handler)` on every live component that implements `Handler`, in
  /// order, each call guarded (see `Deliver`).
  template <class Handler, class Call>
  void SendMessage(Call&& call) {
    Deliver<Handler>(_components, MessageGuard(), "message", call);
  }

  /// True while the object is in a loaded scene, active in hierarchy and neither destroyed nor being destroyed.
  bool IsRunning() const;
  /// True from the moment its destruction begins (its components' `OnDisabled` and `OnDestroyed` run then).
  bool IsDying() const { return IsDestroyed() || _destroying; }

private:
  friend class Transform;
  friend class World;
  friend class Scene;
  friend class Lifecycle;

  template <class T, class Visit>
  bool VisitInChildren(bool includeInactive, Visit&& visit) const;
  Guard& MessageGuard() const;

  World* _world;
  std::string _name;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
};

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : _components) {
    if (component->IsDestroyed()) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetInParents() const {
  for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
    if (T* found = object->Get<T>()) return found;
  }
  return nullptr;
}

template <class T, class Visit>
bool SceneObject::VisitInChildren(bool includeInactive, Visit&& visit) const {
  if (IsDestroyed() || (!includeInactive && !_activeInHierarchy)) return true;
  for (const auto& component : _components) {
    if (component->IsDestroyed()) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) {
      if (!visit(found)) return false;
    }
  }
  for (const auto& child : _children) {
    if (!child->VisitInChildren<T>(includeInactive, visit)) return false;
  }
  return true;
}

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
  T* result = nullptr;
  VisitInChildren<T>(includeInactive, [&](T* found) {
    result = found;
    return false;
  });
  return result;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> result;
  VisitInChildren<T>(includeInactive, [&](T* found) {
    result.push_back(found);
    return true;
  });
  return result;
}

template <class T>
T* Component::Get() const {
  return _object->Get<T>();
}
template <class T>
T* Component::GetInParents() const {
  return _object->GetInParents<T>();
}
template <class T>
T* Component::GetInChildren(bool includeInactive) const {
  return _object->GetInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetAllInChildren(bool includeInactive) const {
  return _object->GetAllInChildren<T>(includeInactive);
}

}  // namespace Engine
