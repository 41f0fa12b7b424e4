#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "engine/core/WorldContext.h"

namespace Velkor::Core {

/// Raised when a listener registers or unregisters a listener of the channel being broadcast on: the
/// broadcast stops before the next listener and the error reaches the caller of `Trigger`.
class ListenerListChangedError : public std::logic_error {
public:
  explicit ListenerListChangedError(std::string_view channel)
      : std::logic_error("The listener list of " + std::string(channel) +
                         " changed during a broadcast; the listeners after that point were not called") {}
};

/// A static broadcast channel: one list of listeners per listener type and world (the world running on the
/// calling thread), in registration order, without duplicates. Listeners that are scene objects or components are skipped once destroyed, so a scene
/// listener that forgot to unregister is never called after it is gone.
template <class TListener>
class EventBase {
public:
  EventBase() = delete;

  /// Registers `listener` at the end of the list, unless it is registered already.
  static void AddListener(TListener* listener) {
    if (listener == nullptr) return;
    std::shared_ptr<List>& listeners = _listeners.Get();
    if (!listeners) listeners = std::make_shared<List>();
    if (Find(*listeners, listener) != listeners->entries.end()) return;
    DropDestroyed(*listeners);
    listeners->entries.push_back(Entry::For(listener));
    ++listeners->version;
  }

  /// Unregisters `listener`; nothing when it is not registered.
  static void RemoveListener(TListener* listener) {
    const std::shared_ptr<List>& listeners = _listeners.Get();
    if (!listeners) return;
    auto found = Find(*listeners, listener);
    if (found == listeners->entries.end()) return;
    listeners->entries.erase(found);
    DropDestroyed(*listeners);
    ++listeners->version;
  }

  /// Replaces the list with a new empty one; the dropped listeners are not told. A broadcast walking the old
  /// list when this happens goes on over it to its end.
  static void ResetEvent() { _listeners.Get() = std::make_shared<List>(); }

protected:
  /// Calls `call(listener)` on every live listener in registration order, on the live list. A change of the
  /// list during the walk ends it with `ListenerListChangedError` before the next listener.
  template <class Call>
  static void Walk(std::string_view channel, Call&& call) {
    const std::shared_ptr<List> list = _listeners.Get();
    if (!list) return;
    const std::uint64_t version = list->version;
    for (std::size_t i = 0; i < list->entries.size(); ++i) {
      if (!list->entries[i].IsAlive()) continue;
      call(*list->entries[i].listener);
      if (list->version != version) throw ListenerListChangedError(channel);
    }
  }

private:
  struct Entry {
    TListener* listener = nullptr;
    Engine::Ref<Engine::Trackable> alive;
    bool tracked = false;

    static Entry For(TListener* listener) {
      auto* trackable = dynamic_cast<Engine::Trackable*>(listener);
      return Entry{listener, Engine::Ref<Engine::Trackable>(trackable), trackable != nullptr};
    }
    bool IsAlive() const { return !tracked || static_cast<bool>(alive); }
  };

  struct List {
    std::vector<Entry> entries;
    /// Counts the changes, so a walk sees one made behind its back.
    std::uint64_t version = 0;
  };

  static typename std::vector<Entry>::iterator Find(List& list, const TListener* listener) {
    return std::find_if(list.entries.begin(), list.entries.end(),
                        [listener](const Entry& entry) { return entry.listener == listener && entry.IsAlive(); });
  }

  static void DropDestroyed(List& list) {
    std::erase_if(list.entries, [](const Entry& entry) { return !entry.IsAlive(); });
  }

  /// Absent until the first registration or reset. Shared with the walks under way, so a reset never pulls
  /// the list from under one.
  static inline Engine::WorldLocal<std::shared_ptr<List>> _listeners;
};

}  // namespace Velkor::Core
