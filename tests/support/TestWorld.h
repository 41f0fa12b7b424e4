#pragma once

#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Testing {

/// A fresh folder under the system's temporary directory, removed with everything in it afterwards.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return _path; }

private:
  std::filesystem::path _path;
};

/// A world on the virtual clock (1/60 s a frame) with a loaded scene "Test", every log line captured and its
/// data directory (unless given) in a temporary folder.
class TestWorld {
public:
  TestWorld();
  explicit TestWorld(Engine::World::Options options);

  Engine::World& World() { return _world; }
  Engine::Scene& GetScene() { return *_scene; }
  Engine::LogCapture& LogLines() { return _log; }

  Engine::SceneObject& Create(std::string name, Engine::Transform* parent = nullptr) {
    return _world.CreateObject(std::move(name), parent);
  }
  void Frames(int count);
  /// Runs whole frames until at least `seconds` of real (virtual) time have passed.
  void Seconds(double seconds);

private:
  TempDir _dataDirectory;
  Engine::World _world;
  Engine::Scene* _scene;
  Engine::LogCapture& _log;
};

}  // namespace Testing
