#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Material;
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
  /// True for the world's scene of objects kept across loads.
  bool IsKeptAcrossLoads() const { return _keptAcrossLoads; }
  World& GetWorld() const { return *_world; }

  /// Adds a new root object; in a loaded scene it is live at once.
  SceneObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  /// The first live root object of that name, or null.
  SceneObject* FindRoot(const std::string& name) const;

  /// What the sky behind the active scene is drawn with (see `Material::SkyTopColor`); null: the main
  /// camera's background colour. Materials are assets and outlive the scene.
  const Material* SkyMaterial() const { return _skyMaterial; }
  void SetSkyMaterial(const Material* material) { _skyMaterial = material; }

private:
  friend class World;
  friend class Transform;
  friend class Lifecycle;

  World* _world;
  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  const Material* _skyMaterial = nullptr;
  bool _loaded = false;
  bool _unloading = false;
  bool _keptAcrossLoads = false;
};

/// Calls `visit` with every loaded scene of `scenes` in the order their screen elements stack, lowest first:
/// the scene kept across loads comes last, so what lives there (the cover of a scene load, the framework's
/// toast and question) is drawn over every loaded scene and takes the pointer before them.
template <class Visit>
void VisitScenesInScreenOrder(const std::vector<std::unique_ptr<Scene>>& scenes, Visit&& visit) {
  const Scene* kept = nullptr;
  for (const auto& scene : scenes) {
    if (!scene->IsLoaded()) continue;
    if (scene->IsKeptAcrossLoads()) {
      kept = scene.get();
    } else {
      visit(*scene);
    }
  }
  if (kept != nullptr) visit(*kept);
}

}  // namespace Engine
