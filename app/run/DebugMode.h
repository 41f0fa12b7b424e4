#pragma once

#include "app/run/RunOptions.h"

namespace Engine {
class World;
}

namespace App {

/// `--debug`: turns the designer settings' debug mode on. Call before the scene is built, so every component that
/// reads the settings on creation sees it.
void ApplyDebugOption(const RunOptions& options, Engine::World& world);

}  // namespace App
