#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/render/CameraView.h"
#include "app/render/MeshShapeCount.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace App {

/// One drawn copy of a mesh: its model matrix (column-major, as GL reads it) and its base colour.
struct DrawInstance {
  std::array<float, 16> model;
  std::array<float, 4> color;
};

/// Every instance of one mesh kind with one kind of material; the renderer draws it in one call.
struct DrawBatch {
  Engine::MeshShape mesh = Engine::MeshShape::Box;
  bool transparent = false;
  std::vector<DrawInstance> instances;
};

/// Text placed in the world that always faces the camera. `height` is the text's height in metres; an outline
/// whose colour has some opacity surrounds it, `outlineWidth` metres wide.
struct WorldLabel {
  std::string text;
  Engine::Vector3 position;
  float height = 0.5f;
  Engine::Color color;
  Engine::Color outlineColor = {0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.0f;
};

/// The sky behind the world: a gradient from `bottom` straight down to `top` straight up, blended evenly by
/// the height of the view direction.
struct SkyGradient {
  Engine::Color top;
  Engine::Color bottom;
};

/// The world part of one frame, built on the CPU from the scene and then handed to the GL side.
/// Clearing keeps every buffer's capacity, so rebuilding a frame of the same scene allocates nothing.
class DrawList {
public:
  DrawList();

  void Clear();

  /// Adds one instance; `position`, `rotation` and `scale` are the object's world transform.
  void Add(Engine::MeshShape mesh, bool transparent, Engine::Vector3 position, Engine::Quaternion rotation,
           Engine::Vector3 scale, Engine::Color color);
  void AddLabel(WorldLabel label) { _labels.push_back(std::move(label)); }

  /// None: the camera's background colour fills the space behind the world.
  const std::optional<SkyGradient>& Sky() const { return _sky; }
  void SetSky(SkyGradient sky) { _sky = sky; }

  CameraView& Camera() { return _camera; }
  const CameraView& Camera() const { return _camera; }
  /// One batch per mesh kind and material kind, opaque before transparent; empty batches included.
  const std::array<DrawBatch, 2 * MeshShapeCount>& Batches() const { return _batches; }
  const std::vector<WorldLabel>& Labels() const { return _labels; }
  std::size_t InstanceCount() const;

private:
  std::array<DrawBatch, 2 * MeshShapeCount> _batches;
  std::vector<WorldLabel> _labels;
  CameraView _camera;
  std::optional<SkyGradient> _sky;
};

}  // namespace App
