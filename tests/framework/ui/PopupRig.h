/*
 * Builds the notification toast and the question popup out of plain scene objects and places them
 * below an engine manager, for tests that show popups. `PopupModules` makes and wires the objects
 * under a root it is given, and `PopupRig` combines it with an engine manager and its time module.
 * Construction just assembles the parts; a test can still change them before it calls `Start`.
 */
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/ask/AskPopupAnimation.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "framework/ui/notifications/NotificationPopupAnimation.h"
#include "tests/framework/EngineManagerRig.h"

namespace Testing {

/// The toast (sliding from y 300 to y 0) and the question popup with an answer-button template in its row, as
/// modules below the engine manager's object `root`.
class PopupModules {
public:
  explicit PopupModules(Engine::SceneObject& root) : _world(&root.GetWorld()) {
    notifications = &Create("Notifications", root).AddComponent<Velkor::NotificationSystem::NotificationManager>();
    Engine::SceneObject& toastObject = Create("Toast", notifications->Object());
    toast = &toastObject.AddComponent<Velkor::NotificationSystem::NotificationPopup>();
    toastAnimation = &Slider<Velkor::NotificationSystem::NotificationPopupAnimation>(toastObject);
    toast->popupAnimation = toastAnimation;
    toast->text = &Create("Text", toastObject).AddComponent<Engine::TextLabel>();
    Engine::SceneObject& icon = Create("Icon", toastObject);
    // Differs from the 90 and 80 in the icon entry below, so a popup that applies those numbers
    // can be told from one that does not.
    icon.AddComponent<Engine::ScreenRect>().size = {64.0f, 64.0f};
    toast->iconImage = &icon.AddComponent<Engine::Image>();
    notifications->notificationPopup = toast;
    // Just `Idle` has an entry, so a test that needs another icon type has to add it.
    notifications->icons = {{Velkor::NotificationSystem::NotificationIconType::Idle, {"bell", {90.0f, 80.0f}}}};

    ask = &Create("Ask", root).AddComponent<Velkor::AskSystem::AskManager>();
    Engine::SceneObject& popupObject = Create("Popup", ask->Object());
    popup = &popupObject.AddComponent<Velkor::AskSystem::AskPopup>();
    askAnimation = &Slider<Velkor::AskSystem::AskPopupAnimation>(popupObject);
    popup->popupAnimation = askAnimation;
    popup->questionText = &Create("Question", popupObject).AddComponent<Engine::TextLabel>();
    row = &Create("Row", popupObject);
    // The template sits in the row itself, so it counts among the children of `row` next to any
    // answer buttons made from it.
    Engine::SceneObject& answer = Create("AnswerTemplate", *row);
    answer.AddComponent<Engine::ScreenRect>();
    auto& button = answer.AddComponent<Engine::Button>();
    button.image = &answer.AddComponent<Engine::Image>();
    Create("Label", answer).AddComponent<Engine::TextLabel>();
    // The prefab is a live object of this scene and not an asset, so it lasts as long as the scene
    // object does.
    popup->answerButtonPrefab = &button;
    ask->askPopup = popup;
  }

  // These point to components that belong to the world's objects and are not owned here, so they
  // must not be used once those objects are gone.
  Velkor::NotificationSystem::NotificationManager* notifications = nullptr;
  Velkor::NotificationSystem::NotificationPopup* toast = nullptr;
  Velkor::NotificationSystem::NotificationPopupAnimation* toastAnimation = nullptr;
  Velkor::AskSystem::AskManager* ask = nullptr;
  Velkor::AskSystem::AskPopup* popup = nullptr;
  Velkor::AskSystem::AskPopupAnimation* askAnimation = nullptr;
  Engine::SceneObject* row = nullptr;

private:
  Engine::SceneObject& Create(const std::string& name, Engine::SceneObject& parent) {
    return _world->CreateObject(name, &parent.GetTransform());
  }
  template <class Animation>
  static Animation& Slider(Engine::SceneObject& object) {
    // Adds the group and the rectangle that the animation moves, so callers do not add their own
    // to the same object. Any animation type with these four fields fits.
    auto& animation = object.AddComponent<Animation>();
    animation.canvasGroup = &object.AddComponent<Engine::ScreenGroup>();
    animation.rectTransform = &object.AddComponent<Engine::ScreenRect>();
    animation.from = {0.0f, 300.0f, 0.0f};
    animation.to = {0.0f, 0.0f, 0.0f};
    return animation;
  }

  // Taken from the root, so the popups land in the same world as their parent.
  Engine::World* _world;
};

/// The engine manager with its time module, made before the popups go below it.
struct TimedEngineRig {
  // The time module is added in the constructor body, once `rig` exists, and so ahead of the popup
  // modules.
  explicit TimedEngineRig(TestWorld& world) : rig(world) { rig.AddModule<Velkor::Core::VelkorTimeManager>("Time"); }
  EngineManagerRig rig;
};

/// The engine manager with its time module and the popups; `Start` sets the modules up.
class PopupRig : public TimedEngineRig, public PopupModules {
public:
  // Bases are built in the order they are listed, so `rig.root` exists when `PopupModules` uses
  // it. With the two swapped it would be read before `rig` is constructed.
  explicit PopupRig(TestWorld& world) : TimedEngineRig(world), PopupModules(rig.root) {}
  void Start() { rig.Start(); }
};

}  // namespace Testing
