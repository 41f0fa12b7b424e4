#pragma once

#include "app/render/DrawList.h"
#include "app/render/UiDrawList.h"
#include "engine/world/World.h"

namespace App {

/// Turns what a world's loaded scenes show into draw lists: the main camera, the active scene's sky, every enabled mesh
/// renderer and world label of an active object, and the screen UI (images, labels, a joystick's visuals while it is
/// pressed) laid out on the world's screen, in hierarchy order. It only reads the scene.
/// An image is drawn in the shape it names (`Image::shape`).
class SceneReader {
public:
  static void Read(Engine::World& world, DrawList& draw, UiDrawList& ui);
};

}  // namespace App
