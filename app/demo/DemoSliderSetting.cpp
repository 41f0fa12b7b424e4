/*
 * Loads a slider's value from the save store on creation, then saves each change it is notified of
 * until the component is destroyed.
 */
#include "app/demo/DemoSliderSetting.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace App {

void DemoSliderSetting::OnCreate() {
  auto* slider = Get<Engine::Slider>();
  if (slider == nullptr) return;
  // Set without notifying, so loading is neither saved again nor counted as a change.
  slider->SetValueWithoutNotify(World().Store().Load(key, defaultValue));
  slider->onValueChanged.Subscribe(this, &DemoSliderSetting::Changed);
  ShowFill(slider->NormalizedValue());
}

void DemoSliderSetting::OnDestroyed() {
  if (auto* slider = Get<Engine::Slider>()) slider->onValueChanged.Unsubscribe(this, &DemoSliderSetting::Changed);
}

void DemoSliderSetting::Changed(float value) {
  ++_changes;
  World().Store().Save(key, value);
  if (auto* slider = Get<Engine::Slider>()) ShowFill(slider->NormalizedValue());
}

void DemoSliderSetting::ShowFill(float normalized) {
  // A normalized value of 0.25 puts the right anchor at a quarter of the width.
  if (fill) fill->anchorMax = {normalized, 1.0f};
}

}  // namespace App
