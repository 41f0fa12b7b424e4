/*
 * Holds the switch in memory between loading and saving; Setup changes it without raising the
 * event.
 */
#include "framework/save/SaveDataBool.h"

namespace Velkor::SaveSystem {

void SaveDataBool::Setup() { _currentValue = LoadStored(startValue); }

void SaveDataBool::Save() { WriteStored(_currentValue); }

void SaveDataBool::SetValue(bool newValue) {
  if (newValue == _currentValue) return;
  // Assigned before the event, so a listener reading CurrentValue sees the new value.
  _currentValue = newValue;
  OnValueChanged.Raise(newValue);
  if (autoSave) Save();
}

void SaveDataBool::Fields(Engine::FieldVisitor& visitor) {
  SaveDataBase::Fields(visitor);
  visitor("startValue", startValue);
}

}  // namespace Velkor::SaveSystem
