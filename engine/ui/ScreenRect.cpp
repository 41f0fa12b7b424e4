/*
 * Places a rectangle inside the layout of the nearest `ScreenRect` above it, or the screen's root
 * when there is none. `Layout` climbs that chain recursively, and each level multiplies its own
 * map onto its parent's. Nothing is cached, so a changed anchor, transform or window size shows at
 * the next call.
 */
#include "engine/ui/ScreenRect.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

bool ScreenLayout::Contains(Vector2 screenPoint) const {
  if (!toScreen.IsInvertible()) return false;
  const Vector2 local = ToLocal(screenPoint);
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

Vector2 ScreenLayout::ToLocal(Vector2 screenPoint) const {
  // A map flattened by a zero scale has no inverse, so callers that need a real point test for
  // that first.
  return toScreen.IsInvertible() ? toScreen.Inverse().Apply(screenPoint) : min;
}

void ScreenRect::Fields(FieldVisitor& visitor) {
  visitor("anchorMin", anchorMin);
  visitor("anchorMax", anchorMax);
  visitor("pivot", pivot);
  visitor("anchoredPosition", anchoredPosition);
  visitor("size", size);
}

Vector2 ScreenRect::PivotIn(const ScreenLayout& parent) const {
  const Vector2 span = parent.max - parent.min;
  const Vector2 anchorLow = parent.min + Vector2::Scale(span, anchorMin);
  const Vector2 anchorSpan = Vector2::Scale(span, anchorMax - anchorMin);
  // With a parent from 0 to 1000, anchors 0.2 and 0.6, pivot 0.5 and an offset of 10, this gives
  // 200 + 200 + 10 = 410.
  return anchorLow + Vector2::Scale(anchorSpan, pivot) + anchoredPosition;
}

ScreenLayout ScreenRect::LayoutIn(const ScreenLayout& parent) const {
  const Vector2 span = parent.max - parent.min;
  const Vector2 fullSize = Vector2::Scale(span, anchorMax - anchorMin) + size;
  const Vector2 pivotPoint = PivotIn(parent);
  const Vector2 min = pivotPoint - Vector2::Scale(fullSize, pivot);
  // Scale and rotation from the transform, about the pivot.
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LocalScale();
  Affine2 local = Affine2::Scaling({scale.x, scale.y});
  if (transform.LocalRotation() != Quaternion::Identity()) {
    local = Affine2::Rotation(transform.LocalEulerAngles().z) * local;
  }
  // The rightmost factor applies first: the pivot goes to the origin, the scale and rotation act
  // there, and it goes back. `min` and `max` stay unscaled, as `toScreen` carries the scale.
  const Affine2 aboutPivot = Affine2::Translation(pivotPoint) * local * Affine2::Translation(-pivotPoint);
  return {parent.toScreen * aboutPivot, min, min + fullSize};
}

ScreenLayout ScreenRect::ParentLayout() const {
  const SceneObject* parent = Object().Parent();
  // The search starts at the parent object, so the rectangle cannot find itself and recurse
  // forever.
  const ScreenRect* parentRect = parent != nullptr ? parent->GetInParents<ScreenRect>() : nullptr;
  if (parentRect != nullptr) return parentRect->Layout();
  const Screen& screen = World().Screen();
  return {screen.RootToScreen(), Vector2::Zero(), screen.RootSize()};
}

ScreenLayout ScreenRect::Layout() const { return LayoutIn(ParentLayout()); }

std::array<Vector2, 4> ScreenRect::ScreenCorners() const {
  const ScreenLayout layout = Layout();
  return {layout.toScreen.Apply(layout.min), layout.toScreen.Apply({layout.min.x, layout.max.y}),
          layout.toScreen.Apply(layout.max), layout.toScreen.Apply({layout.max.x, layout.min.y})};
}

Vector2 ScreenRect::PivotOnScreen() const {
  const ScreenLayout parent = ParentLayout();
  return parent.toScreen.Apply(PivotIn(parent));
}

void ScreenRect::MovePivotTo(Vector2 screenPoint) {
  const ScreenLayout parent = ParentLayout();
  // Without an inverse, `ToLocal` would return the parent's `min` and the rectangle would jump
  // there.
  if (!parent.toScreen.IsInvertible()) return;
  anchoredPosition += parent.ToLocal(screenPoint) - PivotIn(parent);
}

}  // namespace Engine
