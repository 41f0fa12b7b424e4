#pragma once

namespace Engine {
class ScreenRect;
}

namespace Ravlin::UI {

/// The end menus' title entrance: the label's rectangle is set to 250 x 250 at once and, 0.1 seconds later,
/// stretched to 800 x 250 over 0.25 seconds with back-out easing, on game time.
void StretchTitle(Engine::ScreenRect& label);

}  // namespace Ravlin::UI
