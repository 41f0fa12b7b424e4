#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Trackable.h"

namespace Engine {

/// A non-owning handle to a scene object or component (or an interface one implements).
/// It reads empty once its target is destroyed, so `if (ref)` is the "still exists" test.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U* target) {
    if (target == nullptr) return;
    Trackable* trackable = AsTrackable(target);
    _block = trackable != nullptr ? trackable->Block() : nullptr;
    if (_block == nullptr) return;
    _block->Hold();
    _target = target;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  Ref(const Ref& other) : _block(other._block), _target(other._target) {
    if (_block != nullptr) _block->Hold();
  }
  Ref(Ref&& other) noexcept
      : _block(std::exchange(other._block, nullptr)), _target(std::exchange(other._target, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(_block, other._block);
    std::swap(_target, other._target);
    return *this;
  }
  ~Ref() {
    if (_block != nullptr) _block->Release();
  }

  /// The target, or null when the handle is empty or its target was destroyed.
  T* Get() const { return _block != nullptr && _block->target != nullptr ? _target : nullptr; }
  /// Dereferencing an empty handle (one that reads false) dereferences a null pointer: undefined behaviour,
  /// in practice a crash. Test the handle first, or use `Get()` and check for null.
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// The trackable object this handle points at, while it exists (used to remap references in clones).
  Trackable* Target() const { return _block != nullptr ? _block->target : nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
  template <class U>
  static Trackable* AsTrackable(U* target) {
    if constexpr (std::is_base_of_v<Trackable, U>) {
      return target;
    } else {
      return dynamic_cast<Trackable*>(target);
    }
  }

  RefBlock* _block = nullptr;
  T* _target = nullptr;
};

}  // namespace Engine
