/*
 * Connects the engine button's click event to the virtual `Click`, from creation until
 * destruction. Derived buttons override `Click` and call this one first or wherever the sound
 * belongs.
 */
#include "framework/ui/buttons/SimpleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/sound/SoundManager.h"

namespace Velkor::UI::Components {

void SimpleButton::Fields(Engine::FieldVisitor& visitor) {
  Widget::Fields(visitor);
  visitor("button", button);
  visitor("clickSound", clickSound);
  visitor("text", text);
}

void SimpleButton::ApplyText() {
  if (text.empty()) return;
  if (auto* label = GetInChildren<Engine::TextLabel>(true)) label->text = text;
}

void SimpleButton::OnCreate() {
  // Only an unassigned field is filled in, so a button chosen by the designer, even on another
  // object, is kept.
  if (!button) button = Get<Engine::Button>();
  if (button) button->onClick.Subscribe(this, &SimpleButton::OnButtonClicked);
}

void SimpleButton::OnDestroyed() {
  if (button) button->onClick.Unsubscribe(this, &SimpleButton::OnButtonClicked);
}

void SimpleButton::Click() {
  if (!clickSound) return;
  // Without a sound manager the tap is simply silent.
  if (SoundSystem::SoundManager* sound = SoundSystem::SoundManager::Instance()) sound->Click();
}

}  // namespace Velkor::UI::Components
