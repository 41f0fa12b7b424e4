/*
 * Runs a toast as one routine: fill in the text and icon, fade in, wait, fade out, then report to
 * the manager and hide. A tap or swipe replaces that routine with a shorter one that only fades
 * out. Both end in Done, so the manager's busy flag is released either way.
 */
#include "framework/ui/notifications/NotificationPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopupAnimation.h"

namespace Velkor::NotificationSystem {

void NotificationPopup::Fields(Engine::FieldVisitor& visitor) {
  visitor("text", text);
  visitor("iconImage", iconImage);
  visitor("popupAnimation", popupAnimation);
}

void NotificationPopup::OnCreate() {
  _notificationManager = GetInParents<NotificationManager>();
  if (!popupAnimation) {
    World().Log().Error("NotificationPopup on " + Object().Name() +
                        ": popupAnimation is not assigned; expected a NotificationPopupAnimation. Toasts show "
                        "and leave without motion.");
  }
}

void NotificationPopup::Notify(NotificationData notificationData, float duration) {
  _isNotifying = true;
  Object().SetActive(true);
  // Ends an earlier Show or Leave, whose Done would otherwise hide the new toast part-way through.
  StopAllRoutines();
  StartRoutine(Show(std::move(notificationData), duration));
}

// The data is taken by value so that the coroutine owns it across its waits. The wait starts after
// the entrance, so a duration of 2 means two seconds between the fades.
Engine::Routine NotificationPopup::Show(NotificationData data, float duration) {
  if (text) text->text = data.Text;
  if (iconImage) {
    iconImage->sprite = data.Sprite.sprite;
    // Without a picture the icon keeps its size rather than shrinking to nothing.
    if (!data.Sprite.IsEmpty()) {
      iconImage->nativeSize = data.Sprite.size;
      iconImage->SetNativeSize();
    }
  }
  Object().SetActive(true);
  if (popupAnimation) co_await popupAnimation->FadeIn();
  co_await Engine::WaitRealSeconds(duration);
  if (popupAnimation) co_await popupAnimation->FadeOut();
  _isNotifying = false;
  Done();
}

void NotificationPopup::OnPointerClick(const Engine::PointerEventData&) { ForceQuit(); }

void NotificationPopup::OnDrag(const Engine::PointerEventData& event) {
  // Measured from the press point: pressed at y 100, the toast leaves at 121 but not at 120.
  if (_isNotifying && event.position.y - event.pressPosition.y > SwipeDistance) ForceQuit();
}

void NotificationPopup::ForceQuit() {
  // With the flag down, further drag events of the same swipe fail the test in OnDrag and do not
  // restart the exit.
  _isNotifying = false;
  StopAllRoutines();
  StartRoutine(Leave());
}

Engine::Routine NotificationPopup::Leave() {
  if (popupAnimation) co_await popupAnimation->FadeOut();
  Done();
}

void NotificationPopup::Done() {
  if (_notificationManager) _notificationManager->NotificationDone();
  // Last: hiding the object ends the routine that called this.
  Object().SetActive(false);
}

}  // namespace Velkor::NotificationSystem
