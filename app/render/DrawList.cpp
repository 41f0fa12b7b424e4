/*
 * Collects a frame's mesh instances into a fixed array of batches, one for each pair of mesh kind
 * and transparency, beside the labels and the sky.
 */
#include "app/render/DrawList.h"

namespace App {

DrawList::DrawList() {
  // The opaque batches fill the first half and the transparent ones the second, in the same mesh
  // order. `Add` computes its index from this layout, so the two must change together.
  for (std::size_t i = 0; i < _batches.size(); ++i) {
    _batches[i].mesh = static_cast<Engine::MeshShape>(i % MeshShapeCount);
    _batches[i].transparent = i >= MeshShapeCount;
  }
}

void DrawList::Clear() {
  // Batches keep their mesh and transparency; the camera is left as it was.
  for (DrawBatch& batch : _batches) batch.instances.clear();
  _labels.clear();
  _sky.reset();
}

void DrawList::Add(Engine::MeshShape mesh, bool transparent, Engine::Vector3 position, Engine::Quaternion rotation,
                   Engine::Vector3 scale, Engine::Color color) {
  // Columns of the rotation matrix, each scaled by its axis, then the translation.
  const Engine::Vector3 right = rotation * Engine::Vector3::Right() * scale.x;
  const Engine::Vector3 up = rotation * Engine::Vector3::Up() * scale.y;
  const Engine::Vector3 forward = rotation * Engine::Vector3::Forward() * scale.z;
  // The fourth entry is 0 for the axes and 1 for the position, so only points are translated.
  DrawInstance instance{{right.x, right.y, right.z, 0.0f, up.x, up.y, up.z, 0.0f, forward.x, forward.y, forward.z, 0.0f,
                         position.x, position.y, position.z, 1.0f},
                        {color.r, color.g, color.b, color.a}};
  const std::size_t index = static_cast<std::size_t>(mesh) + (transparent ? MeshShapeCount : 0);
  _batches[index].instances.push_back(instance);
}

std::size_t DrawList::InstanceCount() const {
  std::size_t count = 0;
  for (const DrawBatch& batch : _batches) count += batch.instances.size();
  return count;
}

}  // namespace App
