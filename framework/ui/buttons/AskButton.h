#pragma once

#include "framework/ui/buttons/SimpleButton.h"

namespace Velkor::AskSystem {

/// A simple button for answer templates; it adds nothing of its own.
class AskButton : public UI::Components::SimpleButton {};

}  // namespace Velkor::AskSystem
