#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
class TextLabel;
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::LevelSystem {
class BlockBurst;
}

/// How the level's pieces look: the drawn parts the level builder adds beside the colliders. None of it
/// collides or moves a collider, so the look can change without changing how a level plays.
namespace Ravlin::LevelSystem::LevelLook {

/// The colours of the pieces that wear no team material.
namespace Colors {
inline constexpr Engine::Color StageFloor{0.6f, 0.66f, 0.72f};
inline constexpr Engine::Color Wall{0.7f, 0.68f, 0.64f};
inline constexpr Engine::Color Rail{0.5f, 0.36f, 0.24f};
inline constexpr Engine::Color BridgeDeck{0.72f, 0.6f, 0.45f};
inline constexpr Engine::Color Barrier{0.95f, 0.25f, 0.2f, 0.55f};
inline constexpr Engine::Color BridgeGate{0.88f, 0.88f, 0.92f};
inline constexpr Engine::Color GatePost{0.35f, 0.38f, 0.5f};
inline constexpr Engine::Color GoalFloor{0.98f, 0.9f, 0.55f};
inline constexpr Engine::Color GoalArch{0.95f, 0.45f, 0.65f};
inline constexpr Engine::Color Label{1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color PriceLabel{1.0f, 0.92f, 0.35f};
/// The dark outline of the labels that must read over anything: the characters' numbers and the prices.
inline constexpr Engine::Color LabelOutline{0.08f, 0.06f, 0.1f, 1.0f};
inline constexpr Engine::Color StepFlash{1.0f, 1.0f, 0.9f, 0.85f};
inline constexpr Engine::Color NumberGain{0.45f, 1.0f, 0.45f};
inline constexpr Engine::Color NumberLoss{1.0f, 0.42f, 0.36f};
}  // namespace Colors

/// A drawn box of `size` centred on `centre` (local to `parent`), in its own material of `color`.
Engine::MeshRenderer& Box(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Vector3 centre,
                          Engine::Vector3 size, Engine::Color color);

/// A text in the world that faces the camera, `height` units tall.
Engine::TextLabel& Label(Engine::World& world, std::string name, Engine::Transform& parent,
                         Engine::Vector3 localPosition, std::string text, float height, Engine::Color color);

/// A price in the world, `height` units tall: a `Label` in the prices' colour with the dark outline, so it reads
/// over the floor, a deck and the sky alike.
Engine::TextLabel& PriceLabel(Engine::World& world, std::string name, Engine::Transform& parent,
                              Engine::Vector3 localPosition, float height);

/// A token's look under its `body`: an upright coin showing `number` that bobs and turns for ever; returns the
/// coin, which takes the token's team material.
Engine::MeshRenderer& Token(Engine::World& world, Engine::Transform& body, int number);

/// The text a token of `number` shows: "+2", "-3", "0".
std::string TokenText(int number);

/// The finish arch over a goal of `width` whose floor top is the origin of `goal`.
void GoalArch(Engine::World& world, Engine::Transform& goal, float width, float depth);

/// A flat arrow on the ground pointing along `parent`'s +z and gliding forward and back, in `color`.
void GroundArrow(Engine::World& world, Engine::Transform& parent, Engine::Color color);

/// A chevron pointing down that bobs over `parent`'s origin, in `color`.
void Beacon(Engine::World& world, Engine::Transform& parent, Engine::Color color);

/// Makes `object` the confetti of a goal `width` wide: many small pieces in bright colours that fall from it
/// over the goal.
BlockBurst& Confetti(Engine::SceneObject& object, float width);

/// Posts either side of an equation gate of `width`.
void GatePosts(Engine::World& world, Engine::Transform& gate, float width, float height);

}  // namespace Ravlin::LevelSystem::LevelLook
