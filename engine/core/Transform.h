#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

/// Position, rotation and scale of a scene object, local to its parent. World values are cached and
/// recomputed on demand after any change up the parent chain.
class Transform {
public:
  explicit Transform(SceneObject& object) : _object(&object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return *_object; }

  Vector3 LocalPosition() const { return _localPosition; }
  Quaternion LocalRotation() const { return _localRotation; }
  Vector3 LocalScale() const { return _localScale; }
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  Quaternion Rotation() const;
  /// Product of the scales down the chain (exact for uniform scales).
  Vector3 LossyScale() const;
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());
  void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
  }

  /// The parent's transform, or null for a root object.
  Transform* Parent() const;
  /// Moves the object under `parent` (null: to the root of its scene). With `keepWorldPosition` the
  /// world position, rotation and scale stay; otherwise the local ones do.
  void SetParent(Transform* parent, bool keepWorldPosition = true);
  std::size_t ChildCount() const;
  Transform& GetChild(std::size_t index) const;
  std::size_t SiblingIndex() const;
  void MoveToLastChild();
  bool IsChildOf(const Transform& ancestor) const;

  /// Grows every time the world transform of this object may have changed; lets systems skip still objects.
  /// Reading it brings the world transform up to date, so every change after the read grows it again.
  std::uint64_t Version() const {
    Refresh();
    return _version;
  }

private:
  friend class World;

  void Invalidate();
  /// Brings the world values up to date; a clean transform costs one test, as every system reads its version.
  void Refresh() const {
    if (_dirty) RecomputeWorld();
  }
  void RecomputeWorld() const;

  SceneObject* _object;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  mutable Vector3 _worldPosition;
  mutable Quaternion _worldRotation;
  mutable Vector3 _worldScale = Vector3::One();
  mutable bool _dirty = false;
  /// Some child may be up to date (not dirty) since this transform last walked its children; true until the first
  /// walk, as a child may join clean.
  mutable bool _childRefreshed = true;
  std::uint64_t _version = 0;
};

}  // namespace Engine
