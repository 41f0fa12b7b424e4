/*
 * Switches a row of star images on or off to match a count from the levels manager. Enabling looks
 * up the manager, subscribes and applies the present count; each later change goes through
 * ShowStars, which touches only the stars whose visibility differs.
 */
#include "framework/progression/StarsDisplay.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "framework/progression/LevelsManager.h"

namespace Velkor::LevelsSystem {

namespace {
constexpr float PopDuration = 0.25f;
}  // namespace

void StarsDisplay::OnEnabled() {
  Widget::OnEnabled();
  _levels = LevelsManager::Instance();
  if (!_levels) {
    World().Log().Error("StarsDisplay on " + Object().Name() +
                        ": no LevelsManager is set up; expected one below the engine manager");
    return;
  }
  _levels->OnCurrentStarsChanged.Subscribe(this, &StarsDisplay::ShowStars);
  ShowStars(_levels->CurrentStars());
}

void StarsDisplay::OnDisabled() {
  Widget::OnDisabled();
  if (_levels) _levels->OnCurrentStarsChanged.Unsubscribe(this, &StarsDisplay::ShowStars);
  _levels = nullptr;
}

void StarsDisplay::ShowStars(std::int32_t count) {
  // One tween per star at the same index, empty image references included, so both lists stay
  // aligned.
  _pops.resize(stars.size());
  for (std::size_t index = 0; index < stars.size(); ++index) {
    if (!stars[index]) continue;
    Engine::SceneObject& star = stars[index]->Object();
    // Compares across signedness: a count of -1 shows no star, where a plain comparison would turn
    // it into a huge number and show them all. With three stars, 2 shows the first two and 5 shows
    // all.
    const bool shown = std::cmp_less(index, count);
    // Going from one star to two animates only the second; the first is already active and keeps
    // its scale.
    if (shown && !star.ActiveSelf()) {
      star.SetActive(true);
      _pops[index].Kill();
      _pops[index] = Engine::TransformTweens::LocalScale(star.GetTransform(), {1, 1, 1}, PopDuration)
                         .From(Engine::Vector3{0, 0, 0})
                         .SetEase(Engine::Ease::OutBack);
    } else if (!shown && star.ActiveSelf()) {
      _pops[index].Kill();
      star.SetActive(false);
    }
  }
}

void StarsDisplay::Fields(Engine::FieldVisitor& visitor) {
  Widget::Fields(visitor);
  visitor("stars", stars);
}

}  // namespace Velkor::LevelsSystem
