// The cost of building and activating a scene in place of the running one, from code and from a scene file, and
// of copying a prefab into a running scene.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace {

/// A component that does what a typical one does on creation: reads its transform.
class Marker final : public Engine::Component {
public:
  float height = 0.0f;
  int value = 0;

  void Fields(Engine::FieldVisitor& visitor) override { visitor("value", value); }

protected:
  void OnCreate() override { height = GetTransform().Position().y; }
};

/// A folder of scene and prefab files under the system's temporary directory.
std::filesystem::path ContentFolder() {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "ravlin-scene-bench";
  std::filesystem::create_directories(folder / "scenes");
  std::filesystem::create_directories(folder / "prefabs");
  return folder;
}

Engine::World::Options QuietOptions() {
  Engine::World::Options options;
  options.logToConsole = false;
  options.dataDirectory = ContentFolder() / "data";
  options.scenesDirectory = ContentFolder() / "scenes";
  options.prefabsDirectory = ContentFolder() / "prefabs";
  return options;
}

void BM_SceneActivate(benchmark::State& state) {
  Engine::World world(QuietOptions());
  const int objects = static_cast<int>(state.range(0));
  const int index = world.SceneManager().AddScene("Level", [objects](Engine::Scene& scene) {
    for (int i = 0; i < objects; ++i) scene.CreateObject("Token").AddComponent<Marker>();
  });
  for (auto _ : state) {
    world.SceneManager().LoadScene(index);
    state.PauseTiming();
    world.Frame();  // frees the scene it replaced
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_SceneActivate)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Reading and activating a level of tokens in rows, each drawn and counted: two components an object.
void BM_LoadSceneFile(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  {
    std::ofstream file(ContentFolder() / "scenes/Tokens.json");
    file << "{\n  \"objects\": [\n";
    for (int i = 0; i < objects; ++i) {
      // Rows of 70 tokens.
      const int row = i / 70;
      const double x = (i % 70) * 1.5;
      const double z = row * 1.25;
      file << (i == 0 ? "" : ",\n") << R"(    {"name": "Token )" << i << R"(", "position": [)" << x << ", 0.5, " << z
           << R"(], "components": [{"type": "MeshRenderer", "mesh": "Sphere"}, {"type": "Marker", "value": )" << i % 10
           << "}]}";
    }
    file << "\n  ]\n}\n";
  }
  Engine::World world(QuietOptions());
  world.Types().Components().Add<Marker>("Marker");
  const int index = world.SceneManager().AddScene("Tokens");
  for (auto _ : state) {
    world.SceneManager().LoadScene(index);
    state.PauseTiming();
    if (world.ActiveScene()->Roots().size() != static_cast<std::size_t>(objects)) state.SkipWithError("not loaded");
    // The next load reads and activates; the unloading of this scene is not its cost.
    world.UnloadScene(*world.ActiveScene());
    world.Frame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_LoadSceneFile)->Arg(5000)->Unit(benchmark::kMillisecond);

/// A character of 30 objects: a body, three digits of eight drawn segments each, a dollar sign and a shadow.
void BM_InstantiatePrefab(benchmark::State& state) {
  std::ofstream(ContentFolder() / "prefabs/Digit.json") << R"({"name": "Digit", "components": [{"type": "Marker"}],
    "children": [)" <<
      [] {
        std::string segments;
        for (int i = 0; i < 8; ++i) {
          segments += std::string(i == 0 ? "" : ", ") + R"({"name": "Segment )" + std::to_string(i) +
                      R"(", "position": [0, 0.1, 0], "components": [{"type": "MeshRenderer", "mesh": "Box"}]})";
        }
        return segments;
      }() << "]}";
  std::ofstream(ContentFolder() / "prefabs/Character.json") << R"({"name": "Character",
    "components": [{"type": "MeshRenderer", "mesh": "Capsule"}, {"type": "Marker"}],
    "children": [
      {"name": "Body", "children": [
        {"prefab": "Digit", "name": "Digit1"}, {"prefab": "Digit", "name": "Digit2", "position": [0.4, 0, 0]},
        {"prefab": "Digit", "name": "Digit3", "position": [0.8, 0, 0]},
        {"name": "Dollar", "components": [{"type": "MeshRenderer"}]}]},
      {"name": "Shadow", "components": [{"type": "MeshRenderer", "mesh": "Plane"}]}],
    "overrides": [{"path": "Body/Digit2", "type": "Marker", "value": 5}]})";
  Engine::World world(QuietOptions());
  world.Types().Components().Add<Marker>("Marker");
  world.ActivateScene(world.CreateScene("Level"));
  const Engine::Prefab* prefab = world.SceneFiles().LoadPrefab("Character");
  if (prefab == nullptr) return state.SkipWithError("no prefab");
  for (auto _ : state) {
    Engine::SceneObject& copy = world.Instantiate(*prefab, nullptr, {1.0f, 0.0f, 2.0f}, Engine::Quaternion());
    state.PauseTiming();
    world.Destroy(copy);
    world.Frame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_InstantiatePrefab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
