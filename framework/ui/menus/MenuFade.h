#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace Engine {
class Component;
class ScreenGroup;
}  // namespace Engine

namespace Velkor::UI::MenuSystem {

/// The fade that menus and pop-ups share, on real time so it runs while the game is paused.
namespace MenuFade {

/// Fading in, the group reacts to input at once and its opacity goes from 0 to 1 over `duration` seconds;
/// fading out, it stops reacting at once and goes from 1 to 0. `onComplete` is called at the end. Without a
/// group, `animation` reports the missing field and completes at once, so its widget does not hang half-way.
void Play(const Engine::Component& animation, const Engine::Ref<Engine::ScreenGroup>& group, bool fadeIn,
          float duration, std::function<void()> onComplete);
/// Stops the group's fade where it stands, without completing it.
void Stop(const Engine::Component& animation, const Engine::Ref<Engine::ScreenGroup>& group);

}  // namespace MenuFade

}  // namespace Velkor::UI::MenuSystem
