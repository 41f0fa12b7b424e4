#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/SceneLoadOperation.h"

namespace Engine {

class Scene;
class World;

/// The build list of the game's scenes, each a scene file (see `SceneFiles`) or made by a builder function, and
/// loading them: a load builds a fresh scene and then replaces every loaded scene with it, except the objects
/// kept across loads.
class SceneManager {
public:
  /// Fills an empty, not yet running scene with its objects (`scene.CreateObject`).
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(World& world) : _world(&world) {}

  /// Adds the scene file `name` ("Game": content/scenes/Game.json, read at each load) to the end of the build
  /// list and returns its build index.
  int AddScene(std::string name);
  /// Adds a scene made by `builder` to the end of the build list and returns its build index.
  int AddScene(std::string name, Builder builder);
  int SceneCount() const { return static_cast<int>(_buildList.size()); }
  /// The build index of the scene of that name, or -1.
  int IndexOf(std::string_view name) const;
  /// The build index of the active scene, or -1 when it does not come from the build list.
  int ActiveSceneIndex() const;

  /// Builds the scene at once and activates it in place of the loaded scenes. An unknown scene is an error
  /// line and changes nothing.
  void LoadScene(int index);
  void LoadScene(std::string_view name);
  /// Starts loading the scene in the background. An unknown scene is an error line and a finished operation.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);

  /// Raised with the new scene once it is active.
  Event<Scene&> SceneLoaded;

  /// Called by the world at the end of each frame: builds the waiting load and activates it when allowed.
  void EndOfFrame();

private:
  struct BuildEntry {
    std::string name;
    /// Empty for a scene file.
    Builder builder;
  };

  bool IsKnown(int index) const;
  void Build(SceneLoadOperation& operation);
  void Activate(SceneLoadOperation& operation);

  World* _world;
  std::vector<BuildEntry> _buildList;
  /// Waiting loads in the order asked for; only the first one proceeds.
  std::vector<std::shared_ptr<SceneLoadOperation>> _loads;
  std::unordered_map<const Scene*, int> _indexOfScene;
};

}  // namespace Engine
