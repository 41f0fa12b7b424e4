/*
 * Sets up a world with its own scene and data folder for a test, and steps it frame by frame.
 * Temporary folders get a name unique to the program run and the object.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <random>
#include <string>

namespace Testing {

namespace {
Engine::World::Options QuietOptions() {
  Engine::World::Options options;
  options.logToConsole = false;
  return options;
}
}  // namespace

TestWorld::TestWorld() : TestWorld(QuietOptions()) {}

namespace {
Engine::World::Options WithDataDirectory(Engine::World::Options options, const std::filesystem::path& directory) {
  if (options.dataDirectory.empty()) options.dataDirectory = directory;
  return options;
}
}  // namespace

// Relies on `_dataDirectory` being declared before `_world`: the folder exists when the options
// need its path, and is removed only after the world is destroyed.
TestWorld::TestWorld(Engine::World::Options options)
    : _world(WithDataDirectory(std::move(options), _dataDirectory.Path())),
      _scene(&_world.CreateScene("Test")),
      _log(_world.Log().Capture()) {
  _world.ActivateScene(*_scene);
}

void TestWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) _world.Frame();
}

void TestWorld::Seconds(double seconds) {
  // The small slack absorbs rounding in the summed frame times; without it a total just short of
  // `end` would cost an extra frame.
  const double end = _world.Time().RealTime() + seconds - 1e-9;
  while (_world.Time().RealTime() < end) _world.Frame();
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id alone is not enough: in WebAssembly every program has the same one.
  static const std::string program = std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
  _path = std::filesystem::temp_directory_path() / ("ravlin-test-" + program + "-" + std::to_string(counter++));
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
  // The overload taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
