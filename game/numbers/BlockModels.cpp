#include "game/numbers/BlockModels.h"

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"
#include "game/numbers/BlockModelPose.h"
#include "game/numbers/NumberBody.h"

namespace Ravlin::NumberSystem::BlockModels {

namespace {

using Engine::Vector3;

/// One segment of the figure: its centre and size in the model's space.
struct Segment {
  Vector3 centre;
  Vector3 size;
};

constexpr float Thickness = 0.12f;
constexpr float Depth = 0.15f;
constexpr float HalfWidth = 0.165f;
constexpr float Bottom = 0.11f;
constexpr float Middle = 0.45f;
constexpr float Top = 0.79f;
constexpr float LegHalfSpacing = 0.11f;
constexpr float LegLength = 0.3f;

// Segments a to g as a viewer behind the model sees them (the viewer's right is the model's +x).
constexpr std::array<Segment, 7> Segments = {{
    {{0.0f, Top, 0.0f}, {2.0f * HalfWidth + Thickness, Thickness, Depth}},                // a: top
    {{HalfWidth, (Middle + Top) / 2.0f, 0.0f}, {Thickness, Top - Middle, Depth}},         // b: upper right
    {{HalfWidth, (Bottom + Middle) / 2.0f, 0.0f}, {Thickness, Middle - Bottom, Depth}},   // c: lower right
    {{0.0f, Bottom, 0.0f}, {2.0f * HalfWidth + Thickness, Thickness, Depth}},             // d: bottom
    {{-HalfWidth, (Bottom + Middle) / 2.0f, 0.0f}, {Thickness, Middle - Bottom, Depth}},  // e: lower left
    {{-HalfWidth, (Middle + Top) / 2.0f, 0.0f}, {Thickness, Top - Middle, Depth}},        // f: upper left
    {{0.0f, Middle, 0.0f}, {2.0f * HalfWidth + Thickness, Thickness, Depth}},             // g: middle
}};

// The lit segments of each digit, as letters a to g.
constexpr std::array<const char*, 10> DigitSegments = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

Engine::MeshRenderer& Block(Engine::World& world, const char* name, Engine::Transform& parent, Vector3 centre,
                            Vector3 size) {
  Engine::SceneObject& block = world.CreateObject(name, &parent);
  block.GetTransform().SetLocalPosition(centre);
  block.GetTransform().SetLocalScale(size);
  return block.AddComponent<Engine::MeshRenderer>();
}

/// The model root with its animator and pose, a figure for the segments and two legs; returns the root.
Engine::SceneObject& Figure(Engine::World& world, std::string name, Engine::Transform* parent,
                            std::vector<Engine::Ref<Engine::MeshRenderer>>& skin, Engine::Transform*& figure) {
  Engine::SceneObject& root = world.CreateObject(std::move(name), parent);
  auto& animator = root.AddComponent<Engine::Animator>();
  animator.states = AnimatorStates();
  // A happy hop only interrupts walking, never the victory or the defeat.
  animator.transitions = {{"Happy", BlockModelPose::LocomotionState, BlockModelPose::HappyState}};
  auto& pose = root.AddComponent<BlockModelPose>();
  pose.animator = animator;
  Engine::SceneObject& figureObject = world.CreateObject("Figure", &root.GetTransform());
  pose.figure = figureObject;
  figure = &figureObject.GetTransform();
  const Vector3 legSize{Thickness * 0.8f, LegLength, Thickness * 0.8f};
  for (const float side : {1.0f, -1.0f}) {
    Engine::SceneObject& leg = world.CreateObject(side > 0.0f ? "Left Leg" : "Right Leg", &root.GetTransform());
    leg.GetTransform().SetLocalPosition({side * LegHalfSpacing, 0.0f, 0.0f});
    skin.emplace_back(Block(world, "Block", leg.GetTransform(), {0.0f, -LegLength / 2.0f, 0.0f}, legSize));
    (side > 0.0f ? pose.leftLeg : pose.rightLeg) = leg;
  }
  return root;
}

}  // namespace

const std::vector<std::string>& AnimatorStates() {
  static const std::vector<std::string> states = {BlockModelPose::LocomotionState, BlockModelPose::HappyState,
                                                  BlockModelPose::VictoryState, BlockModelPose::DefeatState};
  return states;
}

NumberBody& BuildDigit(Engine::World& world, int digit, Engine::Transform* parent) {
  std::vector<Engine::Ref<Engine::MeshRenderer>> skin;
  Engine::Transform* figure = nullptr;
  Engine::SceneObject& root = Figure(world, "Digit " + std::to_string(digit), parent, skin, figure);
  for (const char* lit = DigitSegments[static_cast<std::size_t>(digit) % DigitSegments.size()]; *lit != '\0'; ++lit) {
    const Segment& segment = Segments[static_cast<std::size_t>(*lit - 'a')];
    skin.emplace_back(Block(world, "Segment", *figure, segment.centre, segment.size));
  }
  auto& body = root.AddComponent<NumberBody>();
  body.numberIndex = digit;
  body.animator = root.Get<Engine::Animator>();
  body.bodySkin = std::move(skin);
  return body;
}

Dollar BuildDollar(Engine::World& world, Engine::Transform* parent) {
  Dollar dollar;
  Engine::Transform* figure = nullptr;
  Engine::SceneObject& root = Figure(world, "Dollar", parent, dollar.skin, figure);
  // An S of segments a, f, g, c, d with a bar through it, a little smaller than a digit.
  for (const char lit : {'a', 'f', 'g', 'c', 'd'}) {
    const Segment& segment = Segments[static_cast<std::size_t>(lit - 'a')];
    dollar.skin.emplace_back(Block(world, "Segment", *figure, segment.centre, segment.size));
  }
  dollar.skin.emplace_back(
      Block(world, "Bar", *figure, {0.0f, Middle, Depth * 0.25f}, {Thickness * 0.5f, Top - Bottom + 0.3f, Depth}));
  figure->SetLocalScale({0.8f, 0.8f, 0.8f});
  dollar.animator = root.Get<Engine::Animator>();
  return dollar;
}

}  // namespace Ravlin::NumberSystem::BlockModels
