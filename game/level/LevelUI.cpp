/*
 * Drives two rows of stage images from the progress of the race. The player's row is pushed: the
 * level's index event calls Show. The rivals' row is polled: each frame looks up the leading
 * rival's stage and repaints when its index differs from the one last shown. Both rows need the
 * level, which is looked up on enabling and then kept; without it the frame update does nothing.
 */
#include "game/level/LevelUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/level/Level.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::LevelSystem {

namespace {

Level* FindLevel(Engine::World& world) {
  for (const auto& scene : world.Scenes()) {
    for (const auto& root : scene->Roots()) {
      if (Level* level = root->GetInChildren<Level>()) return level;
    }
  }
  return nullptr;
}

}  // namespace

void LevelUI::Fields(Engine::FieldVisitor& visitor) {
  visitor("stages", stages);
  visitor("rivalStages", rivalStages);
}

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
  int leading = 0;
  ShowRival(leading, LeadingRival(leading));
}

void LevelUI::OnDisabled() {
  if (_level && _subscribed) _level->OnCurrentStageIndexChanged.Unsubscribe(this, &LevelUI::Show);
  _subscribed = false;
}

void LevelUI::OnFrame() {
  if (!_level) return;
  int leading = 0;
  const NumberSystem::CharacterNumberController* rival = LeadingRival(leading);
  if (leading != _rivalIndex) ShowRival(leading, rival);
}

const NumberSystem::CharacterNumberController* LevelUI::LeadingRival(int& stageIndex) const {
  stageIndex = 0;
  // Counts down from the last stage and stops before index 0: with four stages k is 3, 2, 1. The
  // test precedes the decrement, so an empty list ends at once.
  for (std::size_t k = _level->stages.size(); k-- > 1;) {
    const Stage* stage = _level->stages[k].Get();
    if (stage == nullptr) continue;
    for (const auto& character : stage->AllCharactersInStage()) {
      if (!character || character->TeamType() == Core::TeamType::Player) continue;
      stageIndex = static_cast<int>(k);
      return character.Get();
    }
  }
  return nullptr;
}

void LevelUI::ShowRival(int index, const NumberSystem::CharacterNumberController* rival) {
  _rivalIndex = index;
  const NumberSystem::TeamData* team = rival != nullptr ? rival->TeamData() : nullptr;
  for (std::size_t k = 0; k < rivalStages.size(); ++k) {
    Engine::Image* mark = rivalStages[k].Get();
    if (mark == nullptr) continue;
    mark->SetEnabled(static_cast<int>(k) == index);
    // With no leading rival the mark at index 0 is shown in whatever colour it already has.
    if (team != nullptr) mark->color = team->teamColor;
  }
}

void LevelUI::Show(int index) {
  for (std::size_t k = 0; k < stages.size(); ++k) {
    // Index 2 lights markers 0, 1 and 2. The comparison is signed, so a negative index turns the
    // whole row off.
    if (stages[k]) stages[k]->SetEnabled(static_cast<int>(k) <= index);
  }
}

}  // namespace Ravlin::LevelSystem
