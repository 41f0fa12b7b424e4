#pragma once

#include "engine/core/Component.h"

namespace Velkor::UI::TabSystem {

/// A drag that begins over this object or anything below it leaves the tab strip still (a scrolling list in a
/// page, say).
class TabIgnoreDrag : public Engine::Component {};

}  // namespace Velkor::UI::TabSystem
