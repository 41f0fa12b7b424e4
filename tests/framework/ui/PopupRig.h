#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/ask/AskPopupAnimation.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "framework/ui/notifications/NotificationPopupAnimation.h"
#include "tests/framework/EngineManagerRig.h"

namespace Testing {

/// The engine manager with its time module, the toast (sliding from y 300 to y 0) and the question popup with
/// an answer-button template in its row, as a scene lays them out; `Start` sets the modules up.
class PopupRig {
public:
  explicit PopupRig(TestWorld& world) : rig(world) {
    rig.AddModule<Velkor::Core::VelkorTimeManager>("Time");
    notifications = &rig.AddModule<Velkor::NotificationSystem::NotificationManager>("Notifications");
    Engine::SceneObject& toastObject = world.Create("Toast", &notifications->GetTransform());
    toast = &toastObject.AddComponent<Velkor::NotificationSystem::NotificationPopup>();
    toastAnimation = &Slider<Velkor::NotificationSystem::NotificationPopupAnimation>(toastObject);
    toast->popupAnimation = toastAnimation;
    toast->text = &world.Create("Text", &toastObject.GetTransform()).AddComponent<Engine::TextLabel>();
    Engine::SceneObject& icon = world.Create("Icon", &toastObject.GetTransform());
    icon.AddComponent<Engine::ScreenRect>().size = {64.0f, 64.0f};
    toast->iconImage = &icon.AddComponent<Engine::Image>();
    notifications->notificationPopup = toast;
    notifications->icons = {{Velkor::NotificationSystem::NotificationIconType::Idle, {"bell", {90.0f, 80.0f}}}};

    ask = &rig.AddModule<Velkor::AskSystem::AskManager>("Ask");
    Engine::SceneObject& popupObject = world.Create("Popup", &ask->GetTransform());
    popup = &popupObject.AddComponent<Velkor::AskSystem::AskPopup>();
    askAnimation = &Slider<Velkor::AskSystem::AskPopupAnimation>(popupObject);
    popup->popupAnimation = askAnimation;
    popup->questionText = &world.Create("Question", &popupObject.GetTransform()).AddComponent<Engine::TextLabel>();
    row = &world.Create("Row", &popupObject.GetTransform());
    Engine::SceneObject& answer = world.Create("AnswerTemplate", &row->GetTransform());
    answer.AddComponent<Engine::ScreenRect>();
    auto& button = answer.AddComponent<Engine::Button>();
    button.image = &answer.AddComponent<Engine::Image>();
    world.Create("Label", &answer.GetTransform()).AddComponent<Engine::TextLabel>();
    popup->answerButtonPrefab = &button;
    ask->askPopup = popup;
  }

  void Start() { rig.Start(); }

  EngineManagerRig rig;
  Velkor::NotificationSystem::NotificationManager* notifications = nullptr;
  Velkor::NotificationSystem::NotificationPopup* toast = nullptr;
  Velkor::NotificationSystem::NotificationPopupAnimation* toastAnimation = nullptr;
  Velkor::AskSystem::AskManager* ask = nullptr;
  Velkor::AskSystem::AskPopup* popup = nullptr;
  Velkor::AskSystem::AskPopupAnimation* askAnimation = nullptr;
  Engine::SceneObject* row = nullptr;

private:
  template <class Animation>
  static Animation& Slider(Engine::SceneObject& object) {
    auto& animation = object.AddComponent<Animation>();
    animation.canvasGroup = &object.AddComponent<Engine::ScreenGroup>();
    animation.rectTransform = &object.AddComponent<Engine::ScreenRect>();
    animation.from = {0.0f, 300.0f, 0.0f};
    animation.to = {0.0f, 0.0f, 0.0f};
    return animation;
  }
};

}  // namespace Testing
