#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace Engine {

/// Every component that is not destroyed.
inline bool IsLive(const Component& component) { return !component.IsDestroyed(); }

/// Calls `call(handler)` on every component of `components` (a list of pointers, owning or not) that
/// implements `Handler` and that `accepts`, in list order, each call guarded and named `step`. `accepts` must
/// refuse destroyed components (`IsLive` and the running checks of the lifecycle do). The walk goes by index
/// and reads the size anew each time, so a handler may add components to the list (they are delivered to as
/// well) or destroy any (they are refused from then on), and `accepts` is asked just before each call, so a
/// handler that deactivates the receiver stops the rest of the delivery.
template <class Handler, class List, class Accepts, class Call>
void Deliver(const List& components, Guard& guard, std::string_view step, Accepts&& accepts, Call&& call) {
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    Handler* handler = nullptr;
    if constexpr (std::is_base_of_v<Handler, Component>) {
      handler = &component;
    } else {
      handler = dynamic_cast<Handler*>(&component);
    }
    if (handler == nullptr || !accepts(component)) continue;
    guard.Run(&component, step, [&] { call(*handler); });
  }
}

/// The same for every live component.
template <class Handler, class List, class Call>
void Deliver(const List& components, Guard& guard, std::string_view step, Call&& call) {
  Deliver<Handler>(components, guard, step, IsLive, call);
}

}  // namespace Engine
