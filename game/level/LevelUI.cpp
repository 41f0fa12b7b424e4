/*
 * Lights stage markers by following the level's stage index: it subscribes to the change event
 * while enabled and also applies the current index itself, since a change made while disabled is
 * not delivered.
 */
#include "game/level/LevelUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/level/Level.h"

namespace Ravlin::LevelSystem {

namespace {

// Takes the first Level met, going through scenes and their roots in order.
Level* FindLevel(Engine::World& world) {
  for (const auto& scene : world.Scenes()) {
    for (const auto& root : scene->Roots()) {
      if (Level* level = root->GetInChildren<Level>()) return level;
    }
  }
  return nullptr;
}

}  // namespace

void LevelUI::Fields(Engine::FieldVisitor& visitor) { visitor("stages", stages); }

void LevelUI::OnEnabled() {
  if (!_level) _level = FindLevel(World());
  if (!_level) {
    World().Log().Error("LevelUI on " + Object().Name() + ": no Level in the scene; the markers stay as they are");
    return;
  }
  // Every enabling subscribes (once) and shows the index at once, so a re-enabled overlay keeps following.
  if (!_subscribed) {
    _level->OnCurrentStageIndexChanged.Subscribe(this, &LevelUI::Show);
    _subscribed = true;
  }
  Show(_level->CurrentStageIndex());
}

void LevelUI::OnDisabled() {
  if (_level && _subscribed) _level->OnCurrentStageIndexChanged.Unsubscribe(this, &LevelUI::Show);
  _subscribed = false;
}

// Index 2 enables markers 0, 1 and 2 and disables the rest; a negative index disables all. Empty
// slots are skipped.
void LevelUI::Show(int index) {
  for (std::size_t k = 0; k < stages.size(); ++k) {
    if (stages[k]) stages[k]->SetEnabled(static_cast<int>(k) <= index);
  }
}

}  // namespace Ravlin::LevelSystem
