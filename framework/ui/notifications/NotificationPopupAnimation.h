#pragma once

#include "framework/ui/widgets/SlideFadeAnimation.h"

namespace Velkor::NotificationSystem {

/// The toast's entrance and exit: a fade with a slide, on real time.
class NotificationPopupAnimation : public UI::WidgetSystem::SlideFadeAnimation {};

}  // namespace Velkor::NotificationSystem
