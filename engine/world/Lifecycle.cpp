#include "engine/world/Lifecycle.h"

#include <algorithm>
#include <span>

#include "engine/core/Deliver.h"
#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

namespace {

// Every object of a subtree, parent before children, depth first.
template <class Visit>
void ForEachObject(SceneObject& root, Visit&& visit) {
  visit(root);
  const auto& children = root.Children();
  for (std::size_t i = 0; i < children.size(); ++i) ForEachObject(*children[i], visit);
}

}  // namespace

bool Lifecycle::MayTakeSteps(const Component& component) {
  return !component.IsDestroyed() && (component._firstFrameDone || component._firstFrameQueued);
}

void Lifecycle::SortByPriority(std::vector<Component*>& components) {
  // A handful of distinct priorities: one pass over the list per priority, in ascending order.
  _priorities.clear();
  for (const Component* component : components) {
    if (std::find(_priorities.begin(), _priorities.end(), component->Priority()) == _priorities.end()) {
      _priorities.push_back(component->Priority());
    }
  }
  if (_priorities.size() < 2) return;
  std::sort(_priorities.begin(), _priorities.end());
  _sorted.clear();
  for (int priority : _priorities) {
    for (Component* component : components) {
      if (component->Priority() == priority) _sorted.push_back(component);
    }
  }
  components.swap(_sorted);
}

void Lifecycle::Refresh(std::span<SceneObject* const> roots) {
  if (_refreshBatches.size() <= _refreshDepth) _refreshBatches.emplace_back();
  RefreshBatch& batch = _refreshBatches[_refreshDepth];
  struct Nesting {
    Lifecycle& lifecycle;
    RefreshBatch& batch;
    ~Nesting() {
      batch.starting.clear();
      batch.stopping.clear();
      --lifecycle._refreshDepth;
    }
  } nesting{*this, batch};
  ++_refreshDepth;
  std::vector<Component*>& starting = batch.starting;
  std::vector<Component*>& stopping = batch.stopping;
  for (SceneObject* root : roots) {
    auto update = [&](SceneObject& object, bool parentActive, auto& self) -> void {
      object._activeInHierarchy = parentActive && object._activeSelf;
      const bool running = object.IsRunning();
      for (const auto& component : object._components) {
        Component& c = *component;
        if (c.IsDestroyed() || c._destroying) continue;
        if (running && !c._activeAndEnabled && (c._enabled || !c._created)) starting.push_back(&c);
        if (!running && c._activeAndEnabled) stopping.push_back(&c);
        if (!running) c.StopAllRoutines();
      }
      for (const auto& child : object._children) self(*child, object._activeInHierarchy, self);
    };
    SceneObject* parent = root->Parent();
    update(*root, parent == nullptr || parent->ActiveInHierarchy(), update);
  }
  // An earlier component's OnDisabled may have made its object run again.
  for (Component* component : stopping) {
    if (!component->_object->IsRunning()) Stop(*component);
  }
  SortByPriority(starting);
  for (Component* component : starting) Start(*component);
}

void Lifecycle::Placed(SceneObject& object) {
  SceneObject* parent = object.Parent();
  if (parent != nullptr && parent->IsDying()) {
    Destroy(object);
  } else {
    Refresh(object);
  }
}

void Lifecycle::Attached(Component& component) {
  OrderChanged();
  if (component._object->IsDying()) {
    // It would be freed with the object at frame end, so it never runs and its refs read empty.
    _world->Log().Error(
        Log::ExceptionLine("AddComponent", &component, "the object is being destroyed; the component is not added"));
    component._destroying = true;
    component.MarkDestroyed();
    return;
  }
  if (component._object->IsRunning()) Start(component);
  // A collider added switched off gets its physics object made ahead, so switching it on mid-game allocates nothing.
  if (!component._activeAndEnabled) _world->Physics().AttachedOff(component);
}

void Lifecycle::Start(Component& component) {
  // Earlier steps of the same batch may have changed this component or its object.
  auto running = [&] { return !component.IsDestroyed() && !component._destroying && component._object->IsRunning(); };
  if (!running()) return;
  if (!component._created) {
    component._created = true;
    _world->Guard().Run(&component, "OnCreate", [&] { component.OnCreate(); });
  }
  if (component._enabled && !component._activeAndEnabled && running()) {
    component._activeAndEnabled = true;
    QueueFirstFrame(component);
    _world->Guard().Run(&component, "OnEnabled", [&] { component.OnEnabled(); });
  }
}

void Lifecycle::Stop(Component& component) {
  if (!component._activeAndEnabled) return;
  component._activeAndEnabled = false;
  _world->Guard().Run(&component, "OnDisabled", [&] { component.OnDisabled(); });
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
  if (component.Enabled() == enabled || component.IsDestroyed()) return;
  component._enabled = enabled;
  if (!component._created) return;
  if (enabled) {
    Start(component);
  } else {
    Stop(component);
  }
}

void Lifecycle::QueueFirstFrame(Component& component) {
  if (component._firstFrameDone || component._firstFrameQueued) return;
  component._firstFrameQueued = true;
  _firstFrameQueue.push_back(&component);
  // It is in the whole order already, from its attachment on: it only joins the per-frame walks.
  _joining.push_back(&component);
  _stepsDirty = true;
}

void Lifecycle::Destroy(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> objects;
  std::vector<Component*> components;
  std::vector<SceneObject*> destroyedRoots;
  for (SceneObject* root : roots) {
    if (root->IsDestroyed() || root->_destroying) continue;
    destroyedRoots.push_back(root);
    ForEachObject(*root, [&](SceneObject& item) {
      if (item.IsDestroyed()) return;
      item._destroying = true;
      objects.push_back(&item);
      for (const auto& component : item._components) {
        if (component->IsDestroyed() || component->_destroying) continue;
        component->_destroying = true;
        components.push_back(component.get());
      }
    });
  }
  if (destroyedRoots.empty()) return;
  // Every component is disabled before any is destroyed, so a pair that subscribes on enable and unsubscribes
  // on disable never sees a destroyed partner.
  for (Component* component : components) Stop(*component);
  for (Component* component : components) {
    component->StopAllRoutines();
    if (component->_created) _world->Guard().Run(component, "OnDestroyed", [&] { component->OnDestroyed(); });
  }
  for (Component* component : components) component->MarkDestroyed();
  for (SceneObject* item : objects) item->MarkDestroyed();
  _destroyedObjects.insert(_destroyedObjects.end(), destroyedRoots.begin(), destroyedRoots.end());
  OrderChanged();
}

void Lifecycle::Destroy(Component& component) {
  if (component.IsDestroyed() || component._destroying) return;
  component._destroying = true;
  Stop(component);
  component.StopAllRoutines();
  if (component._created) _world->Guard().Run(&component, "OnDestroyed", [&] { component.OnDestroyed(); });
  component.MarkDestroyed();
  _destroyedComponents.push_back(&component);
  OrderChanged();
}

void Lifecycle::RunFirstFrames() {
  if (_firstFrameQueue.empty()) return;
  if (_orderDirty) RebuildOrder();
  // Priority, then hierarchy order, whatever the order they were queued in. In a numbered order the few queued
  // components are sorted by their places, rather than a pass over the thousands of a level; a freshly rebuilt one
  // is walked once instead, which costs less than numbering it (menus switching rebuild it at every switch).
  // Only the world's frame calls this, so no step re-enters it and the buffer can be kept.
  std::vector<Component*>& due = _firstFramesDue;
  due.clear();
  if (_orderNumbered) {
    for (Component* component : _firstFrameQueue) {
      if (InOrder(*component)) due.push_back(component);
    }
    std::sort(due.begin(), due.end(),
              [](const Component* a, const Component* b) { return a->_orderIndex < b->_orderIndex; });
  } else {
    for (Component* component : _allOrder) {
      if (component->_firstFrameQueued) due.push_back(component);
    }
  }
  _firstFrameQueue.clear();
  for (Component* component : due) {
    component->_firstFrameQueued = false;
    // One disabled again before its first frame gets it when it is next enabled.
    if (component->IsDestroyed() || !component->_activeAndEnabled || component->_firstFrameDone) continue;
    component->_firstFrameDone = true;
    _world->Guard().Run(component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
  }
}

template <class Step>
void Lifecycle::RunStep(const std::vector<Component*>& order, std::string_view name, Step step) {
  if (_orderDirty) {
    RebuildOrder();
  } else if (_stepsDirty) {
    UpdateSteps();
  }
  // Components added during the walk are not in `order` (it is rebuilt before its next use): they start next
  // frame. A destroyed component is never active and enabled, so the running check refuses it. A span, so the walk's
  // length is known once rather than read again after every step.
  Deliver<Component>(
      std::span<Component* const>(order), _world->Guard(), name,
      [](const Component& component) { return component._activeAndEnabled && component._firstFrameDone; }, step);
}

void Lifecycle::RunFrame() {
  RunStep(_frameOrder, "OnFrame", [this](Component& component) {
    component.OnFrame();
    if (component._skipsFrame) _stepsDirty = true;
  });
}

void Lifecycle::RunAfterFrame() {
  RunStep(_afterFrameOrder, "OnAfterFrame", [this](Component& component) {
    component.OnAfterFrame();
    if (component._skipsAfterFrame) _stepsDirty = true;
  });
}

template <class Step>
void Lifecycle::Notify(std::string_view name, Step step) {
  if (_orderDirty) RebuildOrder();
  // A copy: a handler may destroy or add objects, which rebuilds the order.
  const std::vector<Component*> order = _allOrder;
  Deliver<Component>(
      order, _world->Guard(), name,
      [](const Component& component) { return IsLive(component) && component._object->IsRunning(); }, step);
}

void Lifecycle::NotifyFocusChanged(bool hasFocus) {
  Notify("OnFocusChanged", [hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Lifecycle::NotifyQuit() {
  Notify("OnQuit", [](Component& component) { component.OnQuit(); });
}

void Lifecycle::RebuildOrder() {
  _allOrder.clear();
  for (const auto& scene : _world->Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (std::size_t i = 0; i < scene->Roots().size(); ++i) {
      ForEachObject(*scene->Roots()[i], [&](SceneObject& object) {
        if (object.IsDestroyed()) return;
        for (const auto& component : object._components) {
          if (!component->IsDestroyed()) _allOrder.push_back(component.get());
        }
      });
    }
  }
  SortByPriority(_allOrder);
  _orderDirty = false;
  _orderNumbered = false;
  RefilterSteps();
}

void Lifecycle::NumberOrder() {
  // Once per rebuild, and only when something joins: menus switching rebuild the order at every switch.
  if (_orderNumbered) return;
  for (std::size_t i = 0; i < _allOrder.size(); ++i) _allOrder[i]->_orderIndex = static_cast<std::uint32_t>(i);
  _orderNumbered = true;
}

bool Lifecycle::InOrder(const Component& component) const {
  return !component.IsDestroyed() && component._orderIndex < _allOrder.size() &&
         _allOrder[component._orderIndex] == &component;
}

void Lifecycle::RefilterSteps() {
  // Filtering keeps the order of what it keeps, so the walks come out in priority and hierarchy order too.
  _frameOrder.clear();
  _afterFrameOrder.clear();
  for (Component* component : _allOrder) {
    if (!MayTakeSteps(*component)) continue;
    if (!component->_skipsFrame) _frameOrder.push_back(component);
    if (!component->_skipsAfterFrame) _afterFrameOrder.push_back(component);
  }
  _joining.clear();
  _stepsDirty = false;
}

void Lifecycle::UpdateSteps() {
  // Both walks stay sorted by place in the whole order, so a joining component goes in where a filtering of the
  // whole order would have put it. One queued again (disabled before its first frame, then enabled) may be in already.
  auto join = [](std::vector<Component*>& walk, Component* component) {
    const auto place =
        std::upper_bound(walk.begin(), walk.end(), component->_orderIndex,
                         [](std::size_t index, const Component* item) { return index < item->_orderIndex; });
    if (place != walk.begin() && *(place - 1) == component) return;
    walk.insert(place, component);
  };
  if (!_joining.empty()) NumberOrder();
  // Out go those that turned out to skip a step, and those switched off again before their first frame.
  std::erase_if(_frameOrder,
                [](const Component* component) { return component->_skipsFrame || !MayTakeSteps(*component); });
  std::erase_if(_afterFrameOrder,
                [](const Component* component) { return component->_skipsAfterFrame || !MayTakeSteps(*component); });
  for (Component* component : _joining) {
    if (!MayTakeSteps(*component)) continue;
    if (!component->_skipsFrame) join(_frameOrder, component);
    if (!component->_skipsAfterFrame) join(_afterFrameOrder, component);
  }
  _joining.clear();
  _stepsDirty = false;
}

void Lifecycle::FreeDestroyed() {
  if (_destroyedObjects.empty() && _destroyedComponents.empty()) return;
  std::erase_if(_firstFrameQueue, [](Component* component) { return component->IsDestroyed(); });
  std::erase_if(_joining, [](Component* component) { return component->IsDestroyed(); });
  _frameOrder.clear();
  _afterFrameOrder.clear();
  _allOrder.clear();
  _orderDirty = true;

  // Decide everything before freeing anything: a destroyed child of a destroyed parent goes with it.
  auto underDestroyed = [](const SceneObject* object) {
    for (const SceneObject* parent = object->Parent(); parent != nullptr; parent = parent->Parent()) {
      if (parent->IsDestroyed()) return true;
    }
    return false;
  };
  std::vector<SceneObject*> objects;
  for (SceneObject* object : _destroyedObjects) {
    if (!underDestroyed(object)) objects.push_back(object);
  }
  std::vector<Component*> components;
  for (Component* component : _destroyedComponents) {
    SceneObject* owner = component->_object;
    if (!owner->IsDestroyed() && !underDestroyed(owner)) components.push_back(component);
  }
  _destroyedObjects.clear();
  _destroyedComponents.clear();

  for (Component* component : components) {
    auto& list = component->_object->_components;
    std::erase_if(list, [component](const auto& item) { return item.get() == component; });
  }
  for (SceneObject* object : objects) {
    auto& list = object->Parent() != nullptr ? object->Parent()->_children : object->GetScene()->_roots;
    std::erase_if(list, [object](const auto& item) { return item.get() == object; });
  }
}

void Lifecycle::Clear() {
  _firstFrameQueue.clear();
  _joining.clear();
  _frameOrder.clear();
  _afterFrameOrder.clear();
  _allOrder.clear();
  _destroyedObjects.clear();
  _destroyedComponents.clear();
}

}  // namespace Engine
