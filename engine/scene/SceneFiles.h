#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Prefab.h"

namespace Engine {

class Scene;
class World;

/// The designer's scene and prefab files: "{scenes folder}/{name}.json" holds `{"objects": [...]}`, a list of
/// root objects, and optionally the scene's "sky" material by name; "{prefabs folder}/{name}.json" holds one object. An
/// object has a "name", "active", "layer", a local "position", "rotation" (Euler degrees) and "scale", its "components"
/// (each a "type" registered in the world's `Registry`, an optional "enabled" and the fields its `Fields` list names)
/// and its "children". An object may instead name a "prefab": a copy of it, renamed, placed and given further
/// components and children by the same keys, and "overrides" (`{"path": "Body/Digit1", "type": "Animator", "speed":
/// 2}`) for fields of the objects below it. Fields refer to objects of the same file by path (see `ObjectPath`), to
/// assets by name. Every problem is one error line naming the file and the object, component and field (or the
/// line and column) and what was expected; the rest of the file is built.
class SceneFiles {
public:
  SceneFiles(World& world, std::filesystem::path scenesFolder, std::filesystem::path prefabsFolder);
  ~SceneFiles();
  SceneFiles(const SceneFiles&) = delete;
  SceneFiles& operator=(const SceneFiles&) = delete;

  /// Builds the scene file `name` into `scene`, which is empty and not yet running. False after an error line
  /// when there is no such file or it cannot be read at all.
  bool BuildScene(std::string_view name, Scene& scene);
  /// The same from a file's text; `file` names it in error lines.
  bool BuildSceneText(const std::string& file, std::string_view text, Scene& scene);
  /// The prefab of that name, read on first use and kept for the world's life; null after an error line (given
  /// once) when it cannot be read, or when it is asked for while it is being built (a prefab including itself).
  /// `askedBy` names who asks in those lines ("Level.json: object \"Player\"").
  const Prefab* LoadPrefab(std::string_view name, std::string_view askedBy = {});

private:
  /// The file of a plain name in `folder`; empty after an error line when the name would lead elsewhere.
  std::filesystem::path FileOf(const std::filesystem::path& folder, std::string_view name, const char* kind,
                               const std::string& askedBy);
  std::unique_ptr<Prefab> ReadPrefab(const std::string& name, const std::string& askedBy);

  World* _world;
  std::filesystem::path _scenesFolder;
  std::filesystem::path _prefabsFolder;
  /// Null for a prefab that could not be read.
  std::unordered_map<std::string, std::unique_ptr<Prefab>> _prefabs;
  /// The prefabs being built, outermost first.
  std::vector<std::string> _building;
};

}  // namespace Engine
