#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class OnScreenJoystick;
}
namespace Ravlin::Core {
class LevelManager;
}
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::LevelSystem {

class Level;

/// Builds the level the player has reached when its scene starts: "Level{N}" of `folder`, N the levels
/// manager's current level index mapped into the shipped levels 1 to its `levelsCount` (the index as stored when
/// no levels manager is set up yet). When that file does not load it plays the first level that does, after an
/// error line. The level's objects go below the loader's object; its characters join `match` and the player
/// steers with `joystick`.
///
/// Which level to play and what was built live here, for the level's own pieces to read; how a file becomes the
/// level's objects is `BuildFile`, given by the game's composition root (`Ravlin::LevelFileLoader`), which wires
/// the pieces of every folder.
class LevelLoader : public Engine::Component {
public:
  /// Designer-set: the match manager every built character is listed in.
  Engine::Ref<Core::LevelManager> match;
  /// Designer-set: the player's joystick.
  Engine::Ref<Engine::OnScreenJoystick> joystick;
  /// Designer-set: the folder of the level files.
  std::string folder = "content/levels";

  /// The level that the level index `index` picks out of `count` shipped levels (a count below 1 counts as 1):
  /// an index past them goes on from level 1 again as the level counter cycles, so an index stored by a build
  /// with more levels still picks one; an index below 1 (a damaged save) picks level 1.
  static int LevelNumberOf(int index, int count);

  /// The built level, the number of its file and its player; null and 0 when no level loaded.
  Level* LoadedLevel() const { return _level.Get(); }
  int LevelNumber() const { return _levelNumber; }
  NumberSystem::CharacterNumberController* PlayerCharacter() const { return _player.Get(); }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// What building one level file gave: the level and the player's number controller.
  struct Built {
    Level* level = nullptr;
    NumberSystem::CharacterNumberController* player = nullptr;
  };

  /// Builds level file `name` of `folder` below this object; nullopt, after error lines, when it does not load.
  virtual std::optional<Built> BuildFile(const std::string& name) = 0;

  void OnCreate() override;

private:
  bool TryBuild(int number);

  Engine::Ref<Level> _level;
  Engine::Ref<NumberSystem::CharacterNumberController> _player;
  int _levelNumber = 0;
};

}  // namespace Ravlin::LevelSystem
