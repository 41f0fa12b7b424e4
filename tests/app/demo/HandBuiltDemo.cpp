/*
 * Builds the whole demo scene in code, as the reference that the scene file is compared with.
 * BuildDemoByHand fills the active scene with the sky, camera, room, boxes, zone and player, and
 * finishes with BuildScreen, which makes the interface and hands back the joystick that the player
 * needs. Small helpers each create an object or add a part and return it, so that callers can set
 * the remaining fields. The comparison is made on written text, so names, values and links here
 * have to stay in step with content/scenes/Demo.json.
 */
#include "tests/app/demo/HandBuiltDemo.h"

#include <string>

#include "animation/sky/SkyboxManager.h"
#include "app/demo/DemoPlayer.h"
#include "app/demo/DemoScene.h"
#include "app/demo/DemoSliderSetting.h"
#include "app/demo/DemoToast.h"
#include "app/demo/DemoZone.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"

namespace Testing {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The material is looked up by asset name and set as the shared one, so objects that name the same
// material refer to the same asset.
Engine::SceneObject& AddShape(Engine::World& world, std::string name, Engine::MeshShape shape, Vector3 position,
                              Vector3 scale, const char* material) {
  Engine::SceneObject& object = world.CreateObject(std::move(name));
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.mesh = shape;
  renderer.SetSharedMaterial(world.Assets().Load<Engine::Material>(material));
  return object;
}

// A shape with a box collider left at its default size. Without a PhysicsBody, which callers add
// themselves where they want one, it serves as a fixed obstacle.
Engine::SceneObject& AddBlock(Engine::World& world, std::string name, Vector3 position, Vector3 scale,
                              const char* material) {
  Engine::SceneObject& object = AddShape(world, std::move(name), Engine::MeshShape::Box, position, scale, material);
  object.AddComponent<Engine::BoxCollider>();
  return object;
}

// Anchors are fractions of the parent, (0, 0) at its lower left and (1, 1) at its upper right; the
// defaults centre the rectangle. Most callers fill the fields by position, so their order here
// must not change.
struct Placement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{};
  Vector2 size{};
};

// Returns the rectangle and not the object; callers reach the object through Object() to add
// images, controls or children.
Engine::ScreenRect& AddRect(Engine::World& world, std::string name, Engine::SceneObject& parent,
                            const Placement& placement) {
  Engine::SceneObject& object = world.CreateObject(std::move(name), &parent.GetTransform());
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchorMin = placement.anchorMin;
  rect.anchorMax = placement.anchorMax;
  rect.pivot = placement.pivot;
  rect.anchoredPosition = placement.position;
  rect.size = placement.size;
  return rect;
}

// takesInput decides whether the image catches the pointer. It is true for the joystick area, the
// button and the slider, and false for decoration, which would otherwise take presses meant for
// what lies beneath.
Engine::Image& AddImage(Engine::ScreenRect& rect, Engine::Color color, Engine::ImageShape shape, bool takesInput) {
  auto& image = rect.Object().AddComponent<Engine::Image>();
  image.color = color;
  image.shape = shape;
  image.raycastTarget = takesInput;
  return image;
}

// The text gets a child object of its own, anchored to all four sides of the parent with no extra
// size, so it covers the parent whatever its measurements.
Engine::TextLabel& AddLabel(Engine::World& world, Engine::SceneObject& parent, std::string text, float fontSize) {
  Engine::ScreenRect& rect = AddRect(world, "Label", parent, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}});
  auto& label = rect.Object().AddComponent<Engine::TextLabel>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

// The joystick area comes first and the other controls follow, because it takes up the lower 70
// percent of the screen and the button and slider lie over it.
Engine::OnScreenJoystick& BuildScreen(Engine::World& world) {
  using Engine::ImageShape;
  Engine::SceneObject& root = world.CreateObject("Screen");
  auto& rootRect = root.AddComponent<Engine::ScreenRect>();
  rootRect.anchorMin = {0.0f, 0.0f};
  rootRect.anchorMax = {1.0f, 1.0f};
  rootRect.size = {0.0f, 0.0f};

  Engine::ScreenRect& stickArea =
      AddRect(world, "Joystick Area", root, {{0.0f, 0.0f}, {1.0f, 0.7f}, {0.5f, 0.5f}, {}, {}});
  // Fully transparent, yet it takes input: the image is there to give the pointer a surface to
  // hit, not to be seen.
  AddImage(stickArea, Engine::Color::Clear(), ImageShape::Rectangle, true);
  auto& joystick = stickArea.Object().AddComponent<Engine::OnScreenJoystick>();
  joystick.movementRange = 120.0f;
  Engine::ScreenRect& stickBase = AddRect(world, "Stick Base", stickArea.Object(),
                                          {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 400.0f}, {280.0f, 280.0f}});
  AddImage(stickBase, {1.0f, 1.0f, 1.0f, 0.35f}, ImageShape::Circle, false);
  // Only the size is named, so anchors and pivot keep their defaults of 0.5 and the handle rests
  // in the middle of the base.
  Engine::ScreenRect& stickHandle = AddRect(world, "Stick Handle", stickBase.Object(), {.size = {130.0f, 130.0f}});
  AddImage(stickHandle, {1.0f, 1.0f, 1.0f, 0.85f}, ImageShape::Circle, false);
  joystick.background = &stickBase;
  joystick.handle = &stickHandle;

  // Anchor and pivot are both at the top centre, so the banner hangs 60 below the screen's top
  // edge and, being 150 high, ends 210 below it.
  Engine::ScreenRect& banner =
      AddRect(world, "Title", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {860.0f, 150.0f}});
  AddImage(banner, {0.1f, 0.12f, 0.2f, 0.55f}, ImageShape::Rounded, false);
  AddLabel(world, banner.Object(), "Ravlin demo", 88.0f);

  // Anchored by its lower right corner, 60 in from the right edge and 70 up. It spans heights 70
  // to 210, so its middle is at 140.
  Engine::ScreenRect& buttonRect = AddRect(
      world, "Toast Button", root, {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-60.0f, 70.0f}, {340.0f, 140.0f}});
  auto& buttonImage = AddImage(buttonRect, App::DemoScreen::ButtonColor, ImageShape::Rounded, true);
  auto& button = buttonRect.Object().AddComponent<Engine::Button>();
  button.image = &buttonImage;
  AddLabel(world, buttonRect.Object(), "Toast", 60.0f);

  // Anchored by its lower left corner. From 110 up and 60 high, its middle is at 140 too, in line
  // with the button.
  Engine::ScreenRect& sliderRect =
      AddRect(world, "Slider", root, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {60.0f, 110.0f}, {520.0f, 60.0f}});
  AddImage(sliderRect, {0.1f, 0.12f, 0.2f, 0.7f}, ImageShape::Rounded, true);
  sliderRect.Object().AddComponent<Engine::Slider>();
  // Covers the left half of the slider, in keeping with the initial value of 0.5. The empty braces
  // in the pivot's place give a plain Vector2, not the default of 0.5 from Placement.
  Engine::ScreenRect& fill = AddRect(world, "Fill", sliderRect.Object(), {{0.0f, 0.0f}, {0.5f, 1.0f}, {}, {}, {}});
  AddImage(fill, {0.35f, 0.75f, 1.0f, 1.0f}, ImageShape::Rounded, false);
  auto& setting = sliderRect.Object().AddComponent<App::DemoSliderSetting>();
  setting.fill = &fill;
  // Stands on the slider's top edge: its own bottom edge is the pivot and sits 8 above, with the
  // full width of the slider.
  Engine::ScreenRect& sliderCaption = AddRect(world, "Slider Caption", sliderRect.Object(),
                                              {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {0.0f, 60.0f}});
  AddLabel(world, sliderCaption.Object(), "Slider", 44.0f).alignment = Engine::TextAlignment::LowerLeft;

  Engine::ScreenRect& toastRect =
      AddRect(world, "Toast", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {900.0f, 150.0f}});
  auto& toastGroup = toastRect.Object().AddComponent<Engine::ScreenGroup>();
  // The toast appears over other parts of the screen, so its group neither reacts to the pointer
  // nor blocks it.
  toastGroup.interactable = false;
  toastGroup.blocksRaycasts = false;
  AddImage(toastRect, {0.08f, 0.08f, 0.12f, 0.88f}, ImageShape::Rounded, false);
  AddLabel(world, toastRect.Object(), "Hello from the toast!", 60.0f);
  // The toast needs the button to know when to show, so the button has to be created first.
  toastRect.Object().AddComponent<App::DemoToast>().button = &button;
  return joystick;
}

}  // namespace

void BuildDemoByHand(Engine::World& world) {
  world.ActiveScene()->SetSkyMaterial(world.Assets().Load<Engine::Material>("Demo Day Sky"));
  auto& skyCycle = world.CreateObject("Sky").AddComponent<GradientSkybox::SkyboxManager>();
  // The order is the order of the cycle. The first entry is also the scene's sky material set
  // above, so the start and the cycle agree.
  for (const char* sky : {"Demo Day Sky", "Demo Dusk Sky", "Demo Night Sky"}) {
    skyCycle.materials.push_back(world.Assets().Load<Engine::Material>(sky));
  }
  skyCycle.delay = 8.0f;

  Engine::SceneObject& camera = world.CreateObject("Main Camera");
  auto& view = camera.AddComponent<Engine::Camera>();
  view.isMain = true;
  view.backgroundColor = App::DemoScene::BackgroundColor;
  // From 15 up and tilted down by 52 degrees, the view meets the floor 15 / tan 52, about 11.7,
  // further on, at z -0.8 and so close to the room's middle.
  camera.GetTransform().SetPosition({0.0f, 15.0f, -12.5f});
  camera.GetTransform().SetLocalEulerAngles({52.0f, 0.0f, 0.0f});

  using Engine::MeshShape;
  Engine::SceneObject& floor =
      AddShape(world, "Floor", MeshShape::Plane, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.8f}, "Demo Floor");
  auto& ground = floor.AddComponent<Engine::BoxCollider>();
  // The object's scale applies to the collider as well: 10 by 10 becomes 10 by 18. It is 0.2 thick
  // and centred 0.1 below the floor, so its top lies exactly at y 0.
  ground.size = {10.0f, 0.2f, 10.0f};
  ground.center = {0.0f, -0.1f, 0.0f};
  // The inner faces meet the floor's edges: 5.25 less half of 0.5 is 5, and 9.25 less 0.25 is 9.
  // The far and near walls are 11 long and reach x 5.5, the outer faces of the side walls, which
  // closes the corners.
  AddBlock(world, "Wall Left", {-5.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 18.0f}, "Demo Wall");
  AddBlock(world, "Wall Right", {5.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 18.0f}, "Demo Wall");
  AddBlock(world, "Wall Far", {0.0f, 0.5f, 9.25f}, {11.0f, 1.0f, 0.5f}, "Demo Wall");
  AddBlock(world, "Wall Near", {0.0f, 0.5f, -9.25f}, {11.0f, 1.0f, 0.5f}, "Demo Wall");
  const struct {
    const char* team;
    Vector3 position;
  } teamBoxes[] = {
      {"Demo Red", {-3.5f, 0.5f, 6.5f}}, {"Demo Red", {-2.2f, 0.5f, 7.2f}},    {"Demo Blue", {3.5f, 0.5f, 6.5f}},
      {"Demo Blue", {2.2f, 0.5f, 7.2f}}, {"Demo Green", {-3.5f, 0.5f, -6.0f}}, {"Demo Green", {3.5f, 0.5f, -6.0f}},
  };
  for (const auto& box : teamBoxes) AddBlock(world, "Team Box", box.position, Vector3::One(), box.team);

  Engine::SceneObject& zone =
      AddShape(world, "Zone", MeshShape::Box, {2.5f, 0.03f, 2.0f}, {2.5f, 0.06f, 2.5f}, "Demo Zone");
  auto& zoneTrigger = zone.AddComponent<Engine::BoxCollider>();
  zoneTrigger.isTrigger = true;
  // The plate is only 0.06 thick, so the trigger is stretched: 20 times 0.06 is 1.2, which reaches
  // from y -0.57 to 0.63 and so meets a capsule standing on the floor. As a trigger it reports
  // contact without stopping anyone.
  zoneTrigger.size = {1.0f, 20.0f, 1.0f};
  zone.AddComponent<App::DemoZone>();
  Engine::SceneObject& sign = world.CreateObject("Zone Sign");
  sign.GetTransform().SetPosition({2.5f, 1.2f, 2.0f});
  auto& signLabel = sign.AddComponent<Engine::TextLabel>();
  signLabel.worldSpace = true;
  signLabel.text = "Zone";
  signLabel.fontSize = 70.0f;

  // The only box with a PhysicsBody, which is what lets the player shove it. At 1 high and centred
  // at 0.6 it starts 0.1 above the floor.
  Engine::SceneObject& loose = AddBlock(world, "Loose Box", {-2.5f, 0.6f, 1.5f}, {1.2f, 1.0f, 1.2f}, "Demo Loose");
  loose.AddComponent<Engine::PhysicsBody>().mass = 2.0f;

  Engine::SceneObject& player =
      AddShape(world, "Player", MeshShape::Capsule, {0.0f, 1.0f, -1.0f}, Vector3::One(), "Demo Player");
  player.AddComponent<Engine::CapsuleController>();
  auto& walker = player.AddComponent<App::DemoPlayer>();
  // The interface is created last, after the player, and only its joystick is needed here. The
  // world owns the objects, so the pointer stays good after this function returns.
  walker.joystick = &BuildScreen(world);
}

}  // namespace Testing
