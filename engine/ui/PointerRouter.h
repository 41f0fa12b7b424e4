#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"

namespace Engine {

class Guard;
class Input;
class Scene;
class Screen;

/// Delivers the pointer to the screen interface once per frame, after the input is read. The pointer's target
/// is the top-most element under it that takes input: an enabled `Graphic` with `raycastTarget` on an object
/// with a `ScreenRect`, whose screen groups all react to input and block it. Later in hierarchy order is on
/// top. Every handler call is guarded: an exception becomes an error line.
class PointerRouter {
public:
  /// `scenes`: the world's scenes, walked in order for the hit test.
  PointerRouter(const Screen& screen, const Input& input, const std::vector<std::unique_ptr<Scene>>& scenes,
                Guard& guard)
      : _screen(&screen), _input(&input), _scenes(&scenes), _guard(&guard) {}
  PointerRouter(const PointerRouter&) = delete;
  PointerRouter& operator=(const PointerRouter&) = delete;

  /// How far (screen pixels) a held pointer moves before the press becomes a drag.
  float dragThreshold = 10.0f;

  /// The pointer's position this frame, in screen pixels.
  Vector2 Position() const { return _event.position; }
  /// The element under the pointer this frame, or null.
  SceneObject* Hovered() const { return _hovered.empty() ? nullptr : _hovered.front().Get(); }
  /// The top-most element that takes input at `screenPoint`, or null.
  SceneObject* HitTest(Vector2 screenPoint) const;

  void Update();

private:
  void HitTestBelow(SceneObject& object, const ScreenLayout& parent, const ScreenGroupState& groups, Vector2 point,
                    SceneObject*& hit) const;
  void UpdateHover(SceneObject* hit);
  void Press(SceneObject* hit);
  void Move();
  void Release(SceneObject* hit);

  /// What a component is to the hit test, a mask of the kinds below; worked out once per class, as a
  /// `dynamic_cast` for every component of every object every frame costs more than the rest of the walk.
  enum Kind : unsigned { IsRect = 1, IsGraphic = 2, IsGroup = 4, IsMask = 8 };
  unsigned KindOf(const Component& component) const;

  template <class Handler>
  static SceneObject* FindHandler(SceneObject* from);
  /// Calls `call(handler)` on every enabled `Handler` of `object`.
  template <class Handler, class Call>
  void DeliverTo(SceneObject* object, std::string_view step, Call&& call);

  const Screen* _screen;
  const Input* _input;
  const std::vector<std::unique_ptr<Scene>>* _scenes;
  Guard* _guard;
  PointerEventData _event;
  /// The hit element and its parents, hit element first.
  std::vector<Ref<SceneObject>> _hovered;
  std::vector<Ref<SceneObject>> _nextHovered;
  mutable std::vector<std::pair<const std::type_info*, unsigned>> _kinds;
  bool _pressing = false;
  Ref<SceneObject> _pressTarget;
  Ref<SceneObject> _clickTarget;
  Ref<SceneObject> _dragTarget;
};

}  // namespace Engine
