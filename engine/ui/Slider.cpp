/*
 * Turns a press or drag into a fraction of the slider's width, then into a value in its range.
 * Pointer and code changes both pass through `Store`, which clamps, updates the fill and tells
 * `SetValue` whether to raise the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"

namespace Engine {

void Slider::Fields(FieldVisitor& visitor) {
  visitor("minValue", minValue);
  visitor("maxValue", maxValue);
  visitor("interactable", interactable);
  visitor("value", _value);
  visitor("fillRect", fillRect);
}

bool Slider::Store(float value) {
  if (std::isnan(value)) return false;
  // `std::clamp` is undefined for reversed bounds, so such a range takes the other branch.
  const float clamped = maxValue > minValue ? std::clamp(value, minValue, maxValue) : minValue;
  if (clamped == _value) return false;
  _value = clamped;
  ShowFill();
  return true;
}

void Slider::ShowFill() {
  if (!fillRect) return;
  fillRect->anchorMin.x = 0.0f;
  fillRect->anchorMax.x = NormalizedValue();
}

void Slider::SetValue(float value) {
  if (Store(value)) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) { Store(value); }

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetFromPointer(const PointerEventData& event) {
  const auto* rect = Get<ScreenRect>();
  if (rect == nullptr || !interactable || !ScreenGroup::StateOf(Object()).interactable) return;
  const ScreenLayout layout = rect->Layout();
  const float width = layout.max.x - layout.min.x;
  if (width <= 0.0f || !layout.toScreen.IsInvertible()) return;
  // On a rectangle from -50 to 50, a local x of 25 gives 0.75, which is 7.5 in a range of 0 to 10.
  // Dragging past an edge holds the end value.
  const float fraction = std::clamp((layout.ToLocal(event.position).x - layout.min.x) / width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * fraction);
}

void Slider::OnPointerDown(const PointerEventData& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event); }

}  // namespace Engine
