/*
 * Looks the demo's interface up by paths under "Screen"; path and component type both have to
 * match the scene file, because a failed lookup leaves an empty reference and reports nothing.
 */
#include "app/demo/DemoScreen.h"

#include "app/demo/DemoScene.h"
#include "engine/core/SceneObject.h"

namespace App {

DemoScreen DemoScreen::Find(const Engine::Scene& scene) {
  DemoScreen screen;
  screen.title = DemoScene::Find<Engine::TextLabel>(scene, "Screen/Title/Label");
  screen.toastButton = DemoScene::Find<Engine::Button>(scene, "Screen/Toast Button");
  screen.toast = DemoScene::Find<DemoToast>(scene, "Screen/Toast");
  screen.slider = DemoScene::Find<Engine::Slider>(scene, "Screen/Slider");
  screen.joystick = DemoScene::Find<Engine::OnScreenJoystick>(scene, "Screen/Joystick Area");
  return screen;
}

}  // namespace App
