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

namespace Velkor::Core {

/// Raised when a listener registers or unregisters a listener of the channel being broadcast on: the
/// broadcast stops before the next listener and the error reaches the caller of `Trigger`.
class ListenerListChangedError : public std::logic_error {
public:
  explicit ListenerListChangedError(std::string_view channel)
      : std::logic_error("The listener list of " + std::string(channel) +
                         " changed during a broadcast; the listeners after that point were not called") {}
};

/// A static broadcast channel: one list of listeners per listener type, in registration order, without
/// duplicates. Listeners that are scene objects or components are skipped once destroyed, so a scene
/// listener that forgot to unregister is never called after it is gone.
template <class TListener>
class EventBase {
public:
  EventBase() = delete;

  /// Registers `listener` at the end of the list, unless it is registered already.
  static void AddListener(TListener* listener) {
    if (listener == nullptr) return;
    if (!_listeners) _listeners = std::make_shared<List>();
    if (Find(listener) != _listeners->entries.end()) return;
    DropDestroyed();
    _listeners->entries.push_back(Entry::For(listener));
    ++_listeners->version;
  }

  /// Unregisters `listener`; nothing when it is not registered.
  static void RemoveListener(TListener* listener) {
    if (!_listeners) return;
    auto found = Find(listener);
    if (found == _listeners->entries.end()) return;
    _listeners->entries.erase(found);
    DropDestroyed();
    ++_listeners->version;
  }

  /// Replaces the list with a new empty one; the dropped listeners are not told. A broadcast walking the old
  /// list when this happens goes on over it to its end.
  static void ResetEvent() { _listeners = std::make_shared<List>(); }

protected:
  /// Calls `call(listener)` on every live listener in registration order, on the live list. A change of the
  /// list during the walk ends it with `ListenerListChangedError` before the next listener.
  template <class Call>
  static void Walk(std::string_view channel, Call&& call) {
    const std::shared_ptr<List> list = _listeners;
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

  static typename std::vector<Entry>::iterator Find(const TListener* listener) {
    return std::find_if(_listeners->entries.begin(), _listeners->entries.end(),
                        [listener](const Entry& entry) { return entry.listener == listener && entry.IsAlive(); });
  }

  static void DropDestroyed() {
    std::erase_if(_listeners->entries, [](const Entry& entry) { return !entry.IsAlive(); });
  }

  /// Absent until the first registration or reset. Shared with the walks under way, so a reset never pulls
  /// the list from under one.
  static inline std::shared_ptr<List> _listeners;
};

}  // namespace Velkor::Core
