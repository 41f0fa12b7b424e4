#pragma once

#include "engine/events/Event.h"
#include "framework/save/SaveDataBase.h"

namespace Velkor::SaveSystem {

/// A persisted number kept within [min, max] by `SetValue`, with a change event.
class SaveDataFloat : public SaveDataBase {
public:
  /// The type's name in asset files and error messages.
  static constexpr const char* TypeName = "SaveDataFloat";

  /// Designer-set: the value when nothing is stored.
  float startValue = 1.0f;
  /// Designer-set: the bounds `SetValue` applies; a loaded value is kept as stored.
  float min = 0.0f;
  float max = 1.0f;

  /// Raised with the stored value on every `SetValue`, before the automatic save.
  Engine::Event<float> OnValueChanged;

  /// 0 until loaded or set.
  float CurrentValue() const { return _currentValue; }

  void Setup() override;
  void Save() override;
  /// Clamps into [min, max] (below `min` gives `min`, otherwise above `max` gives `max`), stores, raises the
  /// event and saves, even when the value does not change.
  void SetValue(float newValue);

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  float _currentValue = 0.0f;
};

}  // namespace Velkor::SaveSystem
