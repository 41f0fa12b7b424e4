/*
 * Accepts requests for toasts and passes them to the single popup, with the picture looked up in a
 * map that Setup builds from the designer's list. Setup has to run first, since it also publishes
 * the instance and hides the popup. The busy flag raised here falls when the popup calls
 * NotificationDone.
 */
#include "framework/ui/notifications/NotificationManager.h"

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/world/World.h"
#include "framework/ui/notifications/NotificationPopup.h"

namespace Velkor::NotificationSystem {

void NotificationManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("notificationPopup", notificationPopup);
  visitor("notifyFeedbacks", notifyFeedbacks);
  visitor("icons", icons);
}

void NotificationManager::Setup(Core::VelkorManager&) {
  _instance = this;
  _iconsDic.clear();
  for (const NotificationIcon& icon : icons) _iconsDic.try_emplace(icon.type, icon.sprite);
  if (notificationPopup) notificationPopup->Object().SetActive(false);
}

void NotificationManager::Notify(const std::string& text, NotificationIconType type, bool force, float duration) {
  if (!force && _isNotifying) return;
  if (!notificationPopup) {
    World().Log().Error("NotificationManager on " + Object().Name() +
                        ": notificationPopup is not assigned; the toast \"" + text + "\" is not shown.");
    return;
  }
  // Raised only once a popup is known to exist; otherwise no NotificationDone would follow and
  // later unforced toasts would be dropped.
  _isNotifying = true;
  const auto icon = _iconsDic.find(type);
  notificationPopup->Notify(NotificationData(text, icon != _iconsDic.end() ? icon->second : NotificationPicture{}),
                            duration);
  if (notifyFeedbacks) notifyFeedbacks->Play();
}

}  // namespace Velkor::NotificationSystem
