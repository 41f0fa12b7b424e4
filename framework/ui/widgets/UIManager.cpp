/*
 * Gathers the modules into refs before setting any up, so one whose ref has since become empty is
 * skipped.
 */
#include "framework/ui/widgets/UIManager.h"

#include "engine/core/SceneObject.h"

namespace Velkor::UI {

void UIManager::OnCreate() {
  _instance = this;
  _setups.clear();
  for (Core::ISetupUI* setup : GetAllInChildren<Core::ISetupUI>(true)) _setups.emplace_back(setup);
  for (const Engine::Ref<Core::ISetupUI>& setup : _setups) {
    if (setup) setup->Setup(*this);
  }
}

}  // namespace Velkor::UI
