/*
 * Keeps local values as the source of truth and derives world values from them on demand. Local
 * setters store a value and mark the transform and its clean descendants dirty; the next world
 * read recomputes it, pulling the parents up to date first. World setters convert into the
 * parent's space and then go through the local setters. Hierarchy changes move the owning pointer
 * between child and root lists, then notify the world's lifecycle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

namespace {

// A scale axis at or near zero cannot be undone, so it gives 0 instead of infinity or NaN: 3
// divided by 0 yields 0.
float SafeDivide(float value, float by) { return std::fabs(by) > 1e-12f ? value / by : 0.0f; }

Vector3 SafeDivide(Vector3 value, Vector3 by) {
  return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

// The vector that owns `object`: its parent's children or its scene's roots.
std::vector<std::unique_ptr<SceneObject>>* OwnerList(SceneObject& object) {
  if (object.Parent() != nullptr) {
    return const_cast<std::vector<std::unique_ptr<SceneObject>>*>(&object.Parent()->Children());
  }
  Scene* scene = object.GetScene();
  return scene != nullptr ? const_cast<std::vector<std::unique_ptr<SceneObject>>*>(&scene->Roots()) : nullptr;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  _localRotation = rotation.Normalized();
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  Invalidate();
}

Vector3 Transform::Position() const {
  Refresh();
  return _worldPosition;
}

Quaternion Transform::Rotation() const {
  Refresh();
  return _worldRotation;
}

Vector3 Transform::LossyScale() const {
  Refresh();
  return _worldScale;
}

// Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local (2, 0,
// 0).
void Transform::SetPosition(Vector3 position) {
  Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

// World rotation is parent * local, so the parent's inverse must multiply from the left;
// quaternion products do not commute.
void Transform::SetRotation(Quaternion rotation) {
  Transform* parent = Parent();
  SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
  Vector3 direction = worldPoint - Position();
  // A point within about 1e-6 units gives no usable direction, so the rotation stays as it is.
  if (direction.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  Refresh();
  // Scale, then rotation, then translation; `InverseTransformPoint` undoes them in the opposite
  // order.
  return _worldPosition + _worldRotation * Vector3::Scale(_worldScale, localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  Refresh();
  return SafeDivide(Quaternion::Inverse(_worldRotation) * (worldPoint - _worldPosition), _worldScale);
}

Transform* Transform::Parent() const {
  SceneObject* parent = _object->Parent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

std::size_t Transform::ChildCount() const { return _object->Children().size(); }

// An index past the last child throws `std::out_of_range`.
Transform& Transform::GetChild(std::size_t index) const { return _object->Children().at(index)->GetTransform(); }

std::size_t Transform::SiblingIndex() const {
  auto* owner = OwnerList(*_object);
  if (owner == nullptr) return 0;
  auto found = std::find_if(owner->begin(), owner->end(), [&](const auto& item) { return item.get() == _object; });
  return static_cast<std::size_t>(found - owner->begin());
}

void Transform::MoveToLastChild() {
  auto* owner = OwnerList(*_object);
  if (owner == nullptr) return;
  auto found = std::find_if(owner->begin(), owner->end(), [&](const auto& item) { return item.get() == _object; });
  if (found == owner->end()) return;
  // Shifts the later siblings down one place and keeps their order: moving B in A, B, C, D gives
  // A, C, D, B.
  std::rotate(found, found + 1, owner->end());
  _object->GetWorld()._lifecycle.OrderChanged();
}

// A transform counts as a child of itself, which lets `SetParent` refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* current = this; current != nullptr; current = current->Parent()) {
    if (current == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  SceneObject& object = *_object;
  if (object.IsDying() || parent == Parent()) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    throw std::invalid_argument("cannot parent " + object.Name() + " under itself or its own child");
  }
  // Read before the move, because these getters go through the current parent.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();

  auto* owner = OwnerList(object);
  auto found = std::find_if(owner->begin(), owner->end(), [&](const auto& item) { return item.get() == &object; });
  // Ownership is taken out first; erasing a pointer that still held the object would destroy it.
  std::unique_ptr<SceneObject> moved = std::move(*found);
  owner->erase(found);

  Scene* scene = parent != nullptr ? parent->_object->GetScene() : object.GetScene();
  if (parent != nullptr) {
    object._parent = parent->_object;
    parent->_object->_children.push_back(std::move(moved));
  } else {
    object._parent = nullptr;
    scene->_roots.push_back(std::move(moved));
  }
  // Each object stores its own scene pointer, so a move to another scene has to rewrite the whole
  // subtree.
  if (object._scene != scene) {
    auto setScene = [scene](SceneObject& item, auto& self) -> void {
      item._scene = scene;
      for (auto& child : item._children) self(*child, self);
    };
    setScene(object, setScene);
  }

  // Writes the fields directly, so one `Invalidate` below covers all three. World scale 3 under a
  // parent of scale 2 becomes local 1.5; on an axis where the parent's scale is zero the local
  // scale becomes 0.
  if (keepWorldPosition) {
    if (parent != nullptr) {
      _localPosition = parent->InverseTransformPoint(worldPosition);
      _localRotation = (Quaternion::Inverse(parent->Rotation()) * worldRotation).Normalized();
      _localScale = SafeDivide(worldScale, parent->LossyScale());
    } else {
      _localPosition = worldPosition;
      _localRotation = worldRotation;
      _localScale = worldScale;
    }
  }
  // Needed even when the local values stay, since the new parent gives them a different world
  // result.
  Invalidate();
  World& world = object.GetWorld();
  world._lifecycle.OrderChanged();
  world._lifecycle.Placed(object);
}

void Transform::Invalidate() {
  _dirty = true;
  ++_version;
  // A dirty child's whole subtree is dirty already (a refresh refreshes the parents first) and its version has
  // grown since it was last read, so only the part read since the last change is walked: idle subtrees (hidden
  // models parked under a moving character) cost nothing on each move. When no child was read since the last
  // walk, every child is still dirty and the walk is skipped: a model that poses its parts every frame, with no
  // one drawing them, does not visit each of their blocks.
  if (!_childRefreshed) return;
  _childRefreshed = false;
  for (auto& child : _object->_children) {
    Transform& transform = child->GetTransform();
    // The recursion stops at a child that is already dirty; its version does not grow again until
    // it has been read.
    if (!transform._dirty) transform.Invalidate();
  }
}

void Transform::RecomputeWorld() const {
  if (const Transform* parent = Parent()) {
    // Tells the parent that it has a clean child again. Without this its next `Invalidate` would
    // return early and leave this transform with stale world values.
    parent->_childRefreshed = true;
    // This call refreshes the parent, which does the same with its own, so the recursion climbs to
    // the nearest clean ancestor or the root.
    _worldPosition = parent->TransformPoint(_localPosition);
    _worldRotation = (parent->Rotation() * _localRotation).Normalized();
    _worldScale = Vector3::Scale(parent->LossyScale(), _localScale);
  } else {
    _worldPosition = _localPosition;
    _worldRotation = _localRotation;
    _worldScale = _localScale;
  }
  _dirty = false;
}

}  // namespace Engine
