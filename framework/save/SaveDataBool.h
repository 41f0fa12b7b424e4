#pragma once

#include "engine/events/Event.h"
#include "framework/save/SaveDataBase.h"

namespace Velkor::SaveSystem {

/// A persisted switch (sound, music, haptics, ...) with a change event.
class SaveDataBool : public SaveDataBase {
public:
  /// The type's name in asset files and error messages.
  static constexpr const char* TypeName = "SaveDataBool";

  /// Designer-set: the value when nothing is stored.
  bool startValue = true;

  /// Raised with the new value on every real change, before the automatic save.
  Engine::Event<bool> OnValueChanged;

  /// False until loaded or set.
  bool CurrentValue() const { return _currentValue; }

  void Setup() override;
  void Save() override;
  /// Does nothing at all when the value is already `newValue`.
  void SetValue(bool newValue);
  void Toggle() { SetValue(!_currentValue); }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  bool _currentValue = false;
};

}  // namespace Velkor::SaveSystem
