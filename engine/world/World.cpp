/*
 * Builds the world's services, owns its scenes and carries each change of the object tree through
 * to the lifecycle. Code that adds, copies or moves objects links them into a parent or scene
 * first, marks the walk order as changed, and only then lets components start, so their first
 * steps see a finished tree. Destruction has two stages: the steps stop at once, while memory and
 * emptied scenes go near the end of `Frame`, which fixes the order in which the services run.
 */
#include "engine/world/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/world/EngineTypes.h"

namespace Engine {

World::World() : World(Options{}) {}

// Members are initialised in the order the header declares them, whatever the order written here.
// `_application` must precede `_saveFile`, whose path it supplies, and `_saveFile` must precede
// the two stores that are built on it.
World::World(Options options)
    : _log(options.logToConsole),
      _random(options.seed),
      _application(
          _log, options.dataDirectory.empty() ? Application::DefaultDataDirectory() : std::move(options.dataDirectory)),
      _saveFile(_log, _application.DataDirectory() / "save.db", std::move(options.saveFileVfs)),
      _store(_saveFile, _log, "saved_values"),
      _preferences(_saveFile, _log, "preferences"),
      _assets(_log, std::move(options.assetsDirectory), _types, this),
      _clock(options.clock ? std::move(options.clock) : std::make_unique<VirtualClock>()),
      _routines(_time, _log),
      _tweens(_log, _guard),
      _pointerRouter(_screen, _input, _scenes, _guard),
      _physics(_log, _guard),
      _lifecycle(*this),
      _sceneManager(*this),
      _sceneFiles(*this, std::move(options.scenesDirectory), std::move(options.prefabsDirectory)) {
  _context.MakeCurrent();
  RegisterEngineTypes(_types);
  Scene& kept = CreateScene("KeptAcrossLoads");
  // Marked as loaded by hand, since there is nothing in it to start. `_activeScene` stays null, so
  // creating a root object throws until a scene has been made active.
  kept._loaded = true;
  kept._keptAcrossLoads = true;
  _keptScene = &kept;
  // A scene load happens behind a cover, so no frame waits for the save file's log to be copied over.
  _sceneManager.SceneLoaded.Subscribe([this](Scene&) { _saveFile.Checkpoint(); });
}

World::~World() {
  // What goes with the world (assets, scenes) may still reach its state on the way out.
  _context.MakeCurrentUntilDestroyed();
  // Tear down without calling steps: routine frames first (they point at components), then the scenes.
  _lifecycle.Clear();
  _routines.Clear();
  // Cleared in the body, while every member still stands. Left to the members' own destruction,
  // the scenes would go after `_sceneFiles`, which is declared below them.
  _scenes.clear();
}

void World::SetClock(std::unique_ptr<Clock> clock) {
  // A null clock is ignored, because `Frame` and `GetClock` dereference the pointer without a
  // check.
  if (clock) _clock = std::move(clock);
}

Scene& World::CreateScene(std::string name) {
  // Each scene has its own allocation, so references and the kept and active pointers survive
  // growth of the vector.
  _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
  return *_scenes.back();
}

void World::ActivateScene(Scene& scene, bool makeActiveScene) {
  if (makeActiveScene) _activeScene = &scene;
  if (scene._loaded) return;
  // Set before `Refresh`, so a starting component that activates the same scene again returns at
  // the check above.
  scene._loaded = true;
  _lifecycle.OrderChanged();
  // A separate list, because a starting component may add roots to the scene while this one is
  // being walked.
  std::vector<SceneObject*> roots;
  for (const auto& root : scene._roots) roots.push_back(root.get());
  _lifecycle.Refresh(roots);
}

void World::UnloadScene(Scene& scene) {
  if (&scene == _keptScene || scene._unloading) return;
  // Stops a nested unload from a disabling step, and later tells `RemoveUnloadedScenes` which
  // scenes may go.
  scene._unloading = true;
  // All roots together, so every component is disabled before any is destroyed; again for roots made meanwhile.
  for (;;) {
    // If destroying three roots creates a fourth, the second pass collects only that one and the
    // third finds none and ends. The loop relies on the steps ceasing to make new roots.
    std::vector<SceneObject*> roots;
    for (const auto& root : scene._roots) {
      if (!root->IsDestroyed()) roots.push_back(root.get());
    }
    if (roots.empty()) break;
    _lifecycle.Destroy(roots);
  }
  scene._loaded = false;
  // The scene is freed later, so the pointer must not outlast it.
  if (_activeScene == &scene) _activeScene = nullptr;
}

void World::KeepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent() != nullptr) root = root->Parent();
  if (root->GetScene() == _keptScene || root->IsDestroyed()) return;
  // A plain move between two loaded scenes starts and stops nothing: a caller inside a creation step (the
  // framework's manager) must not have the rest of its subtree created before it has finished.
  const bool wasLoaded = root->GetScene()->IsLoaded();
  auto& roots = root->GetScene()->_roots;
  auto found = std::find_if(roots.begin(), roots.end(), [&](const auto& item) { return item.get() == root; });
  // Ownership is taken out before the erase; erasing first would destroy the whole subtree.
  std::unique_ptr<SceneObject> moved = std::move(*found);
  roots.erase(found);
  // Every object stores its own scene pointer, so the whole subtree is relabelled. The lambda
  // receives itself as `self` in order to recurse.
  auto setScene = [this](SceneObject& item, auto& self) -> void {
    item._scene = _keptScene;
    for (auto& child : item._children) self(*child, self);
  };
  setScene(*moved, setScene);
  _keptScene->_roots.push_back(std::move(moved));
  _lifecycle.OrderChanged();
  // `root` is still valid: moving the `unique_ptr` changed the owner, not the object's address.
  if (!wasLoaded) _lifecycle.Refresh(*root);
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  if (parent == nullptr) {
    if (_activeScene == nullptr) throw std::logic_error("no active scene to create " + name + " in");
    return _activeScene->CreateObject(std::move(name));
  }
  SceneObject& owner = parent->Object();
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& created = *object;
  created._parent = &owner;
  created._scene = owner._scene;
  // Under an inactive parent the new object is inactive too, so components added to it do not
  // start yet.
  created._activeInHierarchy = owner._activeInHierarchy;
  owner._children.push_back(std::move(object));
  created.GetTransform().Invalidate();
  _lifecycle.OrderChanged();
  // Under a dying parent this destroys the newcomer, so the returned reference may name an object
  // already marked as destroyed.
  _lifecycle.Placed(created);
  return created;
}

namespace {

// Copies a single object without children or components; `CloneTree` does the walk. The map entry
// lets references to the original be redirected to the copy.
std::unique_ptr<SceneObject> CopyTree(World& world, const SceneObject& original, CloneMap& map) {
  auto copy = std::make_unique<SceneObject>(world, original.Name());
  map.Add(&original, copy.get());
  copy->SetLayer(original.Layer());
  Transform& transform = copy->GetTransform();
  transform.SetLocalPosition(original.GetTransform().LocalPosition());
  transform.SetLocalRotation(original.GetTransform().LocalRotation());
  transform.SetLocalScale(original.GetTransform().LocalScale());
  return copy;
}

}  // namespace

SceneObject& World::Clone(const SceneObject& original, Transform* parent) {
  return CloneTree(original, nullptr, parent, nullptr);
}

SceneObject& World::Clone(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  const Placement placement{position, rotation};
  return CloneTree(original, nullptr, parent, &placement);
}

SceneObject& World::Clone(const SceneObject& original, Scene& scene) {
  return CloneTree(original, &scene, nullptr, nullptr);
}

SceneObject& World::Instantiate(const Prefab& prefab, Transform* parent, Vector3 position, Quaternion rotation) {
  if (prefab.Root() == nullptr) throw std::invalid_argument("the prefab " + prefab.Name() + " has no objects");
  return Clone(*prefab.Root(), position, rotation, parent);
}

SceneObject& World::CloneTree(const SceneObject& original, Scene* intoScene, Transform* parent,
                              const Placement* placement) {
  if (original.IsDestroyed()) throw std::invalid_argument("cannot clone the destroyed object " + original.Name());
  // The parent's scene wins over `intoScene`, and that over the active scene, so cloning under a
  // parent works with no active scene.
  Scene* scene = parent != nullptr ? parent->Object().GetScene() : intoScene != nullptr ? intoScene : _activeScene;
  if (scene == nullptr) throw std::logic_error("no active scene to clone " + original.Name() + " into");

  // First the objects and components (so every reference target exists), then the fields.
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> components;
  // The copy is built detached. If a component has no factory, the throw drops the partial tree
  // before the world has been changed.
  auto copyObject = [&](const SceneObject& source, SceneObject* copyParent,
                        auto& self) -> std::unique_ptr<SceneObject> {
    auto copy = CopyTree(*this, source, map);
    copy->_scene = scene;
    copy->_parent = copyParent;
    copy->_activeSelf = source.ActiveSelf();
    copy->_activeInHierarchy = false;
    for (const auto& component : source.Components()) {
      if (component->IsDestroyed()) continue;
      if (component->_factory == nullptr) {
        throw std::logic_error(component->TypeName() + " on " + source.Name() + " cannot be cloned");
      }
      std::unique_ptr<Component> made = component->_factory();
      made->_object = copy.get();
      // Written directly rather than through `SetEnabled`, so no step runs on a half-built copy.
      made->_enabled = component->_enabled;
      map.Add(component.get(), made.get());
      components.emplace_back(component.get(), made.get());
      copy->_components.push_back(std::move(made));
    }
    for (const auto& child : source.Children()) {
      if (!child->IsDestroyed()) copy->_children.push_back(self(*child, copy.get(), self));
    }
    return copy;
  };
  std::unique_ptr<SceneObject> root = copyObject(original, parent != nullptr ? &parent->Object() : nullptr, copyObject);
  // A component may refer to one on a later child, whose copy did not exist when the first was
  // made. By now the map holds them all.
  for (auto& [source, copy] : components) CopyFields(*copy, *source, map);

  SceneObject& placed = *root;
  if (parent != nullptr) {
    parent->Object()._children.push_back(std::move(root));
  } else {
    scene->_roots.push_back(std::move(root));
  }
  placed.GetTransform().Invalidate();
  // After linking, because a world position depends on the parent: under an unrotated, unscaled
  // parent at x = 10, world x = 12 means local x = 2. Before `Placed`, so the first steps already
  // see it.
  if (placement != nullptr) placed.GetTransform().SetPositionAndRotation(placement->position, placement->rotation);
  _lifecycle.OrderChanged();
  _lifecycle.Placed(placed);
  return placed;
}

void World::Destroy(SceneObject& object) { _lifecycle.Destroy(object); }

void World::Destroy(Component& component) { _lifecycle.Destroy(component); }

void World::Frame() {
  // Routines and whatever else a frame runs outside a guarded call reach this world's state too.
  _context.MakeCurrent();
  const int physicsSteps = _time.BeginFrame(_clock->NextFrameSeconds());
  _input.BeginFrame();
  _pointerRouter.Update();
  for (int step = 0; step < physicsSteps; ++step) {
    _physics.Step(_time.FixedDeltaTime());
  }
  _lifecycle.RunFirstFrames();
  _lifecycle.RunFrame();
  _routines.Update();
  _tweens.Update(_time.DeltaTime(), _time.UnscaledDeltaTime());
  _lifecycle.RunAfterFrame();
  // Memory goes only after the last step of the frame, and before `RemoveUnloadedScenes`, which
  // needs the roots to be empty.
  _lifecycle.FreeDestroyed();
  _sceneManager.EndOfFrame();
  RemoveUnloadedScenes();
  // The frame is done; a long log is copied over now rather than in some later save.
  _saveFile.CheckpointIfLong();
}

void World::RemoveUnloadedScenes() {
  for (auto it = _scenes.begin(); it != _scenes.end();) {
    Scene& scene = **it;
    if (scene._unloading && scene._roots.empty()) {
      it = _scenes.erase(it);
    } else {
      ++it;
    }
  }
}

void World::NotifyFocusChanged(bool hasFocus) {
  _application._hasFocus = hasFocus;
  _lifecycle.NotifyFocusChanged(hasFocus);
  // Flushed after the handlers, so values they store on losing focus are written too.
  if (!hasFocus) _store.Flush();
}

void World::NotifyQuit() {
  // A second call neither notifies nor flushes again.
  if (_application._quitting) return;
  _application._quitting = true;
  _lifecycle.NotifyQuit();
  _store.Flush();
}

}  // namespace Engine
