#include "app/render/SceneReader.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace App {

namespace {

void ReadCamera(Engine::World& world, CameraView& view) {
  view = CameraView{};
  Engine::Camera* camera = Engine::Camera::Main(world);
  if (camera == nullptr) return;
  const Engine::Transform& transform = camera->GetTransform();
  view.rotation = transform.Rotation();
  view.position = transform.Position() + view.rotation * camera->ShakeOffset();
  view.verticalFieldOfView = camera->fieldOfView;
  view.nearPlane = camera->nearClip;
  view.farPlane = camera->farClip;
  view.background = camera->backgroundColor;
}

void ReadObject(const Engine::SceneObject& object, DrawList& draw) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    const auto* renderer = dynamic_cast<const Engine::MeshRenderer*>(component.get());
    if (renderer == nullptr || !renderer->IsActiveAndEnabled()) continue;
    const Engine::Material* material = renderer->DrawnMaterial();
    const Engine::Color color =
        material != nullptr ? material->GetColor(Engine::Material::BaseColor) : Engine::Color::White();
    const Engine::Transform& transform = object.GetTransform();
    draw.Add(renderer->mesh, color.a < 1.0f, transform.Position(), transform.Rotation(), transform.LossyScale(),
             color);
  }
  for (const auto& child : object.Children()) ReadObject(*child, draw);
}

}  // namespace

void SceneReader::Read(Engine::World& world, float screenWidth, float screenHeight, DrawList& draw, UiDrawList& ui) {
  (void)screenWidth;
  (void)screenHeight;
  draw.Clear();
  ui.Clear();
  ReadCamera(world, draw.Camera());
  for (const auto& scene : world.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (const auto& root : scene->Roots()) ReadObject(*root, draw);
  }
}

}  // namespace App
