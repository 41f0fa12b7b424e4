#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Slider.h"

namespace App {

/// Keeps its object's slider in the save store under `key`: the saved value is put back on creation and
/// every change is saved at once. It also stretches the `fill` rectangle across the slider to show the value.
class DemoSliderSetting final : public Engine::Component {
public:
  std::string key = "DemoSliderValue";
  float defaultValue = 0.5f;
  Engine::Ref<Engine::ScreenRect> fill;

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("key", key);
    visitor("defaultValue", defaultValue);
    visitor("fill", fill);
  }

  /// Changes saved since creation.
  int Changes() const { return _changes; }

protected:
  void OnCreate() override;
  void OnDestroyed() override;

private:
  void Changed(float value);
  void ShowFill(float normalized);

  int _changes = 0;
};

}  // namespace App
