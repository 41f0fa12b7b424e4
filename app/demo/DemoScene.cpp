#include "app/demo/DemoScene.h"

namespace App {

void DemoScene::Build(Engine::World& world) { world.ActivateScene(world.CreateScene("Demo")); }

std::string DemoScene::Summary() const { return "The demo scene ran."; }

}  // namespace App
