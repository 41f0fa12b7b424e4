/*
 * Assembles the visible parts of level pieces from scaled boxes, a cylinder and text labels, all
 * hung below a transform or object the caller passes in. Box and Label do the basic placing, and
 * the larger builders compose them. Where parts move, the looping animation sits on an extra child
 * object with the parts below it, so the caller's own transform is not animated. Nothing is kept
 * between calls, so calling a builder twice adds a second set of parts.
 */
#include "game/level/LevelLook.h"

#include "animation/loops/MoveAnimationLoop.h"
#include "animation/loops/RotateAnimationLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/BlockBurst.h"

namespace Ravlin::LevelSystem::LevelLook {

namespace {

using Engine::Vector3;

constexpr float CoinDiameter = 0.8f;
constexpr float CoinThickness = 0.12f;
/// The value stands this far in front of the coin, so the coin never hides part of it as it turns.
constexpr float LabelStandOff = 0.3f;
constexpr float BobHeight = 0.12f;
constexpr float BobSpeed = 3.0f;
// If the coin swings this far to either side, its rim comes forward by 0.4 * sin 35° + 0.06 * cos
// 35°, about 0.28, just short of the 0.3 of LabelStandOff. A wider swing or a larger coin needs a
// larger stand-off.
constexpr float TurnDegrees = 35.0f;
constexpr float TurnSpeed = 2.0f;
constexpr float PostThickness = 0.25f;
constexpr float ArchHeight = 3.0f;
constexpr float ArrowThickness = 0.05f;
constexpr float ArrowGlide = 0.25f;
constexpr float ArrowGlideSpeed = 5.0f;
constexpr float BeaconBob = 0.3f;
constexpr float BeaconBobSpeed = 4.0f;

/// A looping animation of kind `T` on `object`, with these amplitudes and speed.
template <class T>
void Loop(Engine::SceneObject& object, Vector3 magnitudes, float speed) {
  // T can be any component with these four fields. The magnitudes take the unit of the loop:
  // distances for the move loop, degrees for the rotate loop.
  auto& loop = object.AddComponent<T>();
  loop.magnitudeX = magnitudes.x;
  loop.magnitudeY = magnitudes.y;
  loop.magnitudeZ = magnitudes.z;
  loop.speed = speed;
}

}  // namespace

Engine::MeshRenderer& Box(Engine::World& world, std::string name, Engine::Transform& parent, Vector3 centre,
                          Vector3 size, Engine::Color color) {
  Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
  object.GetTransform().SetLocalPosition(centre);
  // The size is applied as scale, so anything parented to the box would be stretched with it, and
  // a scaled parent changes the drawn size.
  object.GetTransform().SetLocalScale(size);
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.GetMaterial().SetColor(Engine::Material::BaseColor, color);
  return renderer;
}

Engine::TextLabel& Label(Engine::World& world, std::string name, Engine::Transform& parent, Vector3 localPosition,
                         std::string text, float height, Engine::Color color) {
  Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
  object.GetTransform().SetLocalPosition(localPosition);
  auto& label = object.AddComponent<Engine::TextLabel>();
  label.worldSpace = true;
  label.text = std::move(text);
  // World labels give their size in hundredths of a unit.
  label.fontSize = height * 100.0f;
  label.color = color;
  return label;
}

Engine::TextLabel& PriceLabel(Engine::World& world, std::string name, Engine::Transform& parent, Vector3 localPosition,
                              float height) {
  // The text starts empty, so nothing readable shows until the caller sets it through the returned
  // label.
  Engine::TextLabel& label = Label(world, std::move(name), parent, localPosition, "", height, Colors::PriceLabel);
  label.outlineColor = Colors::LabelOutline;
  return label;
}

std::string TokenText(int number) {
  std::string text = std::to_string(number);
  // Negative numbers already carry their sign from to_string, and 0 stays bare.
  if (number > 0) text.insert(text.begin(), '+');
  return text;
}

Engine::MeshRenderer& Token(Engine::World& world, Engine::Transform& body, int number) {
  // The motion is the children's, so the trigger on the body stays where it was placed; the value bobs with
  // the coin but does not turn, so it stays in front of it.
  Engine::SceneObject& look = world.CreateObject("Look", &body);
  Loop<Lumora::Modules::AnimationSystem::MoveAnimationLoop>(look, {0.0f, BobHeight, 0.0f}, BobSpeed);
  Engine::SceneObject& spin = world.CreateObject("Spin", &look.GetTransform());
  Loop<Lumora::Modules::AnimationSystem::RotateAnimationLoop>(spin, {0.0f, TurnDegrees, 0.0f}, TurnSpeed);

  // The cylinder's axis is its y: laid along z, the coin faces a camera behind the racers.
  Engine::SceneObject& coin = world.CreateObject("Coin", &spin.GetTransform());
  coin.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  // The y scale is half the thickness, 0.06 for 0.12, which fits a cylinder mesh two units tall at
  // scale 1.
  coin.GetTransform().SetLocalScale({CoinDiameter, CoinThickness / 2.0f, CoinDiameter});
  auto& renderer = coin.AddComponent<Engine::MeshRenderer>();
  renderer.mesh = Engine::MeshShape::Cylinder;
  Label(world, "Value", look.GetTransform(), {0.0f, 0.0f, -LabelStandOff}, TokenText(number), CoinDiameter * 0.6f,
        Colors::Label);
  return renderer;
}

void GoalArch(Engine::World& world, Engine::Transform& goal, float width, float depth) {
  // Sets the arch just inside the far edge of the floor: a depth of 4 gives 1.75, so the posts
  // span 1.625 to 1.875 and stay short of the edge at 2.
  const float far = depth / 2.0f - PostThickness;
  for (const float side : {-1.0f, 1.0f}) {
    // Each post is inset by half its thickness so its outer face is flush with the goal's side: a
    // width of 6 puts the centre at 2.875 and the face at 3.
    Box(world, "Arch Post", goal, {side * (width / 2.0f - PostThickness / 2.0f), ArchHeight / 2.0f, far},
        {PostThickness, ArchHeight, PostThickness}, Colors::GoalArch);
  }
  Box(world, "Arch Top", goal, {0.0f, ArchHeight, far}, {width, PostThickness * 2.0f, PostThickness}, Colors::GoalArch);
  Label(world, "Finish", goal, {0.0f, ArchHeight + 0.6f, far}, "FINISH", 0.8f, Colors::Label);
}

void GroundArrow(Engine::World& world, Engine::Transform& parent, Engine::Color color) {
  Engine::SceneObject& glide = world.CreateObject("Glide", &parent);
  Loop<Lumora::Modules::AnimationSystem::MoveAnimationLoop>(glide, {0.0f, 0.0f, ArrowGlide}, ArrowGlideSpeed);
  Box(world, "Shaft", glide.GetTransform(), {0.0f, 0.0f, -0.25f}, {0.22f, ArrowThickness, 0.8f}, color);
  for (const float side : {-1.0f, 1.0f}) {
    Engine::MeshRenderer& head =
        Box(world, "Head", glide.GetTransform(), {side * 0.17f, 0.0f, 0.17f}, {0.22f, ArrowThickness, 0.6f}, color);
    // The opposite yaws bring the front ends together into a tip. For side 1 the half length of
    // 0.3 at 45 degrees shifts the front end by about -0.21 in x and +0.21 in z, from 0.17 to
    // -0.04, so the two bars overlap on the centre line.
    head.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, -side * 45.0f, 0.0f));
  }
}

void Beacon(Engine::World& world, Engine::Transform& parent, Engine::Color color) {
  Engine::SceneObject& bob = world.CreateObject("Bob", &parent);
  Loop<Lumora::Modules::AnimationSystem::MoveAnimationLoop>(bob, {0.0f, BeaconBob, 0.0f}, BeaconBobSpeed);
  for (const float side : {-1.0f, 1.0f}) {
    Engine::MeshRenderer& arm =
        Box(world, "Arm", bob.GetTransform(), {side * 0.2f, 0.2f, 0.0f}, {0.18f, 0.6f, 0.18f}, color);
    // Leaning each arm's top outwards makes the downward point: for side 1 the lower end moves in
    // by 0.3 * sin 40°, about 0.19, from x = 0.2 to nearly 0, where it meets the other arm.
    arm.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, -side * 40.0f));
  }
}

BlockBurst& Confetti(Engine::SceneObject& object, float width) {
  auto& confetti = object.AddComponent<BlockBurst>();
  confetti.blocks = 48;
  confetti.groups = 1;
  confetti.size = {0.3f, 0.04f, 0.2f};
  // Only this value follows the goal, 3 for a width of 6; the number and size of the pieces stay
  // the same however wide it is.
  confetti.reach = width / 2.0f;
  confetti.lift = -5.5f;
  confetti.seconds = 2.5f;
  confetti.colors = {{0.95f, 0.3f, 0.35f}, {1.0f, 0.82f, 0.2f},   {0.3f, 0.75f, 1.0f},
                     {0.45f, 0.9f, 0.4f},  {0.85f, 0.45f, 0.95f}, {1.0f, 1.0f, 1.0f}};
  return confetti;
}

void GatePosts(Engine::World& world, Engine::Transform& gate, float width, float height) {
  for (const float side : {-1.0f, 1.0f}) {
    // Unlike the arch's posts, these stand wholly outside the width, leaving the opening clear: a
    // width of 3 puts the centres at 1.625 and the inner faces at 1.5.
    Box(world, "Post", gate, {side * (width / 2.0f + PostThickness / 2.0f), height / 2.0f, 0.0f},
        {PostThickness, height, PostThickness}, Colors::GatePost);
  }
  // The lintel rests on the post tops and reaches both outer faces, 3.5 long for a width of 3.
  Box(world, "Lintel", gate, {0.0f, height + PostThickness / 2.0f, 0.0f},
      {width + 2.0f * PostThickness, PostThickness, PostThickness}, Colors::GatePost);
}

}  // namespace Ravlin::LevelSystem::LevelLook
