#pragma once

#include "engine/core/Component.h"

namespace Velkor {

/// Debug helper: the space key toggles the widget named "Test".
class Test : public Engine::Component {
public:
  static constexpr const char* WidgetName = "Test";

protected:
  void OnFrame() override;
};

}  // namespace Velkor
