/*
 * Holds small headwear models as constant tables of coloured blocks and turns them into scene
 * objects. Each table is paired with a name in one list, from which both the published names and
 * the built objects come. Build makes one root per entry under the dollar sign, fills it with
 * blocks, adds the item component and leaves the root inactive.
 */
#include "game/numbers/WearableModels.h"

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"
#include "game/numbers/CharacterItem.h"

namespace Ravlin::NumberSystem::WearableModels {

namespace {

using Engine::Color;
using Engine::Vector3;

/// Just above the dollar sign's top, in its model's space.
constexpr float HeadHeight = 0.72f;

/// One block of a wearable: its centre, size, turn about the forward axis (degrees) and colour.
struct Block {
  // Measured from the wearable's root, so a block whose centre height is half its own height rests
  // on the dollar sign's top.
  Vector3 centre;
  Vector3 size;
  float roll = 0.0f;
  Color color;
};

constexpr Color Red{0.85f, 0.15f, 0.15f, 1.0f};
constexpr Color Gold{1.0f, 0.78f, 0.15f, 1.0f};
constexpr Color Light{1.0f, 0.95f, 0.55f, 1.0f};
constexpr Color Black{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Color White{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color Blue{0.2f, 0.45f, 0.95f, 1.0f};

// Only views the name and blocks, so both must outlive it; string literals and the constant arrays
// here do.
struct Wearable {
  std::string_view name;
  std::span<const Block> blocks;
};

// The brim spans 0.10 to 0.24 in depth and the cap's body ends at 0.11, so the two overlap
// slightly and leave no gap.
constexpr std::array CapBlocks = {
    Block{{0.0f, 0.06f, 0.0f}, {0.36f, 0.12f, 0.22f}, 0.0f, Red},
    Block{{0.0f, 0.015f, 0.17f}, {0.36f, 0.03f, 0.14f}, 0.0f, Red},
    Block{{0.0f, 0.13f, 0.0f}, {0.06f, 0.03f, 0.06f}, 0.0f, White},
};
// Opposite positions and opposite turns make the second horn the mirror image of the first.
constexpr std::array HornsBlocks = {
    Block{{0.15f, 0.1f, 0.0f}, {0.07f, 0.22f, 0.07f}, -20.0f, Red},
    Block{{-0.15f, 0.1f, 0.0f}, {0.07f, 0.22f, 0.07f}, 20.0f, Red},
};
// Four bars form an open ring. The side bars end at a depth of 0.13, just where the front and back
// bars begin (0.15 less half of 0.04), so the corners meet without overlapping.
constexpr std::array HaloBlocks = {
    Block{{0.0f, 0.22f, 0.15f}, {0.34f, 0.03f, 0.04f}, 0.0f, Light},
    Block{{0.0f, 0.22f, -0.15f}, {0.34f, 0.03f, 0.04f}, 0.0f, Light},
    Block{{0.15f, 0.22f, 0.0f}, {0.04f, 0.03f, 0.26f}, 0.0f, Light},
    Block{{-0.15f, 0.22f, 0.0f}, {0.04f, 0.03f, 0.26f}, 0.0f, Light},
};
constexpr std::array PropellerBlocks = {
    Block{{0.0f, 0.06f, 0.0f}, {0.3f, 0.08f, 0.2f}, 0.0f, Blue},
    Block{{0.0f, 0.15f, 0.0f}, {0.03f, 0.1f, 0.03f}, 0.0f, White},
    Block{{0.0f, 0.2f, 0.0f}, {0.44f, 0.02f, 0.06f}, 0.0f, Red},
};
// The red band is 0.01 wider and deeper than the black body, which starts at 0.07 inside it; at
// equal size their faces would coincide.
constexpr std::array TopHatBlocks = {
    Block{{0.0f, 0.015f, 0.0f}, {0.46f, 0.03f, 0.3f}, 0.0f, Black},
    Block{{0.0f, 0.06f, 0.0f}, {0.31f, 0.06f, 0.21f}, 0.0f, Red},
    Block{{0.0f, 0.2f, 0.0f}, {0.3f, 0.26f, 0.2f}, 0.0f, Black},
};
// The red block reaches a depth of -0.125 while the band ends at -0.11, so it stands out from the
// band's surface.
constexpr std::array CrownBlocks = {
    Block{{0.0f, 0.05f, 0.0f}, {0.38f, 0.1f, 0.22f}, 0.0f, Gold},
    Block{{0.14f, 0.14f, 0.0f}, {0.07f, 0.09f, 0.07f}, 0.0f, Gold},
    Block{{0.0f, 0.15f, 0.0f}, {0.07f, 0.11f, 0.07f}, 0.0f, Gold},
    Block{{-0.14f, 0.14f, 0.0f}, {0.07f, 0.09f, 0.07f}, 0.0f, Gold},
    Block{{0.0f, 0.05f, -0.115f}, {0.07f, 0.05f, 0.02f}, 0.0f, Red},
};

// The order here is the order Names gives. A new wearable needs its block table above, an entry
// here and the array's size raised.
constexpr std::array<Wearable, 6> Wearables = {{
    {"Cap", CapBlocks},
    {"Horns", HornsBlocks},
    {"Halo", HaloBlocks},
    {"Propeller", PropellerBlocks},
    {"Top Hat", TopHatBlocks},
    {"Crown", CrownBlocks},
}};

// Derived from the table at compile time, so the names cannot drift from the models that Build
// creates.
constexpr std::array<std::string_view, Wearables.size()> WearableNames = [] {
  std::array<std::string_view, Wearables.size()> names{};
  for (std::size_t i = 0; i < Wearables.size(); ++i) names[i] = Wearables[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> Names() { return WearableNames; }

void Build(Engine::World& world, Engine::Transform& dollar) {
  for (const Wearable& wearable : Wearables) {
    Engine::SceneObject& root = world.CreateObject(std::string(wearable.name), &dollar);
    root.GetTransform().SetLocalPosition({0.0f, HeadHeight, 0.0f});
    for (const Block& block : wearable.blocks) {
      // The blocks hang under an unscaled root, so each block's size stretches that block alone.
      Engine::SceneObject& part = world.CreateObject("Block", &root.GetTransform());
      part.GetTransform().SetLocalPosition(block.centre);
      part.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, block.roll});
      part.GetTransform().SetLocalScale(block.size);
      part.AddComponent<Engine::MeshRenderer>().GetMaterial().SetColor(Engine::Material::BaseColor, block.color);
    }
    root.AddComponent<CharacterItem>();
    // Worn only when a pickup of its name puts it on.
    root.SetActive(false);
  }
}

}  // namespace Ravlin::NumberSystem::WearableModels
