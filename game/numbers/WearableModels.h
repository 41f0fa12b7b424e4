#pragma once

#include <span>
#include <string_view>

namespace Engine {
class Transform;
class World;
}  // namespace Engine

/// The wearable items of the game's shop as block models, each a hidden `CharacterItem` named after its item,
/// standing on top of the dollar sign until a pickup of that name puts it on.
namespace Ravlin::NumberSystem::WearableModels {

/// The item names, in shop order.
std::span<const std::string_view> Names();
/// Every wearable under the dollar sign's object `dollar`.
void Build(Engine::World& world, Engine::Transform& dollar);

}  // namespace Ravlin::NumberSystem::WearableModels
