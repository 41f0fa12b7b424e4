#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/ISetup.h"
#include "framework/ui/notifications/NotificationData.h"

namespace Engine {
class FeedbackSequence;
}

namespace Velkor::NotificationSystem {

class NotificationPopup;

/// Shows toasts through its one popup: a forced toast replaces the one on screen, an unforced one is dropped
/// while another shows.
class NotificationManager : public Engine::Component, public Core::ISetup {
public:
  static NotificationManager* Instance() { return _instance.Get(); }

  /// Designer-set, required.
  Engine::Ref<NotificationPopup> notificationPopup;
  /// Designer-set, optional: played at every accepted toast.
  Engine::Ref<Engine::FeedbackSequence> notifyFeedbacks;
  /// Designer-set: the picture of each type; the first of a type counts.
  std::vector<NotificationIcon> icons;

  /// True from an accepted toast until it is gone.
  bool IsNotifying() const { return _isNotifying; }

  void Notify(const std::string& text, NotificationIconType type = NotificationIconType::Idle, bool force = true,
              float duration = 2.0f);
  void NotificationDone() { _isNotifying = false; }

  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  static inline Engine::WorldInstance<NotificationManager> _instance;
  bool _isNotifying = false;
  std::map<NotificationIconType, NotificationPicture> _iconsDic;
};

}  // namespace Velkor::NotificationSystem
