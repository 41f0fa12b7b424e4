#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/ui/notifications/NotificationData.h"

namespace Engine {
class Image;
class TextLabel;
}  // namespace Engine

namespace Velkor::NotificationSystem {

class NotificationManager;
class NotificationPopupAnimation;

/// The toast: shows a text and an icon, stays for a while and leaves; a tap or an upward swipe sends it away.
class NotificationPopup : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDragHandler {
public:
  /// Pixels an upward swipe must cover to send the toast away.
  static constexpr float SwipeDistance = 20.0f;

  Engine::Ref<Engine::TextLabel> text;
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<NotificationPopupAnimation> popupAnimation;

  /// Cuts off a toast on screen and shows this one for `duration` seconds of real time.
  void Notify(NotificationData notificationData, float duration = 2.0f);

  void OnPointerClick(const Engine::PointerEventData& event) override;
  void OnDrag(const Engine::PointerEventData& event) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;

private:
  Engine::Routine Show(NotificationData data, float duration);
  Engine::Routine Leave();
  void ForceQuit();
  /// Hides the toast and tells the manager it is gone.
  void Done();

  Engine::Ref<NotificationManager> _notificationManager;
  bool _isNotifying = false;
};

}  // namespace Velkor::NotificationSystem
