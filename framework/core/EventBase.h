#pragma once

#include <algorithm>
#include <cstdint>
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
    if (listener == nullptr || Find(listener) != _listeners.end()) return;
    DropDestroyed();
    _listeners.push_back(Entry::For(listener));
    ++_version;
  }

  /// Unregisters `listener`; nothing when it is not registered.
  static void RemoveListener(TListener* listener) {
    auto found = Find(listener);
    if (found == _listeners.end()) return;
    _listeners.erase(found);
    DropDestroyed();
    ++_version;
  }

  /// Replaces the list with an empty one; the dropped listeners are not told.
  static void ResetEvent() {
    _listeners.clear();
    ++_version;
  }

 protected:
  /// Calls `call(listener)` on every live listener in registration order, on the live list. A change of the
  /// list during the walk ends it with `ListenerListChangedError` before the next listener.
  template <class Call>
  static void Walk(std::string_view channel, Call&& call) {
    const std::uint64_t version = _version;
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
      if (!_listeners[i].IsAlive()) continue;
      call(*_listeners[i].listener);
      if (_version != version) throw ListenerListChangedError(channel);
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

  static typename std::vector<Entry>::iterator Find(const TListener* listener) {
    return std::find_if(_listeners.begin(), _listeners.end(),
                        [listener](const Entry& entry) { return entry.listener == listener && entry.IsAlive(); });
  }

  static void DropDestroyed() {
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.IsAlive(); });
  }

  static inline std::vector<Entry> _listeners;
  static inline std::uint64_t _version = 0;
};

}  // namespace Velkor::Core
