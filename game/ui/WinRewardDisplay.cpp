/*
 * Counts a win's pay up on the labels with routines. Play clears the lines and starts CountUp,
 * which waits, reads the pay and awaits Count for one part after another, so a part starts only
 * when the one before it has finished.
 */
#include "game/ui/WinRewardDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/core/WorldLookup.h"
#include "game/player/PlayerEarnings.h"

namespace Ravlin::UI {

void WinRewardDisplay::Fields(Engine::FieldVisitor& visitor) {
  visitor("levelText", levelText);
  visitor("pointsText", pointsText);
  visitor("starsText", starsText);
  visitor("totalText", totalText);
  visitor("pointsName", pointsName);
  visitor("starsName", starsName);
  visitor("currencySuffix", currencySuffix);
  visitor("startDelay", startDelay);
  visitor("countSeconds", countSeconds);
}

std::string WinRewardDisplay::Line(const std::string& name, int amount) const {
  return (name.empty() ? "" : name + " ") + "+" + std::to_string(amount) + currencySuffix;
}

void WinRewardDisplay::Play() {
  for (const Engine::Ref<Engine::TextLabel>& label : {levelText, pointsText, starsText, totalText}) {
    if (label) label->text.clear();
  }
  // Without this, reopening the menu during a count would leave two routines writing the same
  // labels.
  StopRoutine(_counting);
  _counting = StartRoutine(CountUp());
}

Engine::Routine WinRewardDisplay::CountUp() {
  // The menu opens as the win is announced; the player is paid in the same announcement.
  co_await Engine::WaitRealSeconds(startDelay);
  const auto* earnings = Core::FirstInWorld<Player::PlayerEarnings>(World());
  // With no pay recorded after the delay, the routine ends and the lines stay empty.
  if (earnings == nullptr || !earnings->PaidForTheWin()) co_return;
  const Velkor::LevelsSystem::WinReward::Pay pay = *earnings->PaidForTheWin();
  co_await Count(levelText, "Level " + std::to_string(pay.level), pay.levelReward);
  co_await Count(pointsText, pointsName, pay.pointsBonus);
  if (pay.stars > 0) co_await Count(starsText, starsName, pay.starsBonus);
  co_await Count(totalText, "", pay.Total());
}

Engine::Routine WinRewardDisplay::Count(Engine::Ref<Engine::TextLabel> label, std::string name, int amount) {
  const double start = World().Time().RealTime();
  // A missing label ends its part at once, so the next part starts without a pause.
  while (label) {
    const double done = countSeconds > 0.0f ? (World().Time().RealTime() - start) / countSeconds : 1.0;
    // Capping at 1 makes the last frame show the exact amount: 12 over 0.5 seconds reads 6 at 0.25
    // seconds and 12 from 0.5 on.
    const int shown = static_cast<int>(std::lround(std::min(done, 1.0) * amount));
    label->text = Line(name, shown);
    if (done >= 1.0) co_return;
    co_await Engine::NextFrame();
  }
}

}  // namespace Ravlin::UI
