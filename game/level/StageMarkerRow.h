#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ravlin::LevelSystem {

class LevelLoader;

/// Fits the row of stage markers on its object to the loaded level: its `marker` (a child, the first stage's
/// marker) is copied once for each further stage, the row's rectangle is made as wide as its markers (laid
/// out by a `HorizontalLayoutGroup`) so it stays centred on its anchor, and the last image of each marker,
/// drawn over the others, is what the `LevelUI` of the object lights; the image of the marker's child named
/// `rivalMark`, when it has one, is where the `LevelUI` shows the leading rival. It does this on creation, which comes
/// when its menu first opens, after the level is built; the `LevelUI` comes after it on the object, so it
/// starts with the markers in place.
class StageMarkerRow final : public Engine::Component {
public:
  /// Designer-set: whose level to follow.
  Engine::Ref<LevelLoader> levelLoader;
  /// Designer-set: the first marker, copied for the others.
  Engine::Ref<Engine::SceneObject> marker;
  /// Designer-set: the name of the marker's child that marks the leading rival.
  std::string rivalMark = "Rival";

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
};

}  // namespace Ravlin::LevelSystem
