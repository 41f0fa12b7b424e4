#pragma once

#include "app/demo/DemoToast.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace Engine {
class Scene;
}

namespace App {

/// The demo's screen interface, as its scene file lays it out under "Screen": a title, a button that brings in a
/// toast, a slider kept in the save store, and a floating joystick over the lower part of the screen.
struct DemoScreen {
  /// The toast button's colour, which a picture of the screen is checked against.
  static constexpr Engine::Color ButtonColor{0.95f, 0.5f, 0.2f};

  Engine::Ref<Engine::TextLabel> title;
  Engine::Ref<Engine::Button> toastButton;
  Engine::Ref<DemoToast> toast;
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::OnScreenJoystick> joystick;

  /// The interface among the scene's objects; what is missing stays empty.
  static DemoScreen Find(const Engine::Scene& scene);
};

}  // namespace App
