#pragma once

#include <cstddef>
#include <deque>
#include <span>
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
  void Refresh(std::span<SceneObject* const> roots);
  void Refresh(SceneObject& root) {
    SceneObject* const single = &root;
    Refresh(std::span<SceneObject* const>(&single, 1));
  }
  /// The object was just put under its parent: under a dying parent it is destroyed with it at once (nothing
  /// of it may outlive the parent's memory), otherwise its running state is brought up to date.
  void Placed(SceneObject& object);
  void Attached(Component& component);
  void SetEnabled(Component& component, bool enabled);
  void Destroy(SceneObject& object) { Destroy(std::vector<SceneObject*>{&object}); }
  /// Destroys these subtrees together: every component of them is disabled before any is destroyed.
  void Destroy(const std::vector<SceneObject*>& roots);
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
  /// Whether a component belongs in the per-frame walks. One that has never been enabled cannot run a step yet;
  /// leaving it out keeps objects kept hidden from the start (parked copies) off every frame's walk. Queuing its
  /// first frame brings it in.
  static bool MayTakeSteps(const Component& component);
  /// Tells every component of the whole order its place in it (`Component::_orderIndex`), unless done since the
  /// last rebuild.
  void NumberOrder();
  /// The component is live and in the whole order as last numbered.
  bool InOrder(const Component& component) const;
  /// The per-frame walks from the whole order, which is already in priority and hierarchy order.
  void RefilterSteps();
  /// Brings the per-frame walks up to date for the components that joined or stopped taking steps since, without
  /// a pass over the whole order: a level keeps thousands of components, of which a few hundred take steps.
  void UpdateSteps();
  /// Ascending priority, hierarchy order kept among equals.
  void SortByPriority(std::vector<Component*>& components);
  /// A per-frame step over a cached walk order, for the components that are running and past their first frame.
  template <class Step>
  void RunStep(const std::vector<Component*>& order, std::string_view name, Step step);
  /// A platform notification for every running component, in priority order.
  template <class Step>
  void Notify(std::string_view name, Step step);

  World* _world;
  std::vector<Component*> _firstFrameQueue;
  std::vector<Component*> _frameOrder;
  std::vector<Component*> _afterFrameOrder;
  std::vector<Component*> _allOrder;
  /// Queued for their first frame since the walks were last brought up to date: they join the walks.
  std::vector<Component*> _joining;
  std::vector<SceneObject*> _destroyedObjects;
  std::vector<Component*> _destroyedComponents;
  bool _orderDirty = true;
  /// Every component of the whole order knows its place in it (`Component::_orderIndex`).
  bool _orderNumbered = false;
  /// Only which components take per-frame steps changed: some joined, or some turned out to skip a step.
  bool _stepsDirty = false;

  /// The components a `Refresh` starts and stops. One batch per nesting level (an `OnEnabled` may activate
  /// other objects), kept with their capacity, so showing and hiding objects allocates nothing once warmed up.
  struct RefreshBatch {
    std::vector<Component*> starting;
    std::vector<Component*> stopping;
  };
  std::deque<RefreshBatch> _refreshBatches;
  std::size_t _refreshDepth = 0;
  /// Reused by `SortByPriority`; `std::stable_sort` would allocate a buffer on every call.
  std::vector<Component*> _sorted;
  std::vector<int> _priorities;
  /// Reused by `RunFirstFrames`.
  std::vector<Component*> _firstFramesDue;
};

}  // namespace Engine
