/*
 * Turns plain descriptions into level pieces: objects with colliders, looks and game components
 * whose references are already filled in. The builders share one pattern: Begin makes an inactive
 * root, helpers hang children and components on it, the references are set, and the root is
 * activated last, so no part starts half wired. The level root is the exception and stays inactive
 * for its caller to activate. Parts are laid out in the root's local space with the walking
 * surface at height 0; for bridges and gates, z runs along the forward direction.
 */
#include "game/LevelBuilder.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/BlockBurst.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeGate.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelLook.h"
#include "game/level/NumberPickupIdle.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/NumberPickup.h"

namespace Ravlin::LevelBuilder {

namespace {

using Engine::Vector3;
using LevelSystem::Goal;
using LevelSystem::Level;
using LevelSystem::RailPiece;
using LevelSystem::Stage;
using LevelSystem::StageEdges::RailHeight;
using LevelSystem::StageEdges::RailThickness;
namespace LevelLook = LevelSystem::LevelLook;
namespace StageEdges = LevelSystem::StageEdges;

// Floors and decks are centred half of this below their root, so their top stays at height 0
// whatever the thickness.
constexpr float FloorThickness = 1.0f;
constexpr float TokenRadius = 0.5f;
// Height of a token's centre over its foot. With a radius of 0.5 the trigger spans heights 0.1 to
// 1.1, clear of the floor.
constexpr float TokenHeight = 0.6f;
// Also the height of the step and equation gate triggers and of the bridge gate's wings, so
// changing it changes more than the barriers.
constexpr float BarrierHeight = 2.0f;
constexpr float BarrierThickness = 0.1f;
/// A step's trigger reaches this far before its barrier, so a character is judged before it meets it.
constexpr float StepReach = 0.3f;
/// A bridge's whole price stands beside its foot, this high and this far out from the deck's side, so it never
/// covers the steps' own prices, which lie along the deck behind it from the race's camera.
constexpr float LabelHeight = 1.5f;
// Counted from the deck's edge, not its middle: a deck 3 wide puts the price at x = 1.5 + 0.9 =
// 2.4.
constexpr float PriceBesideDeck = 0.9f;
constexpr float PriceTextHeight = 0.7f;
/// As tall as a token's value; a step is a unit long, so the prices of neighbouring steps stay apart.
constexpr float StepPriceTextHeight = 0.5f;
constexpr float EquationTextHeight = 0.9f;
/// Confetti is thrown from this high over the goal's floor.
constexpr float ConfettiHeight = 6.0f;

/// An object under `parent` that is not created before `Finish` (or its parent) runs it.
Engine::SceneObject& Begin(Engine::World& world, std::string name, Engine::Transform* parent) {
  Engine::SceneObject& object = world.CreateObject(std::move(name), parent);
  // Switched off before the caller adds anything. Children and components added later wait for
  // this root, which is why each builder must activate it once the wiring is done.
  object.SetActive(false);
  return object;
}

Engine::SceneObject& Box(Engine::World& world, std::string name, Engine::Transform& parent, Vector3 localPosition,
                         Vector3 size, bool isTrigger) {
  // Not deactivated here, unlike an object from Begin: it relies on an inactive ancestor to hold
  // it back while the collider and the caller's later parts are added.
  Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
  object.GetTransform().SetLocalPosition(localPosition);
  auto& box = object.AddComponent<Engine::BoxCollider>();
  box.size = size;
  box.isTrigger = isTrigger;
  return object;
}

/// A collider box as `Box`, drawn in `color`.
Engine::SceneObject& SolidBox(Engine::World& world, std::string name, Engine::Transform& parent, Vector3 localPosition,
                              Vector3 size, Engine::Color color) {
  Engine::SceneObject& object = Box(world, std::move(name), parent, localPosition, size, false);
  // The look is a child of its own and the size goes into the collider, so the returned object is
  // not scaled and further children can be placed on it in plain units.
  LevelLook::Box(world, "Look", object.GetTransform(), Vector3::Zero(), size, color);
  return object;
}

/// A trigger volume of `size` standing on the object's origin, over a floor of its width and depth whose top is
/// the origin.
void VolumeOnFloor(Engine::World& world, Engine::SceneObject& object, Vector3 size, int groundLayer,
                   Engine::Color floorColor) {
  auto& volume = object.AddComponent<Engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = size;
  // Lifts the box by half its height so it stands on the origin. A size of 20 x 4 x 20 gives a
  // volume from height 0 to 4 over a floor from -1 to 0.
  volume.center = {0.0f, size.y / 2.0f, 0.0f};
  SolidBox(world, "Floor", object.GetTransform(), {0.0f, -FloorThickness / 2.0f, 0.0f},
           {size.x, FloorThickness, size.z}, floorColor)
      .SetLayer(groundLayer);
}

/// Makes `object` a token placed as described: its component `T` and the visible body that carries its trigger.
template <class T>
T& AddToken(Engine::World& world, Engine::SceneObject& object, const TokenDescription& description) {
  // A world position, so the token lands where the description says even under a moved parent. The
  // body below is placed locally, relative to this foot.
  object.GetTransform().SetPosition(description.position);
  auto& pickup = object.AddComponent<T>();
  pickup.number = description.number;
  Engine::SceneObject& body = world.CreateObject("Body", &object.GetTransform());
  body.GetTransform().SetLocalPosition({0.0f, TokenHeight, 0.0f});
  auto& volume = body.AddComponent<Engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = TokenRadius;
  // The pickup refers to the child that holds both trigger and look, not to its own object, so the
  // body can be switched off while the pickup component keeps running.
  pickup.body = body;
  pickup.meshRenderers.emplace_back(LevelLook::Token(world, body.GetTransform(), description.number));
  return pickup;
}

Engine::Quaternion Facing(Vector3 forward) {
  // Height is dropped so that a piece on sloping input still stands upright. A direction with no
  // horizontal part, such as (0, 5, 0), flattens to zero, which has no heading to look along, so
  // the default forward is used.
  const Vector3 flat = {forward.x, 0.0f, forward.z};
  return Engine::Quaternion::LookRotation(flat.SqrMagnitude() > 0.0f ? flat : Vector3::Forward());
}

}  // namespace

Level& BuildLevel(Engine::World& world, std::string name, Engine::Transform* parent) {
  // No activation follows: stages put under this object wait until the caller switches it on,
  // after it has filled the level's stage list.
  return Begin(world, std::move(name), parent).AddComponent<Level>();
}

Stage& BuildStage(Engine::World& world, const StageDescription& description, Engine::Transform* parent) {
  Engine::SceneObject& object = Begin(world, description.name, parent);
  object.GetTransform().SetPosition(description.centre);
  VolumeOnFloor(world, object, description.size, description.groundLayer, LevelLook::Colors::StageFloor);
  if (description.rails) {
    for (const RailPiece& rail : StageEdges::Rails(description.centre, description.size, description.openings)) {
      // Rails gives world positions, while SolidBox takes local ones, hence the subtraction. This
      // holds because the stage is only moved here, not turned.
      SolidBox(world, "Rail", object.GetTransform(), rail.centre - description.centre, rail.size,
               LevelLook::Colors::Rail)
          .SetLayer(description.groundLayer);
    }
  }
  auto& stage = object.AddComponent<Stage>();
  stage.isFirstStage = description.isFirstStage;
  object.SetActive(true);
  return stage;
}

PickupSystem::PickupArea& BuildPickupArea(Engine::World& world, Stage& stage, std::span<const Vector3> positions,
                                          int number) {
  // Gives each position the same number and leaves the building to the general version, so both
  // kinds of area are wired in one place. No positions means an area without tokens.
  std::vector<TokenDescription> tokens;
  tokens.reserve(positions.size());
  for (const Vector3& position : positions) tokens.push_back({position, number});
  return BuildPickupAreaWithValues(world, stage, tokens);
}

PickupSystem::PickupArea& BuildPickupAreaWithValues(Engine::World& world, Stage& stage,
                                                    std::span<const TokenDescription> tokens) {
  // The stage has been activated by BuildStage already, so the area needs an inactive root of its
  // own; otherwise its tokens could start before the list of pickups is complete.
  Engine::SceneObject& object = Begin(world, "Pickup Area", &stage.GetTransform());
  object.GetTransform().SetLocalPosition(Vector3::Zero());
  auto& area = object.AddComponent<PickupSystem::PickupArea>();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Engine::SceneObject& token = world.CreateObject("Token " + std::to_string(i + 1), &object.GetTransform());
    area.pickups.emplace_back(&AddToken<PickupSystem::NumberPickup>(world, token, tokens[i]));
  }
  // A stage refers to one area, so a second call for the same stage replaces this reference. It is
  // set before activation, so the stage knows the area when its tokens start.
  stage.pickupArea = area;
  object.SetActive(true);
  return area;
}

PickupSystem::NumberPickupIdle& BuildIdleToken(Engine::World& world, const TokenDescription& description,
                                               Core::TeamType team, Engine::Transform* parent) {
  Engine::SceneObject& object = Begin(world, "Idle Token", parent);
  auto& token = AddToken<PickupSystem::NumberPickupIdle>(world, object, description);
  // Set while the object is still inactive, so the token does not start with the default team.
  token.teamType = team;
  object.SetActive(true);
  return token;
}

BridgeSystem::Bridge& BuildBridge(Engine::World& world, const BridgeDescription& description, Stage* stage,
                                  Engine::Transform* parent) {
  Engine::SceneObject& object = Begin(world, description.name, parent);
  // From here on the layout is local: z runs from 0 at the start to the number of steps at the far
  // end, and x runs across the deck.
  object.GetTransform().SetPositionAndRotation(description.start, Facing(description.forward));
  Engine::Transform& root = object.GetTransform();
  auto& bridge = object.AddComponent<BridgeSystem::Bridge>();
  const float length = static_cast<float>(description.steps);

  const Vector3 deckSize = {description.width, FloorThickness, length};
  // The deck is one box for the whole bridge, not one per step. Ten steps give a box from z = 0 to
  // 10, centred at 5, with its top at height 0.
  Engine::SceneObject& deck = Box(world, "Deck", root, {0.0f, -FloorThickness / 2.0f, length / 2.0f}, deckSize, false);
  deck.SetLayer(description.groundLayer);
  bridge.toColorMeshes.emplace_back(
      LevelLook::Box(world, "Look", deck.GetTransform(), Vector3::Zero(), deckSize, LevelLook::Colors::BridgeDeck));
  bridge.countText.emplace_back(LevelLook::PriceLabel(
      world, "Price", root, {description.width / 2.0f + PriceBesideDeck, LabelHeight, 0.0f}, PriceTextHeight));
  for (float side : {-1.0f, 1.0f}) {
    if (!description.rails) break;
    // Centred half a rail outside the deck's edge, so the inner face lies flush with it and the
    // full width stays free to walk on.
    const Vector3 centre = {side * (description.width + RailThickness) / 2.0f, RailHeight / 2.0f, length / 2.0f};
    SolidBox(world, side < 0.0f ? "Rail 1" : "Rail 2", root, centre, {RailThickness, RailHeight, length},
             LevelLook::Colors::Rail)
        .SetLayer(description.groundLayer);
  }

  for (int i = 0; i < description.steps; ++i) {
    const float front = static_cast<float>(i);
    // The step's origin is its middle; its trigger reaches back over the barrier at its entry.
    Engine::SceneObject& stepObject = Box(world, "Step " + std::to_string(i + 1), root, {0.0f, 0.0f, front + 0.5f},
                                          {description.width, BarrierHeight, 1.0f + StepReach}, true);
    auto& volume = *stepObject.Get<Engine::BoxCollider>();
    // Moves the lengthened box back so it grows only towards the entry. For the first step the
    // origin is z = 0.5 and the box is centred at 0.35 with length 1.3, so it spans -0.3 to 1.0;
    // the barrier stands at 0.
    volume.center = {0.0f, BarrierHeight / 2.0f, -StepReach / 2.0f};
    auto& step = stepObject.AddComponent<BridgeSystem::BridgeStep>();
    step.bridge = bridge;
    Engine::SceneObject& plank = world.CreateObject("Plank", &stepObject.GetTransform());
    // Slightly shorter than the one-unit step, which leaves a gap of 0.05 between neighbouring
    // planks. The flash is a child of this scaled object, so its size is a factor: 1.02 times 0.95
    // is about 0.97 long.
    plank.GetTransform().SetLocalScale({description.width, 0.1f, 0.95f});
    step.body = plank.AddComponent<Engine::MeshRenderer>();
    // A little larger than the plank, so it covers it while it shows.
    step.flash = LevelLook::Box(world, "Flash", plank.GetTransform(), Vector3::Zero(), {1.02f, 1.3f, 1.02f},
                                LevelLook::Colors::StepFlash);
    // The plank, with the flash under it, starts hidden, and so does the barrier below. The deck
    // already carries the walker, so a hidden plank leaves no hole.
    plank.SetActive(false);
    Engine::SceneObject& block =
        SolidBox(world, "Barrier", stepObject.GetTransform(), {0.0f, BarrierHeight / 2.0f, -0.5f},
                 {description.width, BarrierHeight, BarrierThickness}, LevelLook::Colors::Barrier);
    block.SetActive(false);
    step.block = block;
    step.text =
        LevelLook::PriceLabel(world, "Price", stepObject.GetTransform(), {0.0f, 0.3f, 0.0f}, StepPriceTextHeight);
    bridge.allSteps.emplace_back(step);
  }
  if (!bridge.allSteps.empty()) {
    // Steps are counted from 1 in the description and from 0 in the list: 3 picks index 2. Zero, a
    // negative number or one beyond the last step falls back to the final step; a bridge without
    // steps leaves the reference unset.
    const bool named = description.lastStep > 0 && description.lastStep <= description.steps;
    bridge.lastStep =
        named ? bridge.allSteps[static_cast<std::size_t>(description.lastStep - 1)] : bridge.allSteps.back();
  }

  Engine::SceneObject& gateObject = world.CreateObject("Gate", &root);
  gateObject.GetTransform().SetLocalPosition({0.0f, 0.0f, length});
  auto& gate = gateObject.AddComponent<BridgeSystem::BridgeGate>();
  for (int side = 0; side < 2; ++side) {
    Engine::SceneObject& wing = world.CreateObject(side == 0 ? "Wing 1" : "Wing 2", &gateObject.GetTransform());
    // Each wing covers half the width: for a width of 3 they are centred at -0.75 and 0.75, are
    // 1.5 wide and meet in the middle. The height of 1.0 is half of BarrierHeight, so the two must
    // change together.
    wing.GetTransform().SetLocalPosition(
        {side == 0 ? -description.width / 4.0f : description.width / 4.0f, 1.0f, 0.0f});
    wing.GetTransform().SetLocalScale({description.width / 2.0f, BarrierHeight, BarrierThickness});
    wing.AddComponent<Engine::MeshRenderer>().GetMaterial().SetColor(Engine::Material::BaseColor,
                                                                     LevelLook::Colors::BridgeGate);
    (side == 0 ? gate.object1 : gate.object2) = wing;
  }
  bridge.gate = gate;
  // Listed before the bridge is activated, because the stage may be running already. The stage
  // does not become the bridge's parent; that is the separate parent argument.
  if (stage != nullptr) stage->allBridges.emplace_back(bridge);
  object.SetActive(true);
  return bridge;
}

EquationSystem::EquationGate& BuildEquationGate(Engine::World& world, const EquationGateDescription& description,
                                                Engine::Transform* parent) {
  Engine::SceneObject& object = Begin(world, description.name, parent);
  object.GetTransform().SetPositionAndRotation(description.position, Facing(description.forward));
  auto& volume = object.AddComponent<Engine::BoxCollider>();
  volume.isTrigger = true;
  // The depth of 3 is centred on the barrier, so the trigger reaches 1.5 to either side and a
  // character enters it before touching the barrier.
  volume.size = {description.width, BarrierHeight, 3.0f};
  volume.center = {0.0f, BarrierHeight / 2.0f, 0.0f};
  auto& gate = object.AddComponent<EquationSystem::EquationGate>();
  // The number and the equation text are set independently and nothing here compares them, so the
  // description has to keep them in agreement, as in "2+3" with 5.
  gate.result = description.result;
  gate.completeFeedbacks =
      Core::GameSounds::Feedback(world, "Complete Feedbacks", object.GetTransform(), description.sounds.gateOpen);
  gate.failFeedbacks =
      Core::GameSounds::Feedback(world, "Fail Feedbacks", object.GetTransform(), description.sounds.refuse);
  gate.block = SolidBox(world, "Barrier", object.GetTransform(), {0.0f, BarrierHeight / 2.0f, 0.0f},
                        {description.width, BarrierHeight, BarrierThickness}, LevelLook::Colors::Barrier);
  LevelLook::GatePosts(world, object.GetTransform(), description.width, BarrierHeight);
  gate.text = LevelLook::Label(world, "Equation", object.GetTransform(), {0.0f, BarrierHeight + 0.8f, 0.0f},
                               description.equation, EquationTextHeight, LevelLook::Colors::Label);
  object.SetActive(true);
  return gate;
}

Goal& BuildGoal(Engine::World& world, const GoalDescription& description, Engine::Transform* parent) {
  Engine::SceneObject& object = Begin(world, description.name, parent);
  object.GetTransform().SetPosition(description.position);
  VolumeOnFloor(world, object, description.size, description.groundLayer, LevelLook::Colors::GoalFloor);
  LevelLook::GoalArch(world, object.GetTransform(), description.size.x, description.size.z);
  auto& goal = object.AddComponent<Goal>();
  Engine::SceneObject& confetti = world.CreateObject("Confetti", &object.GetTransform());
  confetti.GetTransform().SetLocalPosition({0.0f, ConfettiHeight, 0.0f});
  goal.confetti = LevelLook::Confetti(confetti, description.size.x);
  for (std::size_t i = 0; i < description.finishingPoints.size(); ++i) {
    Engine::SceneObject& point = world.CreateObject("Finish " + std::to_string(i + 1), &object.GetTransform());
    // Finishing points are world positions, so they need not lie within the goal's floor. Their
    // order is kept in goal.stages, which holds these points and not level stages.
    point.GetTransform().SetPosition(description.finishingPoints[i]);
    goal.stages.emplace_back(point);
  }
  object.SetActive(true);
  return goal;
}

void BuildWall(Engine::World& world, Vector3 centre, Vector3 size, int layer, Engine::Transform* parent) {
  // The holder gives the box an inactive parent while its collider, look and layer are set, and
  // takes the world position, since SolidBox places only locally.
  Engine::SceneObject& holder = Begin(world, "Wall", parent);
  holder.GetTransform().SetPosition(centre);
  SolidBox(world, "Box", holder.GetTransform(), Vector3::Zero(), size, LevelLook::Colors::Wall).SetLayer(layer);
  holder.SetActive(true);
}

}  // namespace Ravlin::LevelBuilder
