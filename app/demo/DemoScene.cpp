#include "app/demo/DemoScene.h"

#include <cstdio>

#include "animation/sky/SkyboxManager.h"
#include "app/demo/DemoPlayer.h"
#include "app/demo/DemoSliderSetting.h"
#include "app/demo/DemoZone.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/FrameworkRoot.h"

namespace App {

namespace {

/// A shape that also blocks: its box collider has the shape's own unit size, scaled with the object.
Engine::SceneObject& AddBlock(Engine::World& world, std::string name, Engine::Vector3 position, Engine::Vector3 scale,
                              Engine::Material& material);

Engine::SceneObject& AddShape(Engine::World& world, std::string name, Engine::MeshShape shape, Engine::Vector3 position,
                              Engine::Vector3 scale, Engine::Material& material) {
  Engine::SceneObject& object = world.CreateObject(std::move(name));
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.mesh = shape;
  renderer.SetSharedMaterial(&material);
  return object;
}

Engine::SceneObject& AddBlock(Engine::World& world, std::string name, Engine::Vector3 position, Engine::Vector3 scale,
                              Engine::Material& material) {
  Engine::SceneObject& object = AddShape(world, std::move(name), Engine::MeshShape::Box, position, scale, material);
  object.AddComponent<Engine::BoxCollider>();
  return object;
}

std::string Times(int count) {
  if (count == 1) return "once";
  if (count == 2) return "twice";
  return std::to_string(count) + " times";
}

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

void DemoScene::Build(Engine::World& world) {
  const Engine::Color colors[MaterialCount] = {
      FloorColor,           {0.85f, 0.85f, 0.82f}, {0.9f, 0.28f, 0.25f}, {0.25f, 0.48f, 0.95f},
      {0.3f, 0.78f, 0.35f}, PlayerColor,           {0.45f, 0.3f, 0.6f},  {0.62f, 0.42f, 0.25f}};
  for (int i = 0; i < MaterialCount; ++i) _materials[i].SetColor(Engine::Material::BaseColor, colors[i]);

  Engine::Scene& scene = world.CreateScene("Demo");
  world.SetActiveScene(scene);
  // The framework runs below the demo as it will below the game: its manager, saved switches and sound.
  if (auto* design = world.Assets().Load<Velkor::Core::FrameworkDesign>(FrameworkAssetName)) {
    Velkor::Core::FrameworkRoot::Build(scene, *design);
  }

  // Day, dusk and night: straight up, then down towards the horizon and below.
  const Engine::Color skyColors[][2] = {{{0.3f, 0.55f, 0.95f}, {0.85f, 0.92f, 1.0f}},
                                        {{0.25f, 0.2f, 0.55f}, {1.0f, 0.62f, 0.4f}},
                                        {{0.04f, 0.05f, 0.16f}, {0.22f, 0.27f, 0.48f}}};
  for (std::size_t i = 0; i < _skies.size(); ++i) {
    _skies[i].SetColor(Engine::Material::SkyTopColor, skyColors[i][0]);
    _skies[i].SetColor(Engine::Material::SkyBottomColor, skyColors[i][1]);
  }
  scene.SetSkyMaterial(&_skies[0]);
  auto& skyCycle = world.CreateObject("Sky").AddComponent<GradientSkybox::SkyboxManager>();
  for (Engine::Material& sky : _skies) skyCycle.materials.push_back(&sky);
  skyCycle.delay = SkySeconds;

  Engine::SceneObject& camera = world.CreateObject("Main Camera");
  auto& view = camera.AddComponent<Engine::Camera>();
  view.isMain = true;
  view.backgroundColor = BackgroundColor;
  camera.GetTransform().SetPosition({0.0f, 15.0f, -12.5f});
  camera.GetTransform().SetLocalEulerAngles({52.0f, 0.0f, 0.0f});

  using Engine::MeshShape;
  Engine::SceneObject& floor =
      AddShape(world, "Floor", MeshShape::Plane, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.8f}, _materials[Floor]);
  auto& ground = floor.AddComponent<Engine::BoxCollider>();
  ground.size = {10.0f, 0.2f, 10.0f};
  ground.center = {0.0f, -0.1f, 0.0f};
  AddBlock(world, "Wall Left", {-5.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 18.0f}, _materials[Wall]);
  AddBlock(world, "Wall Right", {5.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 18.0f}, _materials[Wall]);
  AddBlock(world, "Wall Far", {0.0f, 0.5f, 9.25f}, {11.0f, 1.0f, 0.5f}, _materials[Wall]);
  AddBlock(world, "Wall Near", {0.0f, 0.5f, -9.25f}, {11.0f, 1.0f, 0.5f}, _materials[Wall]);

  const struct {
    MaterialIndex team;
    Engine::Vector3 position;
  } teamBoxes[] = {
      {TeamRed, {-3.5f, 0.5f, 6.5f}}, {TeamRed, {-2.2f, 0.5f, 7.2f}},    {TeamBlue, {3.5f, 0.5f, 6.5f}},
      {TeamBlue, {2.2f, 0.5f, 7.2f}}, {TeamGreen, {-3.5f, 0.5f, -6.0f}}, {TeamGreen, {3.5f, 0.5f, -6.0f}},
  };
  for (const auto& box : teamBoxes) {
    AddBlock(world, "Team Box", box.position, Engine::Vector3::One(), _materials[box.team]);
  }

  Engine::SceneObject& zone =
      AddShape(world, "Zone", MeshShape::Box, {2.5f, 0.03f, 2.0f}, {2.5f, 0.06f, 2.5f}, _materials[Zone]);
  // The trigger reaches up to the capsule's middle; the drawn pad stays flat.
  auto& zoneTrigger = zone.AddComponent<Engine::BoxCollider>();
  zoneTrigger.isTrigger = true;
  zoneTrigger.size = {1.0f, 20.0f, 1.0f};
  _zone = &zone.AddComponent<DemoZone>();
  Engine::SceneObject& sign = world.CreateObject("Zone Sign");
  sign.GetTransform().SetPosition({2.5f, 1.2f, 2.0f});
  auto& signLabel = sign.AddComponent<Engine::TextLabel>();
  signLabel.worldSpace = true;
  signLabel.text = "Zone";
  signLabel.fontSize = 70.0f;

  _looseBoxStart = {-2.5f, 0.6f, 1.5f};
  Engine::SceneObject& loose = AddBlock(world, "Loose Box", _looseBoxStart, {1.2f, 1.0f, 1.2f}, _materials[Loose]);
  loose.AddComponent<Engine::PhysicsBody>().mass = 2.0f;
  _looseBox = &loose;

  Engine::SceneObject& player =
      AddShape(world, "Player", MeshShape::Capsule, {0.0f, 1.0f, -1.0f}, Engine::Vector3::One(), _materials[Player]);
  player.AddComponent<Engine::CapsuleController>();
  auto& walker = player.AddComponent<DemoPlayer>();
  _player = &walker;

  _screen = DemoScreen::Build(world);
  walker.joystick = _screen.joystick;

  // Every run opens the store: a damaged save file is reported and moved aside here, and the demo goes on.
  _runNumber = world.Store().Load(RunCountKey, 0) + 1;
  world.Store().Save(RunCountKey, _runNumber);
  world.Log().Info("Demo run " + std::to_string(_runNumber));

  world.ActivateScene(scene);
}

std::vector<PixelRect> DemoScene::TapTargets(Engine::World& world) const {
  std::vector<PixelRect> targets;
  const float screenHeight = world.Screen().WindowSize().y;
  if (_screen.toastButton) {
    targets.push_back(PixelRect::Of(*_screen.toastButton->Get<Engine::ScreenRect>(), screenHeight));
  }
  if (_screen.slider) targets.push_back(PixelRect::Of(*_screen.slider->Get<Engine::ScreenRect>(), screenHeight));
  return targets;
}

std::string DemoScene::SliderStory() const {
  // The value it started from comes from the save store, so only what this run did goes into the story.
  const auto* setting = _screen.slider->Get<DemoSliderSetting>();
  if (setting == nullptr || setting->Changes() == 0) return "the slider was left alone";
  return "the slider was set " + Times(setting->Changes()) + ", last to " + OneDecimal(_screen.slider->Value());
}

std::string DemoScene::Summary() const {
  if (!_player || !_zone || !_looseBox || !_screen.toast || !_screen.slider) return "Part of the demo scene is gone.";
  const Engine::Vector3 at = _player->GetTransform().Position();
  const Engine::Vector3 box = _looseBox->GetTransform().Position();
  const float boxMoved = Engine::Vector3::Distance(Engine::Vector3(box.x, 0.0f, box.z),
                                                   Engine::Vector3(_looseBoxStart.x, 0.0f, _looseBoxStart.z));
  return "The capsule walked " + OneDecimal(_player->Distance()) + " m and stopped at (" + OneDecimal(at.x) + ", " +
         OneDecimal(at.z) + "); it entered the zone " + Times(_zone->Visits()) +
         (_zone->IsLit() ? " and stands in it" : "") + ", shoved the loose box " + Times(_player->Pushes()) + ", " +
         OneDecimal(boxMoved) + " m from where it began; the toast showed " + Times(_screen.toast->TimesShown()) +
         "; " + SliderStory() + ".";
}

}  // namespace App
