// Feeds arbitrary bytes to the scene reader as the text of one scene file, with prefabs to name: it must report,
// never crash or hang. The built scene is activated, written back and read again.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneWriter.h"
#include "engine/world/World.h"

namespace {

class FuzzHolder final : public Engine::Component {
public:
  int count = 0;
  float speed = 1.0f;
  std::string label;
  Engine::Quaternion facing;
  std::vector<Engine::Ref<Engine::SceneObject>> targets;
  Engine::Ref<FuzzHolder> partner;

  void Fields(Engine::FieldVisitor& visit) override {
    visit("count", count);
    visit("speed", speed);
    visit("label", label);
    visit("facing", facing);
    visit("targets", targets);
    visit("partner", partner);
  }
};

/// A folder of prefabs the fuzzed scene can name: a plain one, one holding another, and one that includes itself.
std::filesystem::path PrefabFolder() {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "ravlin-scene-fuzz-prefabs";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Digit.json")
      << R"({"name": "Digit", "components": [{"type": "FuzzHolder", "targets": ["."]}]})";
  std::ofstream(folder / "Body.json") << R"({"name": "Body", "children": [{"prefab": "Digit"}],
    "overrides": [{"path": "Digit", "type": "FuzzHolder", "count": 2}]})";
  std::ofstream(folder / "Loop.json") << R"({"name": "Loop", "children": [{"prefab": "Loop"}]})";
  return folder;
}

Engine::World& FuzzWorld() {
  static Engine::World world = [] {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = std::filesystem::temp_directory_path() / "ravlin-scene-fuzz-data";
    options.assetsDirectory = "fuzz-no-assets";
    options.prefabsDirectory = PrefabFolder();
    return Engine::World(std::move(options));
  }();
  static const bool registered = [] {
    world.Types().Components().Add<FuzzHolder>("FuzzHolder");
    return true;
  }();
  (void)registered;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::World& world = FuzzWorld();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Engine::Scene& scene = world.CreateScene("Fuzz");
  if (world.SceneFiles().BuildSceneText("fuzz.json", text, scene)) {
    world.ActivateScene(scene);
    world.Frame();
    const Engine::SceneWriter writer(world.Types(), world.Log());
    Engine::Scene& again = world.CreateScene("Again");
    world.SceneFiles().BuildSceneText("written.json", writer.Write(scene), again);
    world.UnloadScene(again);
  }
  world.UnloadScene(scene);
  world.Frame();
  return 0;
}
