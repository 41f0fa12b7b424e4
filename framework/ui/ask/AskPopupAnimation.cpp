/*
 * Stopping all routines before starting one also drops the interrupted animation's callback, such
 * as the popup's deactivation.
 */
#include "framework/ui/ask/AskPopupAnimation.h"

namespace Velkor::AskSystem {

void AskPopupAnimation::AnimateIn(std::function<void()> action) {
  StopAllRoutines();
  StartRoutine(FadeIn(std::move(action)));
}

void AskPopupAnimation::AnimateOut(std::function<void()> action) {
  StopAllRoutines();
  StartRoutine(FadeOut(std::move(action)));
}

}  // namespace Velkor::AskSystem
