/*
 * Turns taps and sideways drags into calls to the virtual SetValue, so a derived switch sees each
 * change. The dragging flag, raised and lowered by the drag events, keeps a tap from flipping a
 * value the drag has set.
 */
#include "framework/ui/switchers/Switcher.h"

#include <cmath>

#include "framework/sound/SoundManager.h"

namespace Velkor::UI::Components {

void Switcher::Fields(Engine::FieldVisitor& visitor) {
  visitor("startValue", startValue);
  visitor("clickSound", clickSound);
}

void Switcher::OnCreate() { SetValue(startValue, true); }

void Switcher::SetValue(bool newValue, bool force) {
  if (newValue == _currentValue && !force) return;
  // Stored before the event is raised, so a listener that reads CurrentValue gets the new value.
  _currentValue = newValue;
  OnValueChanged.Raise(newValue);
  if (clickSound && !force) {
    if (SoundSystem::SoundManager* sound = SoundSystem::SoundManager::Instance()) sound->Click();
  }
}

void Switcher::OnPointerClick(const Engine::PointerEventData& event) {
  // The tap that ends a drag has already been answered by the drag.
  if (!_isDragging && !event.dragging) SetValue(!_currentValue, false);
}

void Switcher::OnBeginDrag(const Engine::PointerEventData&) { _isDragging = true; }

void Switcher::OnEndDrag(const Engine::PointerEventData&) { _isDragging = false; }

void Switcher::OnDrag(const Engine::PointerEventData& event) {
  const float distance = event.position.x - event.pressPosition.x;
  // Further events on the same side are ignored as equal, so the click plays once; crossing from
  // +30 to -30 in one drag switches on, then off.
  if (std::abs(distance) > DragThreshold) SetValue(distance > 0.0f, false);
}

}  // namespace Velkor::UI::Components
