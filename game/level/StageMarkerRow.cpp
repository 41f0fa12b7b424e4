/*
 * Builds one marker per stage of the loaded level, then refills the image lists of the `LevelUI`
 * on the same object and widens the row to fit. All of it happens once, in `OnCreate`, so the
 * level has to be loaded by then; without one the count is 0 and both lists end up empty.
 */
#include "game/level/StageMarkerRow.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelUI.h"

namespace Ravlin::LevelSystem {

void StageMarkerRow::Fields(Engine::FieldVisitor& visitor) {
  visitor("levelLoader", levelLoader);
  visitor("marker", marker);
  visitor("rivalMark", rivalMark);
}

void StageMarkerRow::OnCreate() {
  auto* markers = Get<LevelUI>();
  const Level* level = levelLoader ? levelLoader->LoadedLevel() : nullptr;
  if (markers == nullptr || !marker) {
    World().Log().Error("StageMarkerRow on " + Object().Name() + ": expected a LevelUI on its object and a marker");
    return;
  }
  const int count = level != nullptr ? level->GetAllStagesCount() : 0;
  // No level, no markers.
  marker->SetActive(count > 0);
  std::vector<Engine::SceneObject*> row{marker.Get()};
  // Starts at 1 because the original marker serves the first stage; the first copy's name ends in
  // 2.
  for (int stage = 1; stage < count; ++stage) {
    Engine::SceneObject& copy = World().Clone(*marker, &GetTransform());
    copy.SetName(marker->Name() + " " + std::to_string(stage + 1));
    row.push_back(&copy);
  }
  markers->stages.clear();
  markers->rivalStages.clear();
  for (int stage = 0; stage < count; ++stage) {
    Engine::SceneObject& copy = *row[static_cast<std::size_t>(stage)];
    const std::vector<Engine::Image*> images = copy.GetAllInChildren<Engine::Image>(true);
    if (!images.empty()) markers->stages.emplace_back(images.back());
    for (const auto& child : copy.Children()) {
      // Only direct children are compared. A marker without a matching image adds nothing, so
      // `rivalStages` can be shorter than `stages`.
      if (child->Name() != rivalMark) continue;
      if (auto* mark = child->Get<Engine::Image>()) markers->rivalStages.emplace_back(mark);
    }
  }
  auto* rect = Get<Engine::ScreenRect>();
  const auto* markerRect = marker->Get<Engine::ScreenRect>();
  // A count of 0 is left out because it would subtract one spacing from the width.
  if (rect != nullptr && markerRect != nullptr && count > 0) {
    const auto* layout = Get<Engine::HorizontalLayoutGroup>();
    const float spacing = layout != nullptr ? layout->spacing : 0.0f;
    const float padding = layout != nullptr ? layout->padding.x * 2.0f : 0.0f;
    // Four markers 40 wide with spacing 10 and horizontal padding 5 give 160 + 30 + 10 = 200.
    rect->size.x = static_cast<float>(count) * markerRect->size.x + static_cast<float>(count - 1) * spacing + padding;
  }
}

}  // namespace Ravlin::LevelSystem
