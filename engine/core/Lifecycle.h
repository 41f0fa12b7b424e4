#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
class Transform;
class World;

/// The world's bookkeeping of component steps: creation and enabling in priority order, disabling,
/// destruction and freeing, and the cached per-frame walk order (priority, then hierarchy order).
class Lifecycle {
public:
  explicit Lifecycle(World& world) : _world(&world) {}

  /// Brings the running state of these subtrees up to date after activation, parenting or loading:
  /// components that start running are created and enabled in priority order, the others disabled.
  void Refresh(const std::vector<SceneObject*>& roots);
  void Refresh(SceneObject& root) { Refresh(std::vector<SceneObject*>{&root}); }
  /// The object was just put under its parent: under a dying parent it is destroyed with it at once (nothing
  /// of it may outlive the parent's memory), otherwise its running state is brought up to date.
  void Placed(SceneObject& object);
  void Attached(Component& component);
  void SetEnabled(Component& component, bool enabled);
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  /// The hierarchy or the set of components changed: the walk order is rebuilt before it is next used.
  void OrderChanged() { _orderDirty = true; }

  void RunFirstFrames();
  void RunFrame();
  void RunAfterFrame();
  void NotifyFocusChanged(bool hasFocus);
  void NotifyQuit();
  void FreeDestroyed();
  /// Drops everything without calling any step (the world is going away).
  void Clear();

private:
  void Start(Component& component);
  void Stop(Component& component);
  void QueueFirstFrame(Component& component);
  void RebuildOrder();
  template <class Step>
  void Walk(const std::vector<Component*>& order, std::string_view name, Step step);

  World* _world;
  std::vector<Component*> _firstFrameQueue;
  std::vector<Component*> _frameOrder;
  std::vector<Component*> _afterFrameOrder;
  std::vector<Component*> _allOrder;
  std::vector<SceneObject*> _destroyedObjects;
  std::vector<Component*> _destroyedComponents;
  bool _orderDirty = true;
};

}  // namespace Engine
