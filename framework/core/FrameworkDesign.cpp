#include "framework/core/FrameworkDesign.h"

#include "engine/assets/Assets.h"

namespace Velkor::Core {

namespace {
const Engine::AssetRegistration<FrameworkDesign> registration("FrameworkDesign");
}  // namespace

void FrameworkDesign::Fields(Engine::FieldVisitor& visitor) {
  visitor("settings", settings);
  visitor("saveOnLoseFocus", saveOnLoseFocus);
  visitor("cover", cover);
  visitor("coverDuration", coverDuration);
  visitor("coverColor", coverColor);
}

}  // namespace Velkor::Core
