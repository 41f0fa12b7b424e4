#pragma once

#include <string>

#include "framework/progression/Item.h"

namespace Velkor::ItemSystem {

/// An item that opens by itself once its accumulated progress reaches `maxProgression`. The progress is kept
/// under `itemName` + the owner's id + "Progression".
class ItemProgressionUnlock : public Item {
public:
  /// Designer-set: the progress at which the item opens.
  float maxProgression = 100.0f;

  float CurrentProgression() const { return _currentProgression; }

  /// Loads the progress; the item starts open when free, at its maximum progress, or saved open (bought).
  void Setup(IItemOwner& itemOwner, Engine::KeyValueStore& store) override;
  /// Adds to the progress (saved) and opens the item once it reaches the maximum; negative amounts are taken
  /// too, and never lock it again.
  void AddProgression(float amount);

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  std::string GetProgressionsStoreKey() const;
  void SetCurrentProgression(float progression);

  float _currentProgression = 0.0f;
};

}  // namespace Velkor::ItemSystem
