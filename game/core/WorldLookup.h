#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Ravlin::Core {

/// What watches a whole match from outside its scenes (the player bot, the match trace) finds its pieces here:
/// every `T` in the world's loaded scenes, inactive ones too, in scene and hierarchy order.
template <class T>
std::vector<T*> AllInWorld(Engine::World& world) {
  std::vector<T*> found;
  for (const auto& scene : world.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (const auto& root : scene->Roots()) {
      for (T* component : root->template GetAllInChildren<T>(true)) found.push_back(component);
    }
  }
  return found;
}

/// The first of them, or null.
template <class T>
T* FirstInWorld(Engine::World& world) {
  for (const auto& scene : world.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (const auto& root : scene->Roots()) {
      if (T* component = root->template GetInChildren<T>(true)) return component;
    }
  }
  return nullptr;
}

}  // namespace Ravlin::Core
