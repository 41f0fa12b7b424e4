/*
 * Loads the game scene into a world, refuses it with a one-line reason when it cannot be played,
 * and records how its matches go. Build hooks Follow to the scene-loaded event before loading;
 * Follow starts a new record on each load and hooks OnStateChanged to the game manager, which
 * fills that record in. Summary and InView read the record later, while TapTargets looks at the
 * live scene. The handlers capture this object and `_world` is a plain pointer, so the object must
 * outlive those events and the world must outlive the object's later queries.
 */
#include "app/game/GameScene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "animation/AnimationTypes.h"
#include "app/game/ScenePieces.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/core/VelkorManager.h"
#include "framework/gameloop/GameManager.h"
#include "framework/progression/LevelsManager.h"
#include "framework/ui/buttons/ActionButton.h"
#include "framework/ui/menus/Menu.h"
#include "game/GameTypes.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/core/LevelManager.h"
#include "game/level/Goal.h"
#include "game/level/LevelLoader.h"
#include "game/numbers/CharacterNumberController.h"

namespace App {

namespace {

using Velkor::GameLoopSystem::GameLoopState;

// Cuts an overlong number to the buffer instead of writing past it; 12.34 gives "12.3".
std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", value);
  return text;
}

// Keeps the order of the scene's roots. The pointers own nothing, so they are to be used at once
// and not kept past the scene.
template <class T>
std::vector<T*> AllInScene(const Engine::Scene& scene) {
  std::vector<T*> found;
  for (const auto& root : scene.Roots()) {
    for (T* item : root->GetAllInChildren<T>()) found.push_back(item);
  }
  return found;
}

/// What the autopilot may tap: the buttons that start, pause, resume, end or replay the game. The settings and
/// service screens stay shut to it: it would open the privacy policy in a browser, or ask to reset the data and
/// leave the game frozen under a question it never answers.
bool DrivesTheGameLoop(const Engine::Button& button) {
  using Velkor::UI::Core::ActionButtonFunction;
  const auto* action = button.Get<Velkor::UI::Core::ActionButton>();
  // Rests on the declaration order of the enum: whatever stands at or before ReloadGame may be
  // tapped, so a new function placed there becomes open to the autopilot. A button without an
  // ActionButton is refused.
  return action != nullptr && action->function <= ActionButtonFunction::ReloadGame;
}

}  // namespace

// Checks from the outside in and reports the first failure. The error-code overloads turn a bad
// path into a message instead of an exception.
std::string GameScene::ContentProblem() {
  std::error_code error;
  // Made absolute so that the message shows which folder the working directory led to.
  const std::filesystem::path folder = std::filesystem::absolute(ContentFolder, error);
  const std::filesystem::path sceneFile = folder / "scenes" / (std::string(SceneName) + ".json");
  const std::string refusal = "Cannot play: the content folder " + folder.string() + " ";
  // Opening the listing is the whole test; its entries are not read.
  std::filesystem::directory_iterator listing(folder, error);
  if (error) return refusal + "cannot be read (" + error.message() + ")";
  if (!std::filesystem::is_regular_file(sceneFile, error)) return refusal + "holds no scene file " + sceneFile.string();
  // A file can exist and still refuse to be read, so it is opened once to find out.
  if (!std::ifstream(sceneFile).is_open()) return refusal + "does not let " + sceneFile.string() + " be read";
  return {};
}

bool GameScene::Build(Engine::World& world, std::string& problem) {
  problem = ContentProblem();
  if (!problem.empty()) return false;
  _world = &world;
  Lumora::RegisterAnimationTypes(world.Types());
  Ravlin::RegisterGameTypes(world.Types());

  if (_level) {
    // Read by the level counter as it is set up below, and by the level loader through it.
    Velkor::LevelsSystem::LevelsManager::StoreLevelIndexes(world.Store(), std::int32_t{*_level});
  }
  // The framework's root starts at once among the objects kept across loads, so its modules are set up before
  // any scene of the game starts, the first one as every reloaded one.
  if (auto* design = world.Assets().Load<Velkor::FrameworkDesign>(FrameworkAssetName)) {
    Velkor::FrameworkRoot::Build(world.KeptScene(), *design);
  }
  // Runs are counted from the finished sessions: none finished makes this run 1. At the largest
  // 32-bit value the number stays put, as adding one would overflow.
  if (const Velkor::Core::VelkorManager* manager = Velkor::Core::VelkorManager::Instance()) {
    const std::int32_t finished = manager->GameStatus()->CurrentSessionCount();
    _runNumber = finished < std::numeric_limits<std::int32_t>::max() ? finished + 1 : finished;
    world.Log().Info("Game run " + std::to_string(_runNumber));
  }
  // Must come before LoadScene, or the first load would pass without Follow and leave `_match`
  // empty, which Lacking takes for a scene that was not built.
  world.SceneManager().SceneLoaded.Subscribe([this](Engine::Scene& scene) { Follow(scene); });
  // Loaded at once: what it lacks is known now, and a match that could never start is not played.
  world.SceneManager().LoadScene(world.SceneManager().AddScene(SceneName));
  problem = Lacking(world);
  return problem.empty();
}

std::string GameScene::Lacking(Engine::World& world) const {
  const std::string scene = "Cannot play: the game scene " + std::string(SceneName) + " ";
  if (!_match || world.ActiveScene() == nullptr) return scene + "cannot be built (see the lines above)";
  std::string missing = ScenePieces::Missing(*world.ActiveScene());
  if (Velkor::Core::VelkorManager::Instance() == nullptr) {
    // Put in front of the other pieces, with a comma only when some follow: "the framework (asset
    // Framework), a GameManager".
    missing.insert(0, std::string("the framework (asset ") + FrameworkAssetName + ")" + (missing.empty() ? "" : ", "));
  }
  if (!missing.empty()) return scene + "lacks " + missing;
  // A level asked for (on the command line, or by a recording) that does not load is not played as another one.
  const auto* levels = Velkor::LevelsSystem::LevelsManager::Instance();
  // Zero means there is nothing to compare: no level was asked for, or there is no levels manager
  // to ask for the count.
  const int wanted =
      _level && levels != nullptr ? Ravlin::LevelSystem::LevelLoader::LevelNumberOf(*_level, levels->levelsCount) : 0;
  if (wanted != 0 && _match->level != wanted) {
    return "Cannot play: level " + std::to_string(*_level) + " (file Level" + std::to_string(wanted) +
           ") does not load, see the lines above; the game would play level " + std::to_string(_match->level);
  }
  return {};
}

void GameScene::Follow(Engine::Scene& scene) {
  Match match;
  const std::vector<Ravlin::LevelSystem::LevelLoader*> loaders = AllInScene<Ravlin::LevelSystem::LevelLoader>(scene);
  // Without a loader the level stays 0, which Summary reports as no level to play.
  if (!loaders.empty()) match.level = loaders.front()->LevelNumber();
  // `_match` still holds the previous load here. Its last state decides the count, so a match left
  // before a win or a loss counts as restarted; the first load counts nothing.
  if (_match) {
    // Only the last match is kept whole; the earlier ones are counted, however long the run.
    if (_match->state == GameLoopState::Win) {
      ++_earlier.won;
    } else if (_match->state == GameLoopState::Lose) {
      ++_earlier.lost;
    } else {
      ++_earlier.restarted;
    }
  }
  _match = match;
  if (auto* game = Velkor::GameLoopSystem::GameManager::Instance()) {
    game->CurrentGameLoopState().OnValueChanged.Subscribe([this](GameLoopState state) { OnStateChanged(state); });
  }
}

void GameScene::OnStateChanged(GameLoopState state) {
  // Follow fills `_match` before it subscribes, so there is a record to write to.
  Match& match = *_match;
  match.state = state;
  const double now = _world->Time().GameTime();
  if (state == GameLoopState::InGame) {
    match.startedAt = now;
    return;
  }
  // Every state but InGame gets here, but Summary uses the end time only for a win or a loss.
  match.endedAt = now;
  // Worked out now and stored as text, because it depends on health and positions at this moment.
  match.decision = Decision(state);
}

std::string GameScene::Decision(GameLoopState state) const {
  const Ravlin::Core::LevelManager* level = Ravlin::Core::LevelManager::Instance();
  if (state != GameLoopState::Lose || level == nullptr) return {};
  for (const auto& character : level->allCharacters) {
    // A death is looked for before the goal; with several dead, the first in the list is named.
    if (character && !character->GetHealth()->IsAlive()) return character->Object().Name() + " died";
  }
  // Otherwise a rival has just touched the goal: the one nearest to it.
  const std::vector<Ravlin::LevelSystem::Goal*> goals = AllInScene<Ravlin::LevelSystem::Goal>(*_world->ActiveScene());
  if (goals.empty()) return {};
  const Engine::Vector3 goal = goals.front()->GetTransform().Position();
  const Ravlin::Core::Character* first = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& character : level->allCharacters) {
    const auto* number = character ? character->Get<Ravlin::NumberSystem::CharacterNumberController>() : nullptr;
    // Only rivals are measured: the player's team and characters without a number are passed over.
    if (number == nullptr || number->TeamType() == Ravlin::Core::TeamType::Player) continue;
    const float distance = Engine::Vector3::Distance(character->GetTransform().Position(), goal);
    // Strictly nearer, so a tie keeps the earlier one: distances 4, 2.5 and 2.5 pick the second
    // character.
    if (distance < nearest) {
      nearest = distance;
      first = character.Get();
    }
  }
  return first != nullptr ? first->Object().Name() + " reached the goal first" : std::string();
}

// Reads the characters as they are at the call, not as they were when the match ended. Rival 1
// holding 7 appears as "Rival 1 7".
std::string GameScene::Numbers() const {
  std::string numbers;
  if (const Ravlin::Core::LevelManager* level = Ravlin::Core::LevelManager::Instance()) {
    for (const auto& character : level->allCharacters) {
      const auto* number = character ? character->Get<Ravlin::NumberSystem::CharacterNumberController>() : nullptr;
      if (number == nullptr) continue;
      numbers +=
          (numbers.empty() ? "" : ", ") + character->Object().Name() + " " + std::to_string(number->CurrentNumber());
    }
  }
  return numbers.empty() ? "no characters" : numbers;
}

std::string GameScene::Summary() const {
  if (!_match || _match->level == 0) return "There was no level to play.";
  const Match& match = *_match;
  std::string story = "Level " + std::to_string(match.level) + ": ";
  const double now = _world->Time().GameTime();
  switch (match.state) {
    case GameLoopState::PreGame:
      story += "waiting for the first drag; numbers now: ";
      break;
    case GameLoopState::InGame:
      story += "the match is still running after " + OneDecimal(now - match.startedAt) + " s; numbers now: ";
      break;
    case GameLoopState::Win:
      story += "the player won after " + OneDecimal(match.endedAt - match.startedAt) + " s; numbers at the end: ";
      break;
    case GameLoopState::Lose:
      story += "the player lost after " + OneDecimal(match.endedAt - match.startedAt) + " s" +
               (match.decision.empty() ? "" : " (" + match.decision + ")") + "; numbers at the end: ";
      break;
  }
  story += Numbers() + ".";
  const std::uint64_t earlier = _earlier.won + _earlier.lost + _earlier.restarted;
  if (earlier > 0) {
    // Two won, one lost and none restarted give "3 (2 won, 1 lost)"; restarts are mentioned only
    // when there were some.
    story += " Earlier matches of the run: " + std::to_string(earlier) + " (" + std::to_string(_earlier.won) +
             " won, " + std::to_string(_earlier.lost) + " lost" +
             (_earlier.restarted > 0 ? ", " + std::to_string(_earlier.restarted) + " restarted" : "") + ").";
  }
  return story;
}

bool GameScene::InView(Engine::World& world) const {
  if (!_match) return false;
  const Match& match = *_match;
  if (match.state == GameLoopState::Win || match.state == GameLoopState::Lose) return true;
  // The tiny allowance absorbs rounding in the clock: 1.9999999995 seconds already counts as 2.
  return match.state == GameLoopState::InGame && world.Time().GameTime() - match.startedAt >= InViewAfter - 1e-9;
}

std::vector<PixelRect> GameScene::TapTargets(Engine::World& world) const {
  std::vector<PixelRect> targets;
  const Engine::Scene* scene = world.ActiveScene();
  if (scene == nullptr) return targets;
  // Opening a menu puts it last among its siblings, on top of the others.
  const Velkor::UI::MenuSystem::Menu* top = nullptr;
  for (const auto* menu : AllInScene<Velkor::UI::MenuSystem::Menu>(*scene)) {
    // No early exit, so the last active menu found wins: with the first and third of three active,
    // the third is taken.
    if (menu->IsActive()) top = menu;
  }
  if (top == nullptr) return targets;
  // The layout counts upwards from the bottom, so the height is needed to turn each rectangle into
  // pixels from the top.
  const float screenHeight = world.Screen().WindowSize().y;
  for (const Engine::Button* button : top->Object().GetAllInChildren<Engine::Button>()) {
    const auto* rect = button->Get<Engine::ScreenRect>();
    // Skips buttons that cannot be pressed now and those with no rectangle to aim at.
    if (button->interactable && rect != nullptr && DrivesTheGameLoop(*button)) {
      targets.push_back(PixelRect::Of(*rect, screenHeight));
    }
  }
  return targets;
}

}  // namespace App
