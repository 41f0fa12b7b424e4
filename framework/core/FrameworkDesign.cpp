/*
 * Ties the design asset to its type name and to the text keys of its fields.
 */
#include "framework/core/FrameworkDesign.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "framework/save/SaveDataBool.h"
#include "framework/sound/SoundData.h"

namespace Velkor::Core {

namespace {
// Not read here: it exists for what its constructor does during static initialisation.
const Engine::AssetRegistration<FrameworkDesign> registration("FrameworkDesign");
}  // namespace

// The keys are separate strings, so renaming a member leaves the key as it was.
void FrameworkDesign::Fields(Engine::FieldVisitor& visitor) {
  visitor("settings", settings);
  visitor("saveOnLoseFocus", saveOnLoseFocus);
  visitor("cover", cover);
  visitor("coverDuration", coverDuration);
  visitor("coverColor", coverColor);
  visitor("saveData", saveData);
  visitor("musicSettings", musicSettings);
  visitor("soundSettings", soundSettings);
  visitor("hapticSettings", hapticSettings);
  visitor("click", click);
  visitor("allSounds", allSounds);
  visitor("ambientClip", ambientClip);
}

}  // namespace Velkor::Core
