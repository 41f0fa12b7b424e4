#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class ScreenRect;

/// A value within a range, set from code or by pressing and dragging along the slider's rectangle (left is
/// the minimum, right the maximum). `onValueChanged` reports every change of the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool interactable = true;
  /// Optional: the bar's fill, stretched from the slider's left edge to its value (its horizontal anchors follow
  /// the value; give it a size of 0).
  Ref<ScreenRect> fillRect;
  Event<float> onValueChanged;

  void Fields(FieldVisitor& visitor) override;

  float Value() const { return _value; }
  /// Clamps into the range (an empty or reversed range holds only `minValue`); NaN is ignored.
  void SetValue(float value);
  /// The same without raising `onValueChanged`.
  void SetValueWithoutNotify(float value);
  /// Where the value lies in the range, 0 to 1 (0 for an empty range).
  float NormalizedValue() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

protected:
  void OnCreate() override { ShowFill(); }

private:
  bool Store(float value);
  void ShowFill();
  void SetFromPointer(const PointerEventData& event);

  float _value = 0.0f;
};

}  // namespace Engine
