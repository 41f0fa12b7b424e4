/*
 * Lists the design asset's fields by name for a visitor, so that code knowing only the visitor
 * interface can reach them.
 */
#include "framework/FrameworkDesign.h"

#include "engine/audio/AudioClip.h"
#include "framework/progression/Item.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "framework/save/SaveDataBool.h"
#include "framework/sound/SoundData.h"

namespace Velkor {

// All data members of the class are listed; one added to the header stays invisible to visitors
// until it gets a line here.
void FrameworkDesign::Fields(Engine::FieldVisitor& visitor) {
  visitor("settings", settings);
  visitor("saveOnLoseFocus", saveOnLoseFocus);
  // `EnumNames` in the header holds the names of this enum in the order of its enumerators, so
  // both must change together.
  visitor("cover", cover);
  visitor("coverDuration", coverDuration);
  visitor("coverColor", coverColor);
  visitor("coverBarColor", coverBarColor);
  visitor("saveData", saveData);
  visitor("musicSettings", musicSettings);
  visitor("soundSettings", soundSettings);
  visitor("hapticSettings", hapticSettings);
  visitor("click", click);
  visitor("allSounds", allSounds);
  visitor("ambientClip", ambientClip);
  visitor("levelsType", levelsType);
  visitor("levelsCount", levelsCount);
  visitor("maxStarsCount", maxStarsCount);
  visitor("money", money);
  visitor("allWallets", allWallets);
  visitor("mainScore", mainScore);
  visitor("scores", scores);
  visitor("allItems", allItems);
  visitor("shops", shops);
  visitor("notificationIcons", notificationIcons);
  visitor("popupColor", popupColor);
}

}  // namespace Velkor
