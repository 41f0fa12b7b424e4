#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class FeedbackSequence;
}

namespace Velkor::UI::TabSystem {

/// One page of a tab screen.
class TabContainer : public Engine::Component {
public:
  /// Designer-set, optional: played whenever the page is selected.
  Engine::Ref<Engine::FeedbackSequence> openContainerFeedbacks;

  void SetSelection(bool selection);

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Velkor::UI::TabSystem
