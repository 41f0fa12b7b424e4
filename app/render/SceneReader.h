#pragma once

#include "app/render/DrawList.h"
#include "app/render/UiDrawList.h"
#include "engine/core/World.h"

namespace App {

/// Turns what a world's loaded scenes show into draw lists: the main camera, every enabled mesh renderer of
/// an active object in hierarchy order, world labels and the screen UI. It only reads the scene.
class SceneReader {
public:
  /// `screenWidth` and `screenHeight` are the game picture's size in pixels.
  static void Read(Engine::World& world, float screenWidth, float screenHeight, DrawList& draw, UiDrawList& ui);
};

}  // namespace App
