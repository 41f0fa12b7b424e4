/*
 * Gives tests a component that covers many kinds of designer data, and a world whose asset, scene
 * and prefab folders lie in a temporary folder. A test writes files with Write, turns scene text
 * into an activated scene with Load, then looks at the result through Find and at the logged
 * mistakes through Errors. Load takes its scene text from memory, while prefabs and assets named
 * in that text come from the folder. WriteText goes the other way, from a scene back to text.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneWriter.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// A component with a field of every kind designer data can set.
class Kinds final : public Engine::Component {
public:
  enum class Mood { Calm, Angry };
  struct Step {
    int cost = 0;
    std::string label;
    void Fields(Engine::FieldVisitor& visit) {
      visit("cost", cost);
      visit("label", label);
    }
  };

  // These defaults matter to the writer tests: a field that still equals its default is left out
  // of the written text.
  bool flag = false;
  int count = 0;
  std::uint8_t tier = 0;
  std::int64_t seed = 0;
  float speed = 1.0f;
  double length = 0.0;
  Mood mood = Mood::Calm;
  Engine::MeshShape shape = Engine::MeshShape::Box;
  std::string label;
  Engine::Vector2 offset;
  Engine::Vector3 start;
  Engine::Quaternion facing;
  Engine::Color tint = Engine::Color::White();
  std::vector<float> weights;
  Step step;
  std::vector<Step> steps;
  Engine::Material* material = nullptr;
  Engine::Ref<Engine::SceneObject> target;
  Engine::Ref<Kinds> partner;
  std::vector<Engine::Ref<Engine::SceneObject>> group;

  // The names given here are the keys used in the JSON. The order counts too: SceneWriterTest
  // expects its error lines as material, target, group.
  void Fields(Engine::FieldVisitor& visit) override {
    visit("flag", flag);
    visit("count", count);
    visit("tier", tier);
    visit("seed", seed);
    visit("speed", speed);
    visit("length", length);
    visit("mood", mood);
    visit("shape", shape);
    visit("label", label);
    visit("offset", offset);
    visit("start", start);
    visit("facing", facing);
    visit("tint", tint);
    visit("weights", weights);
    visit("step", step);
    visit("steps", steps);
    visit("material", material);
    visit("target", target);
    visit("partner", partner);
    visit("group", group);
  }

  // Not visited in Fields, so file data cannot set it. A test can tell 0 (never ran) from 1 (ran
  // once).
  int created = 0;

protected:
  void OnCreate() override { ++created; }
};

}  // namespace Testing

// The Testing namespace is closed first, because a specialization must stand in a namespace that
// encloses the template's own.
template <>
struct Engine::EnumNames<Testing::Kinds::Mood> {
  static constexpr std::array<std::string_view, 2> names{"Calm", "Angry"};
};

namespace Testing {

/// A world whose scene, prefab and asset folders lie in a temporary folder that the test writes files into.
class SceneFileFixture : public ::testing::Test {
protected:
  // Declared before the world, because members are initialized in this order and Options reads the
  // folder's path.
  TempDir content;
  TestWorld test{Options(content)};
  Engine::World& world = test.World();

  SceneFileFixture() {
    world.Types().Components().Add<Kinds>("Kinds");
    Write("assets/Materials.json", R"([{"type": "Material", "name": "Red"}, {"type": "Material", "name": "Blue"}])");
  }

  static Engine::World::Options Options(const TempDir& folder) {
    Engine::World::Options options;
    options.logToConsole = false;
    options.assetsDirectory = folder.Path() / "assets";
    options.scenesDirectory = folder.Path() / "scenes";
    options.prefabsDirectory = folder.Path() / "prefabs";
    return options;
  }

  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = content.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  /// Builds the scene text into a new scene and activates it.
  Engine::Scene& Load(const std::string& text, const std::string& file = "Level.json") {
    Engine::Scene& scene = world.CreateScene("Loaded");
    // The scene is built before it is activated, so OnCreate runs on components whose fields are
    // already set. If the text cannot be read, an empty scene is activated.
    world.SceneFiles().BuildSceneText(file, text, scene);
    world.ActivateScene(scene);
    return scene;
  }

  /// The object at that path from the scene's top.
  static Engine::SceneObject* Find(const Engine::Scene& scene, std::string_view path) {
    std::vector<Engine::SceneObject*> roots;
    for (const auto& root : scene.Roots()) roots.push_back(root.get());
    return Engine::ObjectPath::Find(nullptr, path, roots);
  }

  std::string WriteText(const Engine::Scene& scene) {
    return Engine::SceneWriter(world.Types(), world.Log()).Write(scene);
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    for (const auto& line : const_cast<TestWorld&>(test).LogLines().Lines()) {
      if (line.level == Engine::LogLevel::Error) lines.push_back(line.text);
    }
    return lines;
  }
};

}  // namespace Testing
