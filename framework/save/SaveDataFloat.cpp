#include "framework/save/SaveDataFloat.h"

namespace Velkor::SaveSystem {

void SaveDataFloat::Setup() { _currentValue = LoadStored(startValue); }

void SaveDataFloat::Save() { WriteStored(_currentValue); }

void SaveDataFloat::SetValue(float newValue) {
  // Not std::clamp: with min above max it has no defined result, and designers may set the bounds so.
  if (newValue < min) {
    newValue = min;
  } else if (newValue > max) {
    newValue = max;
  }
  _currentValue = newValue;
  OnValueChanged.Raise(newValue);
  if (autoSave) Save();
}

void SaveDataFloat::Fields(Engine::FieldVisitor& visitor) {
  SaveDataBase::Fields(visitor);
  visitor("startValue", startValue);
  visitor("min", min);
  visitor("max", max);
}

}  // namespace Velkor::SaveSystem
