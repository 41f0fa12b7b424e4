#include "game/player/BotStick.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/world/World.h"
#include "game/core/Directions.h"

namespace Ravlin::Player {

namespace {

/// Where on the screen a finger looks for the stick, as fractions of the window from its top left: the lower
/// middle first, where a thumb rests and no menu button sits, then further out.
constexpr Engine::Vector2 Spots[] = {{0.5f, 0.75f}, {0.5f, 0.6f},  {0.3f, 0.8f}, {0.7f, 0.8f},
                                     {0.5f, 0.9f},  {0.5f, 0.45f}, {0.2f, 0.6f}, {0.8f, 0.6f}};

bool Reaches(const Engine::SceneObject* hit, const Engine::SceneObject& stick) {
  for (const Engine::SceneObject* object = hit; object != nullptr; object = object->Parent()) {
    if (object == &stick) return true;
  }
  return false;
}

}  // namespace

Engine::Vector2 BotStick::DeflectionFor(Engine::Vector3 direction, Engine::Vector3 cameraRight,
                                        Engine::Vector3 cameraForward) {
  const Engine::Vector3 right = Core::FlatUnitOrZero(cameraRight);
  const Engine::Vector3 forward = Core::FlatUnitOrZero(cameraForward);
  // direction = right * h + forward * v on the ground, solved for h and v.
  const float determinant = right.x * forward.z - forward.x * right.z;
  Engine::Vector2 deflection;
  if (std::abs(determinant) > 1e-4f) {
    deflection = {(direction.x * forward.z - forward.x * direction.z) / determinant,
                  (right.x * direction.z - direction.x * right.z) / determinant};
  } else {
    // A camera looking straight down turns the stick by its right direction alone.
    deflection = {Engine::Vector3::Dot(direction, right), 0.0f};
  }
  if (deflection.SqrMagnitude() > 1.0f) deflection = deflection.Normalized();
  return deflection;
}

bool BotStick::FindSpot(Engine::World& world, const Engine::OnScreenJoystick& joystick, Engine::Vector2& spot) {
  const Engine::Vector2 window = world.Screen().WindowSize();
  for (Engine::Vector2 fraction : Spots) {
    const Engine::Vector2 candidate{window.x * fraction.x, window.y * fraction.y};
    if (Reaches(world.PointerRouter().HitTest(world.Screen().WindowToScreen(candidate)), joystick.Object())) {
      spot = candidate;
      return true;
    }
  }
  return false;
}

void BotStick::Push(Engine::World& world, const Engine::OnScreenJoystick& joystick, const Engine::Transform& camera,
                    Engine::Vector3 direction) {
  if (!_down) {
    if (FindSpot(world, joystick, _spot)) Report(world, true, _spot);
    return;
  }
  const Engine::Vector2 deflection = DeflectionFor(direction, camera.Right(), camera.Forward());
  const float range = joystick.movementRange * world.Screen().ScaleFactor();
  // Window pixels grow downwards, the stick's vertical upwards.
  Report(world, true, {_spot.x + deflection.x * range, _spot.y - deflection.y * range});
}

void BotStick::LetGo(Engine::World& world) {
  if (_down) Report(world, false, _reported);
}

void BotStick::Report(Engine::World& world, bool down, Engine::Vector2 position) {
  // Only changes are reported, as a finger resting still sends nothing.
  if (down == _down && position == _reported) return;
  _down = down;
  _reported = position;
  world.Input().SetPointer(down, position);
}

}  // namespace Ravlin::Player
