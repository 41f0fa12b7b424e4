// Feeds arbitrary bytes to the asset loader as the text of one asset file: it must report, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"

namespace {

enum class Shape { Box, Sphere };

class FuzzSound final : public Engine::Asset {
public:
  float volume = 1.0f;
  void Fields(Engine::FieldVisitor& visit) override { visit("volume", volume); }
};

// A plain record and not an asset: it is reached only as an element of a level's `steps`.
struct FuzzStep {
  int cost = 0;
  std::string label;
  std::vector<float> weights;
  void Fields(Engine::FieldVisitor& visit) {
    visit("cost", cost);
    visit("label", label);
    visit("weights", weights);
  }
};

// The fields span scalars, an enum, math types, a list of records and references to assets, so
// arbitrary text can reach the reading of each kind. `next` refers to the type itself, which lets
// the input describe levels that point back at each other.
class FuzzLevel final : public Engine::Asset {
public:
  bool locked = false;
  std::uint8_t tier = 0;
  std::int64_t seed = 0;
  double length = 0.0;
  Shape shape = Shape::Box;
  Engine::Vector3 start{};
  Engine::Quaternion facing = Engine::Quaternion::Identity();
  Engine::Color tint = Engine::Color::White();
  std::vector<FuzzStep> steps;
  FuzzSound* music = nullptr;
  std::vector<FuzzLevel*> next;

  void Fields(Engine::FieldVisitor& visit) override {
    visit("locked", locked);
    visit("tier", tier);
    visit("seed", seed);
    visit("length", length);
    visit("shape", shape);
    visit("start", start);
    visit("facing", facing);
    visit("tint", tint);
    visit("steps", steps);
    visit("music", music);
    visit("next", next);
  }
};

Engine::Registry FuzzTypes() {
  Engine::Registry registry;
  registry.Assets().Add<FuzzSound>("FuzzSound");
  registry.Assets().Add<FuzzLevel>("FuzzLevel");
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once per process because it does not depend on the input. The log and the assets are
  // made anew in each call, so nothing loaded from one input is left over for the next.
  static const Engine::Registry types = FuzzTypes();
  Engine::Log log(false);
  Engine::Assets assets(log, "fuzz", types);
  // The length is passed along, so zero bytes inside the input are kept and no terminator is
  // needed.
  assets.LoadFiles({{"fuzz.json", std::string(reinterpret_cast<const char*>(data), size)}});
  assets.Load<FuzzLevel>("Level");
  assets.Load<FuzzSound>("Music");
  return 0;
}
