#pragma once

#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/core/TeamType.h"

namespace Ravlin::NumberSystem {

/// The record of one team, edited inline in the team registry and shared from there by reference.
struct TeamData {
  Core::TeamType teamType = Core::TeamType::Player;
  /// Used for tinting; cyan unless the designer says otherwise.
  Engine::Color teamColor = {0.0f, 1.0f, 1.0f, 1.0f};
  /// Worn by the team's digit models, dollar signs, tokens and bridge planks (an asset, shared).
  Engine::Material* teamMaterial = nullptr;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("teamType", teamType);
    visitor("teamColor", teamColor);
    visitor("teamMaterial", teamMaterial);
  }
};

}  // namespace Ravlin::NumberSystem
