#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

/// A set of root objects that load and unload together. Nothing in it runs until the world activates it.
class Scene {
public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  /// True once activated, until unloaded; only objects of loaded scenes receive steps.
  bool IsLoaded() const { return _loaded; }
  World& GetWorld() const { return *_world; }

  /// Adds a new root object; in a loaded scene it is live at once.
  SceneObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  /// The first live root object of that name, or null.
  SceneObject* FindRoot(const std::string& name) const;

private:
  friend class World;
  friend class Transform;
  friend class Lifecycle;

  World* _world;
  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  bool _loaded = false;
  bool _unloading = false;
};

}  // namespace Engine
