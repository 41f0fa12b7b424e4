#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Velkor::UI::Components {

/// An on/off control: a tap flips it, a sideways drag of more than 20 pixels sets it (right on, left off).
/// Every applied change is announced; a change that is not forced plays the click sound.
class Switcher : public Engine::Component,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
  /// Pixels a drag must cover sideways before it sets the value.
  static constexpr float DragThreshold = 20.0f;

  /// Designer-set: the value applied, forced, on creation.
  bool startValue = true;
  /// Designer-set: changes that are not forced play the click sound.
  bool clickSound = true;

  /// Raised on every applied change and on every forced set.
  Engine::Event<bool> OnValueChanged;

  bool CurrentValue() const { return _currentValue; }

  /// Equal values are ignored unless forced; a forced set is silent but still announced.
  virtual void SetValue(bool newValue, bool force = false);
  void Toggle() { SetValue(!_currentValue, false); }

  void OnPointerClick(const Engine::PointerEventData& event) override;
  void OnBeginDrag(const Engine::PointerEventData& event) override;
  void OnDrag(const Engine::PointerEventData& event) override;
  void OnEndDrag(const Engine::PointerEventData& event) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;

private:
  bool _currentValue = false;
  bool _isDragging = false;
};

}  // namespace Velkor::UI::Components
