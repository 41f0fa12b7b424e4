#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;
class SceneFiles;
class SceneObject;
class World;

/// Builds the objects of one parsed scene or prefab file (see `SceneFiles` for the format) in two passes:
/// first every object and component (prefab copies included), then every field, so a field can refer to any
/// object of the file. The objects are built into a scene that is not running, so nothing is created before its
/// fields are read.
class SceneFileReader {
public:
  SceneFileReader(World& world, SceneFiles& files, const std::string& file);

  /// Reads what a scene file says of the scene itself besides its "objects": its "sky" material.
  void ReadSceneSettings(const nlohmann::json& document, Scene& scene);
  /// Builds each object of the list as a root of `scene`.
  void BuildRoots(const nlohmann::json& objects, Scene& scene);
  /// Builds `object` as a root of `scene`; null when it cannot be built.
  SceneObject* BuildRoot(const nlohmann::json& object, Scene& scene);
  /// The second pass: the fields of every component built and every override.
  void ReadFields();

private:
  struct PendingComponent {
    Component* component;
    const nlohmann::json* record;
    const std::string* typeName;
  };
  struct PendingOverride {
    SceneObject* instance;
    const nlohmann::json* entry;
  };

  /// `item` is entry `index` of its list, `parent`'s children or the file's top objects.
  SceneObject* Build(const nlohmann::json& item, std::size_t index, Scene& scene, SceneObject* parent);
  /// A new object or prefab copy for `item`, under `parent` or as a root of `scene`; null when none can be made.
  SceneObject* Make(const nlohmann::json& item, std::size_t index, Scene& scene, SceneObject* parent);
  /// Where `item` is, for error lines: `object "Screen/Toast"`, or `objects[3]` when it has no name.
  static std::string Place(const nlohmann::json& item, std::size_t index, const SceneObject* parent);
  void ReadSettings(const nlohmann::json& item, SceneObject& object);
  void AddComponents(const nlohmann::json& list, SceneObject& object);
  void ReadOverride(const PendingOverride& pending);
  void Error(const std::string& place, const std::string& problem) const;

  World* _world;
  SceneFiles* _files;
  const std::string* _file;
  /// The file's top objects, above which paths reach the file itself.
  std::vector<SceneObject*> _top;
  std::vector<PendingComponent> _components;
  std::vector<PendingOverride> _overrides;
};

}  // namespace Engine
