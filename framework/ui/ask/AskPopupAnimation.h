#pragma once

#include <functional>

#include "framework/ui/widgets/SlideFadeAnimation.h"

namespace Velkor::AskSystem {

/// The question popup's entrance and exit: a fade with a slide, on real time. Starting one stops the other,
/// so a late exit never hides a popup that has come back.
class AskPopupAnimation : public UI::WidgetSystem::SlideFadeAnimation {
public:
  void AnimateIn(std::function<void()> action = {});
  void AnimateOut(std::function<void()> action = {});
};

}  // namespace Velkor::AskSystem
