#pragma once

#include "game/core/Character.h"

namespace Ravlin::EnemySystem {

/// The bridge-racing rival's motor: a plain character motor.
class Enemy final : public Core::Character {};

}  // namespace Ravlin::EnemySystem
