#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Affine2.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// Where a rectangle lies once laid out: its corners `min` and `max` in its own frame, and the map from that
/// frame to screen pixels (origin at the bottom left, y up).
struct ScreenLayout {
  Affine2 toScreen;
  Vector2 min;
  Vector2 max;

  bool Contains(Vector2 screenPoint) const;
  /// A screen point in the rectangle's own frame (that of `min` and `max`).
  Vector2 ToLocal(Vector2 screenPoint) const;
};

/// A rectangle of the screen interface, placed in the rectangle of its nearest parent `ScreenRect` (or the
/// screen's root) in layout units. The anchors pick a point or an area of the parent (fractions of its size);
/// the pivot is the rectangle's own fixed point (fractions of its size), placed `anchoredPosition` away from
/// the anchors' point; the size is added to the anchors' area (with equal anchors it is the whole size). The
/// object's transform supplies the scale (x, y) and the rotation (about z, in degrees), both about the pivot
/// and passed on to children.
class ScreenRect : public Component {
public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 size{100.0f, 100.0f};

  void Fields(FieldVisitor& visitor) override;

  /// The layout now, worked out from the screen root down.
  ScreenLayout Layout() const;
  /// The layout inside a parent laid out as `parent`.
  ScreenLayout LayoutIn(const ScreenLayout& parent) const;
  /// Corners in screen pixels: bottom left, top left, top right, bottom right.
  std::array<Vector2, 4> ScreenCorners() const;
  /// Where the pivot shows, in screen pixels.
  Vector2 PivotOnScreen() const;
  /// Moves the rectangle (through `anchoredPosition`) so that its pivot lies on `screenPoint`.
  void MovePivotTo(Vector2 screenPoint);

private:
  ScreenLayout ParentLayout() const;
  /// The pivot's place in the parent's frame.
  Vector2 PivotIn(const ScreenLayout& parent) const;
};

}  // namespace Engine
