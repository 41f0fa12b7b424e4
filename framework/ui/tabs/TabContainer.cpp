/*
 * Plays the page's feedback on selection; deselecting does nothing here, as TabManager moves the
 * strip rather than hiding pages.
 */
#include "framework/ui/tabs/TabContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"

namespace Velkor::UI::TabSystem {

void TabContainer::Fields(Engine::FieldVisitor& visitor) { visitor("openContainerFeedbacks", openContainerFeedbacks); }

void TabContainer::SetSelection(bool selection) {
  if (selection && openContainerFeedbacks) openContainerFeedbacks->Play();
}

}  // namespace Velkor::UI::TabSystem
