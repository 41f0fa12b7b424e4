#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace Engine {

class SceneObject;

/// A prefab file read once: its object tree, kept in a scene of its own that never runs, so nothing of it
/// receives a step. `World::Instantiate` makes running copies of it.
class Prefab {
public:
  Prefab(World& world, std::string name) : _name(std::move(name)), _scene(world, _name) {}

  const std::string& Name() const { return _name; }
  /// The template the copies are made of; null until it is built.
  const SceneObject* Root() const { return _scene.Roots().empty() ? nullptr : _scene.Roots().front().get(); }
  /// Where the template is built.
  Scene& TemplateScene() { return _scene; }

private:
  std::string _name;
  Scene _scene;
};

}  // namespace Engine
