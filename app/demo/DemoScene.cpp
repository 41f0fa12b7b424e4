#include "app/demo/DemoScene.h"

#include <cstdio>

#include "app/demo/DemoPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace App {

namespace {

Engine::SceneObject& AddShape(Engine::World& world, std::string name, Engine::MeshShape shape,
                              Engine::Vector3 position, Engine::Vector3 scale, Engine::Material& material) {
  Engine::SceneObject& object = world.CreateObject(std::move(name));
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  renderer.mesh = shape;
  renderer.SetSharedMaterial(&material);
  return object;
}

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

void DemoScene::Build(Engine::World& world) {
  const Engine::Color colors[MaterialCount] = {
      FloorColor,         {0.85f, 0.85f, 0.82f}, {0.9f, 0.28f, 0.25f}, {0.25f, 0.48f, 0.95f},
      {0.3f, 0.78f, 0.35f}, PlayerColor,          {0.45f, 0.3f, 0.6f},  {0.62f, 0.42f, 0.25f}};
  for (int i = 0; i < MaterialCount; ++i) _materials[i].SetColor(Engine::Material::BaseColor, colors[i]);

  Engine::Scene& scene = world.CreateScene("Demo");
  world.SetActiveScene(scene);

  Engine::SceneObject& camera = world.CreateObject("Main Camera");
  auto& view = camera.AddComponent<Engine::Camera>();
  view.isMain = true;
  view.backgroundColor = BackgroundColor;
  camera.GetTransform().SetPosition({0.0f, 15.0f, -12.5f});
  camera.GetTransform().SetLocalEulerAngles({52.0f, 0.0f, 0.0f});

  using Engine::MeshShape;
  AddShape(world, "Floor", MeshShape::Plane, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.8f}, _materials[Floor]);
  AddShape(world, "Wall Left", MeshShape::Box, {-5.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 18.0f}, _materials[Wall]);
  AddShape(world, "Wall Right", MeshShape::Box, {5.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 18.0f}, _materials[Wall]);
  AddShape(world, "Wall Far", MeshShape::Box, {0.0f, 0.5f, 9.25f}, {11.0f, 1.0f, 0.5f}, _materials[Wall]);
  AddShape(world, "Wall Near", MeshShape::Box, {0.0f, 0.5f, -9.25f}, {11.0f, 1.0f, 0.5f}, _materials[Wall]);

  const struct {
    MaterialIndex team;
    Engine::Vector3 position;
  } teamBoxes[] = {
      {TeamRed, {-3.5f, 0.5f, 6.5f}},  {TeamRed, {-2.2f, 0.5f, 7.2f}},  {TeamBlue, {3.5f, 0.5f, 6.5f}},
      {TeamBlue, {2.2f, 0.5f, 7.2f}},  {TeamGreen, {-3.5f, 0.5f, -6.0f}}, {TeamGreen, {3.5f, 0.5f, -6.0f}},
  };
  for (const auto& box : teamBoxes) {
    AddShape(world, "Team Box", MeshShape::Box, box.position, Engine::Vector3::One(), _materials[box.team]);
  }
  AddShape(world, "Zone", MeshShape::Box, {2.5f, 0.03f, 2.0f}, {2.5f, 0.06f, 2.5f}, _materials[Zone]);
  AddShape(world, "Loose Box", MeshShape::Box, {-2.5f, 0.5f, 1.5f}, {1.2f, 1.0f, 1.2f}, _materials[Loose]);

  Engine::SceneObject& player =
      AddShape(world, "Player", MeshShape::Capsule, {0.0f, 1.0f, -1.0f}, Engine::Vector3::One(), _materials[Player]);
  _player = &player.AddComponent<DemoPlayer>();

  // Every run opens the store: a damaged save file is reported and moved aside here, and the demo goes on.
  _runNumber = world.Store().Load(RunCountKey, 0) + 1;
  world.Store().Save(RunCountKey, _runNumber);
  world.Log().Info("Demo run " + std::to_string(_runNumber));

  world.ActivateScene(scene);
}

std::string DemoScene::Summary() const {
  if (!_player) return "The demo's player is gone.";
  const Engine::Vector3 at = _player->GetTransform().Position();
  return "The capsule walked " + OneDecimal(_player->Distance()) + " m and stopped at (" + OneDecimal(at.x) + ", " +
         OneDecimal(at.z) + ").";
}

}  // namespace App
