#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Trackable.h"
#include "engine/time/RoutineHandle.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
class World;
class Routine;
struct ControllerHit;

/// Base of every scene component. A class sets its execution priority with
/// `static constexpr int ExecutionPriority = N;` (default 0); lower runs first.
class Component : public Trackable {
public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Object() const { return *_object; }
  Transform& GetTransform() const;
  Engine::World& World() const;

  /// The component's own switch; it runs only while enabled and its object is active in hierarchy.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _activeAndEnabled; }

  int Priority() const { return _priority; }

  /// A new `T` made from `args` that knows its execution priority and, when `T` can be made without arguments,
  /// how to make a fresh one of its kind (for clones). Every component is made this way.
  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args);
  /// The class name, for log lines.
  const std::string& TypeName() const;

  /// Designer-set fields, listed once: cloning copies them and remaps references into the cloned subtree.
  virtual void Fields(FieldVisitor&) {}

  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;

  /// Starts a timed routine owned by this component; it runs at once until its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

protected:
  virtual void OnCreate() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnFirstFrame() {}
  /// A component that does not override these is left out of the frame's walks.
  virtual void OnFrame() { _skipsFrame = true; }
  virtual void OnAfterFrame() { _skipsAfterFrame = true; }
  virtual void OnContactBegin(Collider&) {}
  virtual void OnContactStay(Collider&) {}
  virtual void OnContactEnd(Collider&) {}
  virtual void OnControllerHit(const ControllerHit&) {}
  virtual void OnDestroyed() {}
  virtual void OnFocusChanged(bool) {}
  virtual void OnQuit() {}

private:
  friend class SceneObject;
  friend class World;
  friend class Lifecycle;
  friend class ComponentInternals;

  using Factory = std::unique_ptr<Component> (*)();

  SceneObject* _object = nullptr;
  Factory _factory = nullptr;
  int _priority = 0;
  int _routineCount = 0;
  /// Its place in the lifecycle's whole walk order, as last numbered.
  std::uint32_t _orderIndex = 0;
  // One byte of flags: a level keeps thousands of components, and the frame walks read them all.
  bool _enabled : 1 = true;
  bool _created : 1 = false;
  bool _activeAndEnabled : 1 = false;
  bool _firstFrameDone : 1 = false;
  bool _firstFrameQueued : 1 = false;
  bool _skipsFrame : 1 = false;
  bool _skipsAfterFrame : 1 = false;
  bool _destroying : 1 = false;
  mutable std::string _typeName;
};

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Component::Make makes components");
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (requires { T::ExecutionPriority; }) made->_priority = T::ExecutionPriority;
  if constexpr (std::is_default_constructible_v<T>) {
    made->_factory = []() -> std::unique_ptr<Component> { return Make<T>(); };
  }
  return made;
}

/// The narrow door through which engine services reach a component's internals: the steps they deliver
/// (physics contacts and controller hits) and the count of routines it owns. Game code has no use for it.
class ComponentInternals {
public:
  static void ContactBegin(Component& component, Collider& other) { component.OnContactBegin(other); }
  static void ContactStay(Component& component, Collider& other) { component.OnContactStay(other); }
  static void ContactEnd(Component& component, Collider& other) { component.OnContactEnd(other); }
  static void ControllerHit(Component& component, const Engine::ControllerHit& hit) { component.OnControllerHit(hit); }
  static void RoutineStarted(Component& component) { ++component._routineCount; }
  static void RoutineEnded(Component& component) { --component._routineCount; }
  static int RoutineCount(const Component& component) { return component._routineCount; }
};

}  // namespace Engine
