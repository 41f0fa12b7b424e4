#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// A multicast list of callbacks, invoked synchronously in subscription order.
/// Subscribing the same callback twice runs it twice; unsubscribing removes one subscription. A member
/// function subscription is identified by (object, function), a free callback by the token `Subscribe`
/// returns. A raise walks the list as it was when the raise began and allocates nothing. A subscriber that
/// is a scene object or component is skipped once it is destroyed, and its entry is dropped at the next
/// subscribe or unsubscribe, or at the first raise after one that skipped it, that no other raise is walking
/// the list for.
template <class... Args>
class Event {
public:
  using Token = std::uint64_t;
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Token Subscribe(Callback callback) {
    Entry entry;
    entry.token = ++_lastToken;
    entry.callback = std::move(callback);
    entry.invoke = [](const Entry& self, Args... args) { self.callback(args...); };
    Writable().Add(std::move(entry));
    return _lastToken;
  }

  template <class T>
  void Subscribe(T* object, void (T::*method)(Args...)) {
    Entry entry = MemberEntry(object, method);
    if constexpr (std::is_base_of_v<Trackable, T>) entry.alive = Ref<Trackable>(object);
    entry.tracked = std::is_base_of_v<Trackable, T>;
    Writable().Add(std::move(entry));
  }

  void Unsubscribe(Token token) {
    RemoveFirst([token](const Entry& entry) { return entry.token == token; });
  }

  template <class T>
  void Unsubscribe(T* object, void (T::*method)(Args...)) {
    Entry probe = MemberEntry(object, method);
    // Only live entries: a destroyed subscriber's entry may name the address of a new object.
    RemoveFirst([&](const Entry& entry) {
      return entry.token == 0 && !entry.Dead() && entry.object == probe.object && entry.method == probe.method;
    });
  }

  void Raise(Args... args) {
    if (_list == nullptr) return;
    // Only after a raise skipped a dead entry, so a raise with none pays one flag; only while no other raise
    // walks the list: erasing moves no storage, so this allocates nothing.
    if (_list->skippedDead && _list.use_count() == 1) _list->DropDead();
    // Held by the raise, so a subscriber may change or even delete the event meanwhile.
    const std::shared_ptr<List> list = _list;
    for (const Entry& entry : list->entries) {
      if (entry.Dead()) {
        list->skippedDead = true;
        continue;
      }
      entry.invoke(entry, args...);
    }
  }

  void Clear() {
    if (_list == nullptr || _list->entries.empty()) return;
    List& list = Writable();
    list.entries.clear();
    list.tracked = 0;
    list.skippedDead = false;
  }
  /// The live subscriptions: those of destroyed subscribers are not counted, dropped or not.
  std::size_t Count() const {
    if (_list == nullptr) return 0;
    return static_cast<std::size_t>(
        std::count_if(_list->entries.begin(), _list->entries.end(), [](const Entry& entry) { return !entry.Dead(); }));
  }

private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Entry {
    Token token = 0;
    void* object = nullptr;
    MethodBytes method{};
    Ref<Trackable> alive;
    bool tracked = false;
    void (*invoke)(const Entry&, Args...) = nullptr;
    Callback callback;

    /// A subscriber that was destroyed without unsubscribing.
    bool Dead() const { return tracked && !alive; }
  };

  struct List {
    std::vector<Entry> entries;
    /// Entries of subscribers that can be destroyed; none: nothing to look for in `DropDead`.
    std::size_t tracked = 0;
    /// A raise met an entry of a destroyed subscriber; the next raise drops it.
    bool skippedDead = false;

    void Add(Entry entry) {
      DropDead();
      if (entry.tracked) ++tracked;
      entries.push_back(std::move(entry));
    }
    void Erase(std::size_t index) {
      if (entries[index].tracked) --tracked;
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void DropDead() {
      skippedDead = false;
      if (tracked == 0) return;
      tracked -= std::erase_if(entries, [](const Entry& entry) { return entry.Dead(); });
    }
  };

  template <class T>
  static Entry MemberEntry(T* object, void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member function pointer too large");
    Entry entry;
    entry.object = object;
    std::memcpy(entry.method.data(), &method, sizeof(method));
    entry.invoke = [](const Entry& self, Args... args) {
      void (T::*member)(Args...);
      std::memcpy(&member, self.method.data(), sizeof(member));
      (static_cast<T*>(self.object)->*member)(args...);
    };
    return entry;
  }

  /// The list to change: copied first when a raise is walking the current one.
  List& Writable() {
    if (_list == nullptr) {
      _list = std::make_shared<List>();
    } else if (_list.use_count() > 1) {
      _list = std::make_shared<List>(*_list);
    }
    return *_list;
  }

  template <class Match>
  void RemoveFirst(Match match) {
    if (_list == nullptr) return;
    const auto& current = _list->entries;
    const auto dead = [](const Entry& entry) { return entry.Dead(); };
    if (std::none_of(current.begin(), current.end(), match) && std::none_of(current.begin(), current.end(), dead)) {
      return;
    }
    List& list = Writable();
    list.DropDead();
    const auto found = std::find_if(list.entries.begin(), list.entries.end(), match);
    if (found != list.entries.end()) list.Erase(static_cast<std::size_t>(found - list.entries.begin()));
  }

  std::shared_ptr<List> _list;
  Token _lastToken = 0;
};

}  // namespace Engine
