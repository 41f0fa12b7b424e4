#pragma once

#include <array>

#include "app/run/RunnableScene.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace App {

class DemoPlayer;

/// A small scene that shows what the engine and the app can do, until the game's own scene exists: a walled
/// floor with boxes in the three team colours, a capsule steered by the keys, a zone that lights up while
/// the capsule stands in it, and a loose box to push. It counts its runs in the save store.
class DemoScene final : public RunnableScene {
public:
  /// The colours a picture of the scene is checked against.
  static constexpr Engine::Color FloorColor{0.56f, 0.62f, 0.5f};
  static constexpr Engine::Color PlayerColor{1.0f, 0.72f, 0.1f};
  static constexpr Engine::Color BackgroundColor{0.55f, 0.75f, 0.95f};
  /// Save-store keys.
  static constexpr const char* RunCountKey = "DemoRunCount";

  void Build(Engine::World& world) override;
  std::string Summary() const override;

  int RunNumber() const { return _runNumber; }

private:
  enum MaterialIndex { Floor, Wall, TeamRed, TeamBlue, TeamGreen, Player, Zone, Loose, MaterialCount };

  std::array<Engine::Material, MaterialCount> _materials;
  Engine::Ref<DemoPlayer> _player;
  int _runNumber = 0;
};

}  // namespace App
