#pragma once

#include <utility>

#include "framework/core/StoreValueSimple.h"

namespace Velkor::Core {

/// An observable value that also remembers the value before its last change.
template <class T>
class StoreValue : private StoreValueSimple<T> {
  using Base = StoreValueSimple<T>;

public:
  using Base::Base;
  using Base::OnValueChanged;
  using Base::Value;
  using typename Base::Callback;

  void SetValue(T value) {
    if (Value() == value) return;
    _oldValue = Value();
    this->StoreAndNotify(std::move(value));
  }

  /// The value before the last change; the default of `T` until the first change.
  const T& OldValue() const { return _oldValue; }

private:
  T _oldValue{};
};

}  // namespace Velkor::Core
