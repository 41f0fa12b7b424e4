#pragma once

#include "app/run/RunnableScene.h"

namespace App {

/// A small scene that shows what the engine and the app can do, until the game's own scene exists.
class DemoScene final : public RunnableScene {
public:
  void Build(Engine::World& world) override;
  std::string Summary() const override;
};

}  // namespace App
