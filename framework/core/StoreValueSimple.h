#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/events/Event.h"

namespace Velkor::Core {

/// An observable value: setting it to a different value raises `OnValueChanged` and then calls the owner's
/// callback. A subscriber or callback that sets the value again runs a nested set to its end first.
template <class T>
class StoreValueSimple {
public:
  using Callback = std::function<void(T)>;

  StoreValueSimple() = default;
  explicit StoreValueSimple(T initValue) : _value(std::move(initValue)) {}
  StoreValueSimple(T initValue, Callback onValueChangedCallback)
      : _value(std::move(initValue)), _onValueChangedCallback(std::move(onValueChangedCallback)) {}
  /// A template, so a lambda picks this constructor rather than converting to a `T` such as bool.
  // Constrained to callables of a T, so it never stands in for the copy or move constructor.
  template <class F>
  requires std::is_invocable_v<F&, T>
  explicit StoreValueSimple(F&& onValueChangedCallback)  // NOLINT(bugprone-forwarding-reference-overload)
      : _onValueChangedCallback(std::forward<F>(onValueChangedCallback)) {}

  StoreValueSimple(const StoreValueSimple&) = delete;
  StoreValueSimple& operator=(const StoreValueSimple&) = delete;

  const T& Value() const { return _value; }
  /// Compares with the value's own `==`; for a pointer-like `T` an empty value equals only another empty one.
  void SetValue(T value) {
    if (_value == value) return;
    StoreAndNotify(std::move(value));
  }

  Engine::Event<T> OnValueChanged;

protected:
  void StoreAndNotify(T value) {
    _value = value;
    OnValueChanged.Raise(std::move(value));
    if (!_onValueChangedCallback) return;
    // Read again: a subscriber may have set a newer value meanwhile.
    T current = _value;
    _onValueChangedCallback(std::move(current));
  }

private:
  T _value{};
  Callback _onValueChangedCallback;
};

}  // namespace Velkor::Core
