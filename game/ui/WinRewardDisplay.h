#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "framework/progression/WinReward.h"

namespace Engine {
class Routine;
class TextLabel;
}  // namespace Engine

namespace Ravlin::UI {

/// The win menu's account of what the win paid, counted up part by part on real time: "Level 3 +12 $",
/// "Number left +4 $", "Stars +5 $" (only when the level has stars), then the total "+21 $".
class WinRewardDisplay final : public Engine::Component {
public:
  /// Designer-set labels; any may be missing.
  Engine::Ref<Engine::TextLabel> levelText;
  Engine::Ref<Engine::TextLabel> pointsText;
  Engine::Ref<Engine::TextLabel> starsText;
  Engine::Ref<Engine::TextLabel> totalText;
  /// Designer-set: what the points line calls the points.
  std::string pointsName = "Number left";
  std::string starsName = "Stars";
  /// Designer-set: written after every amount.
  std::string currencySuffix = " $";
  /// Designer-set: real seconds before the count starts (the menu comes in), and that each part counts.
  float startDelay = 0.4f;
  float countSeconds = 0.5f;

  /// Empties the lines and counts the player's pay for the win up, once it is paid.
  void Play();

  /// The line of one part: "Level 3 +12 $".
  std::string Line(const std::string& name, int amount) const;

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  Engine::Routine CountUp();
  Engine::Routine Count(Engine::Ref<Engine::TextLabel> label, std::string name, int amount);

  Engine::RoutineHandle _counting;
};

}  // namespace Ravlin::UI
