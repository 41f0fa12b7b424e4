/*
 * Keeps a list of scenes and turns a load request into two steps: Build makes the new scene beside
 * the running ones, and Activate unloads the others, except the kept scene, and makes the new one
 * active. LoadScene takes both steps at once, while LoadSceneAsync queues an operation that
 * EndOfFrame moves forward, one at a time. The operation's `_built` and `_done` flags carry the
 * state between the steps.
 */
#include "engine/scene/SceneManager.h"

#include "engine/world/World.h"

namespace Engine {

int SceneManager::AddScene(std::string name) { return AddScene(std::move(name), nullptr); }

int SceneManager::AddScene(std::string name, Builder builder) {
  _buildList.push_back({std::move(name), std::move(builder)});
  return SceneCount() - 1;
}

int SceneManager::IndexOf(std::string_view name) const {
  // With two scenes of one name the first wins; the later one can be loaded only by its index.
  for (std::size_t i = 0; i < _buildList.size(); ++i) {
    if (_buildList[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SceneManager::ActiveSceneIndex() const {
  auto found = _indexOfScene.find(_world->ActiveScene());
  return found != _indexOfScene.end() ? found->second : -1;
}

bool SceneManager::IsKnown(int index) const {
  if (index >= 0 && index < SceneCount()) return true;
  _world->Log().Error("Scene " + std::to_string(index) + " is not in the build list of " +
                      std::to_string(SceneCount()) + " scenes");
  return false;
}

void SceneManager::LoadScene(int index) {
  if (!IsKnown(index)) return;
  SceneLoadOperation operation(index);
  Build(operation);
  Activate(operation);
}

void SceneManager::LoadScene(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    _world->Log().Error("Scene \"" + std::string(name) + "\" is not in the build list");
    return;
  }
  LoadScene(index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
  std::shared_ptr<SceneLoadOperation> operation(new SceneLoadOperation(index));
  if (IsKnown(index)) {
    _loads.push_back(operation);
  } else {
    operation->_done = true;
  }
  return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) _world->Log().Error("Scene \"" + std::string(name) + "\" is not in the build list");
  // SceneCount() is one past the last index, so with 3 scenes an unknown name passes 3 and comes
  // back as a finished operation.
  return LoadSceneAsync(index < 0 ? SceneCount() : index);
}

void SceneManager::EndOfFrame() {
  if (_loads.empty()) return;
  SceneLoadOperation& operation = *_loads.front();
  if (!operation._built) Build(operation);
  // A failed build is already done, so it passes here whatever `allowSceneActivation` says and
  // makes room for the next load.
  if (!operation._done && !operation.allowSceneActivation) return;
  Activate(operation);
  _loads.erase(_loads.begin());
}

void SceneManager::Build(SceneLoadOperation& operation) {
  const BuildEntry& entry = _buildList[static_cast<std::size_t>(operation._index)];
  Scene& scene = _world->CreateScene(entry.name);
  // Objects the builder makes without naming a scene go into the new one too.
  Scene* previous = _world->ActiveScene();
  _world->SetActiveScene(scene);
  bool finished = false;
  _world->Guard().Run(nullptr, "building scene " + entry.name, [&] {
    if (!entry.builder) {
      finished = _world->SceneFiles().BuildScene(entry.name, scene);
      return;
    }
    entry.builder(scene);
    finished = true;
  });
  if (previous != nullptr) {
    _world->SetActiveScene(*previous);
  }
  operation._built = true;
  if (finished) {
    operation._scene = &scene;
    return;
  }
  // A scene that failed to build is dropped; the running scenes go on.
  _world->UnloadScene(scene);
  operation._done = true;
}

void SceneManager::Activate(SceneLoadOperation& operation) {
  if (operation._done) return;
  Scene& scene = *operation._scene;
  for (const auto& loaded : _world->Scenes()) {
    if (loaded->IsLoaded() && loaded.get() != &scene && loaded.get() != &_world->KeptScene()) {
      // The map is keyed by address, so the entry goes with its scene; left behind, it could give
      // a later scene at the same address a wrong index.
      _indexOfScene.erase(loaded.get());
      _world->UnloadScene(*loaded);
    }
  }
  _indexOfScene[&scene] = operation._index;
  _world->ActivateScene(scene);
  // Set before the event, so a SceneLoaded handler already sees the operation as done.
  operation._done = true;
  _world->Guard().Run(nullptr, "SceneLoaded", [&] { SceneLoaded.Raise(scene); });
}

}  // namespace Engine
