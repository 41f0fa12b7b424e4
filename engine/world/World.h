#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldContext.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/save/KeyValueStore.h"
#include "engine/save/SaveFile.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Routines.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Screen.h"
#include "engine/world/Lifecycle.h"

namespace Engine {

class SceneObject;
class Component;
class Transform;

/// One running game: its scenes and the engine's services. Components reach the services through their
/// world, so two worlds can run side by side in one program.
class World {
public:
  struct Options {
    /// Null: a virtual clock of 1/60 s per frame.
    std::unique_ptr<Clock> clock;
    std::uint64_t seed = 1;
    bool logToConsole = true;
    /// Where the save file lives; empty: `Application::DefaultDataDirectory()`.
    std::filesystem::path dataDirectory;
    /// The SQLite VFS the save file is opened through; empty: the default one. Tests inject write faults here.
    std::string saveFileVfs;
    /// The folder of the designer assets.
    std::filesystem::path assetsDirectory = "content/assets";
    /// The folders of the scene and prefab files.
    std::filesystem::path scenesDirectory = "content/scenes";
    std::filesystem::path prefabsDirectory = "content/prefabs";
  };

  World();
  explicit World(Options options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine::Time& Time() { return _time; }
  Engine::Input& Input() { return _input; }
  Engine::Log& Log() { return _log; }
  /// Runs calls into game code so that an exception becomes an error line and the game goes on.
  Engine::Guard& Guard() { return _guard; }
  Engine::Random& Random() { return _random; }
  Engine::Routines& Routines() { return _routines; }
  Engine::Tweens& Tweens() { return _tweens; }
  Engine::Screen& Screen() { return _screen; }
  Engine::PointerRouter& PointerRouter() { return _pointerRouter; }
  Engine::Application& Application() { return _application; }
  AudioSystem& Audio() { return _audio; }
  Engine::Haptics& Haptics() { return _haptics; }
  /// The game's saved data ("save.db" in the data directory).
  KeyValueStore& Store() { return _store; }
  /// The engine's own preferences: a separate table of the same file.
  KeyValueStore& Preferences() { return _preferences; }
  Engine::Assets& Assets() { return _assets; }
  /// The types this world's designer files may name; the engine's are registered, each layer above adds its
  /// own (`Velkor::RegisterFrameworkTypes`, ...) before the first file is read.
  Registry& Types() { return _types; }
  Engine::SceneManager& SceneManager() { return _sceneManager; }
  /// The scene and prefab files.
  Engine::SceneFiles& SceneFiles() { return _sceneFiles; }
  Engine::Physics& Physics() { return _physics; }
  Clock& GetClock() { return *_clock; }
  /// The state the layers above keep for this world (their managers and channels). It is current on the
  /// thread that made the world, and again whenever the world runs a frame or is made current.
  WorldContext& Context() { return _context; }
  /// Makes this world the one that code outside its own calls (a test's body, a tool) reaches on this thread.
  void MakeCurrent() { _context.MakeCurrent(); }
  void SetClock(std::unique_ptr<Clock> clock);

  /// Makes an empty scene; nothing in it runs until `ActivateScene`.
  Scene& CreateScene(std::string name);
  /// Loads the scene: every active object in it is created and enabled, in priority order.
  void ActivateScene(Scene& scene, bool makeActiveScene = true);
  /// Destroys every object of the scene; the scene itself is removed at the end of the frame.
  void UnloadScene(Scene& scene);
  /// The scene new root objects go to.
  Scene* ActiveScene() const { return _activeScene; }
  void SetActiveScene(Scene& scene) { _activeScene = &scene; }
  /// The scene of objects kept across scene loads.
  Scene& KeptScene() const { return *_keptScene; }
  /// Moves the object's root into the kept scene, so unloading scenes leaves it alone. From a loaded scene
  /// this is a plain move that creates and enables nothing; from a scene not yet loaded the subtree starts.
  void KeepAcrossLoads(SceneObject& object);
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

  /// A new object under `parent`, or a new root of the active scene.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// A deep copy of `original` and its subtree under `parent` (null: the root of the active scene).
  /// References inside the copy that pointed into the original's subtree point into the copy.
  SceneObject& Clone(const SceneObject& original, Transform* parent = nullptr);
  /// The same, placed at a world position and rotation before any of its components is created.
  SceneObject& Clone(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  /// The same as a new root of `scene`.
  SceneObject& Clone(const SceneObject& original, Scene& scene);
  /// A copy of the prefab under `parent` (null: a root of the active scene), placed at a world position and
  /// rotation before any of its components is created, as `Clone` makes it.
  SceneObject& Instantiate(const Prefab& prefab, Transform* parent, Vector3 position, Quaternion rotation);
  /// Stops every step of the object and its subtree at once; `Ref`s read empty at once; memory is freed at
  /// the end of the frame. Destroying twice does nothing.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);

  /// Runs one frame: input (the pointer delivered to the screen interface), physics steps, first frames, per-frame
  /// steps, routines, tweens, after-frame steps, then frees what was destroyed, activates a scene whose
  /// activation was allowed and copies a long save-file log into the file.
  void Frame();

  /// Platform notifications, delivered to every running component; losing focus and quitting then make the
  /// saved data durable.
  void NotifyFocusChanged(bool hasFocus);
  void NotifyQuit();

private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class Scene;
  friend class Lifecycle;

  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  SceneObject& CloneTree(const SceneObject& original, Scene* scene, Transform* parent, const Placement* placement);
  void RemoveUnloadedScenes();

  // First, so the state of the layers above outlives everything that may still reach it while the world goes.
  WorldContext _context{this};
  Engine::Log _log;
  Engine::Guard _guard{_log, _context};
  Registry _types;
  Engine::Time _time;
  Engine::Input _input;
  Engine::Random _random;
  Engine::Application _application;
  AudioSystem _audio{_time, _log};
  Engine::Haptics _haptics;
  SaveFile _saveFile;
  KeyValueStore _store;
  KeyValueStore _preferences;
  Engine::Assets _assets;
  std::unique_ptr<Clock> _clock;
  Engine::Routines _routines;
  Engine::Tweens _tweens;
  Engine::Screen _screen;
  Engine::PointerRouter _pointerRouter;
  Engine::Physics _physics;
  Lifecycle _lifecycle;
  Engine::SceneManager _sceneManager;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _keptScene = nullptr;
  Scene* _activeScene = nullptr;
  // Last, so the prefabs' objects go while every service they may touch still stands.
  Engine::SceneFiles _sceneFiles;
};

}  // namespace Engine
