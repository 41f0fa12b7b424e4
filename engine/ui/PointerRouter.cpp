#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Deliver.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenMask.h"

namespace Engine {

// Climbs from the hit object to the nearest one with a running handler of this type, so a press on
// a label inside a button reaches the button. A null start gives null.
template <class Handler>
SceneObject* PointerRouter::FindHandler(SceneObject* from) {
  for (SceneObject* object = from; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) return object;
    }
  }
  return nullptr;
}

template <class Handler, class Call>
void PointerRouter::DeliverTo(SceneObject* object, std::string_view step, Call&& call) {
  if (object == nullptr) return;
  // A destroyed component is never active and enabled.
  Deliver<Handler>(
      object->Components(), *_guard, step, [](const Component& component) { return component.IsActiveAndEnabled(); },
      call);
}

// Looks the class up by its type_info address and probes it with casts only the first time. A
// class that is none of the four kinds is stored as 0, so it is not probed again. The answer
// depends on the class alone, so callers must check enabled and destroyed state themselves.
unsigned PointerRouter::KindOf(const Component& component) const {
  const std::type_info* type = &typeid(component);
  for (const auto& [known, kind] : _kinds) {
    if (known == type) return kind;
  }
  unsigned kind = 0;
  if (dynamic_cast<const ScreenRect*>(&component) != nullptr) kind |= IsRect;
  if (dynamic_cast<const Graphic*>(&component) != nullptr) kind |= IsGraphic;
  if (dynamic_cast<const ScreenGroup*>(&component) != nullptr) kind |= IsGroup;
  if (dynamic_cast<const ScreenMask*>(&component) != nullptr) kind |= IsMask;
  _kinds.emplace_back(type, kind);
  return kind;
}

SceneObject* PointerRouter::HitTest(Vector2 screenPoint) const {
  const Screen& screen = *_screen;
  const ScreenLayout root{screen.RootToScreen(), Vector2::Zero(), screen.RootSize()};
  SceneObject* hit = nullptr;
  // One `hit` is shared by all scenes: a later one overwrites or clears what an earlier one found,
  // so the walk cannot stop at the first match.
  VisitScenesInScreenOrder(*_scenes, [&](const Scene& scene) {
    for (const auto& object : scene.Roots()) HitTestBelow(*object, root, ScreenGroupState{}, screenPoint, hit);
  });
  return hit;
}

// Tests an object before its children, so a child replaces its parent as the hit. Layout and group
// state are handed down as new values, so one sibling's never leak into the next.
void PointerRouter::HitTestBelow(SceneObject& object, const ScreenLayout& parent, const ScreenGroupState& groups,
                                 Vector2 point, SceneObject*& hit) const {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  const ScreenRect* rect = nullptr;
  const ScreenGroup* group = nullptr;
  const Graphic* graphic = nullptr;
  bool masks = false;
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed()) continue;
    // Static casts are sound here: the kind says the class derives from that type.
    const unsigned kind = KindOf(*component);
    // The first component of each type wins. A disabled rectangle still lays out its subtree, and
    // a disabled group is passed over later, in Under.
    if ((kind & IsRect) != 0 && rect == nullptr) rect = static_cast<const ScreenRect*>(component.get());
    if ((kind & IsGraphic) != 0 && graphic == nullptr) graphic = static_cast<const Graphic*>(component.get());
    if ((kind & IsGroup) != 0 && group == nullptr) group = static_cast<const ScreenGroup*>(component.get());
    if ((kind & IsMask) != 0 && component->IsActiveAndEnabled()) masks = true;
  }
  // An object without a rectangle hands its parent's layout on unchanged, so its children are
  // placed as if directly inside that parent.
  const ScreenLayout layout = rect != nullptr ? rect->LayoutIn(parent) : parent;
  // Outside its mask nothing of the subtree shows, so nothing of it is hit either.
  if (masks && rect != nullptr && !layout.Contains(point)) return;
  const ScreenGroupState state = groups.Under(group);
  if (rect != nullptr && graphic != nullptr && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
      state.blocksRaycasts && layout.Contains(point)) {
    // It hides what lies behind it either way; only an element that reacts becomes the target.
    hit = state.interactable ? &object : nullptr;
  }
  for (const auto& child : object.Children()) HitTestBelow(*child, layout, state, point, hit);
}

void PointerRouter::Update() {
  const Input& input = *_input;
  const Vector2 position = _screen->WindowToScreen(input.PointerPosition());
  _event.delta = position - _event.position;
  _event.position = position;
  // A pointer that neither moves nor touches changes nothing: skip the walk over every screen element.
  const bool active = input.PointerHeld() || input.PointerPressed() || input.PointerReleased();
  if (!active && _event.delta == Vector2::Zero()) return;
  SceneObject* hit = HitTest(position);
  UpdateHover(hit);
  if (input.PointerPressed()) {
    // Still pressing from an earlier frame, the pointer was lifted before this press: that press ends first, or
    // what it went to (the stick) would never hear it end and keep steering.
    if (_pressing) Release(hit);
    Press(hit);
  }
  if (_pressing && input.PointerHeld()) Move();
  const bool releasedLast = input.PointerReleased() && !input.PointerDownNow();
  if (releasedLast) {
    // The pointer is a finger: lifted, it is over nothing, so what it was over hears it leave (a tapped button
    // shrinks back), before the release and the tap; it comes onto things again when it next moves or presses.
    UpdateHover(nullptr);
    if (_pressing) Release(hit);
  }
}

// Compares the old and new chains from hit element to root and calls only the objects in one of
// them. Moving from one button to another in the same panel exits the first and enters the second;
// the panel hears nothing. A null hit leaves the new chain empty, so the whole old one is exited.
void PointerRouter::UpdateHover(SceneObject* hit) {
  _nextHovered.clear();
  for (SceneObject* object = hit; object != nullptr; object = object->Parent()) _nextHovered.emplace_back(object);
  auto contains = [](const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
  };
  for (const Ref<SceneObject>& left : _hovered) {
    if (left && !contains(_nextHovered, left)) {
      DeliverTo<IPointerExitHandler>(left.Get(), "OnPointerExit",
                                     [&](auto& handler) { handler.OnPointerExit(_event); });
    }
  }
  // Enters run from the outermost parent inwards, the reverse of the exits.
  for (auto it = _nextHovered.rbegin(); it != _nextHovered.rend(); ++it) {
    if (*it && !contains(_hovered, *it)) {
      DeliverTo<IPointerEnterHandler>(it->Get(), "OnPointerEnter",
                                      [&](auto& handler) { handler.OnPointerEnter(_event); });
    }
  }
  // Swapped only after both loops, so Hovered() still gives the previous element inside these
  // handlers. The old buffer is reused next time.
  std::swap(_hovered, _nextHovered);
}

void PointerRouter::Press(SceneObject* hit) {
  _pressing = true;
  _event.pressPosition = _event.position;
  _event.dragging = false;
  // The pointer may have jumped here from a distant earlier touch; without the reset, that jump
  // could count as drag movement in this same frame.
  _event.delta = Vector2::Zero();
  // Three separate searches, as each may end on a different object: a button can take the click
  // while the strip around it takes the drag.
  SceneObject* down = FindHandler<IPointerDownHandler>(hit);
  _clickTarget = FindHandler<IPointerClickHandler>(hit);
  _dragTarget = FindHandler<IDragHandler>(hit);
  // Release goes where the press went, or else to whatever would have taken the click.
  _pressTarget = down != nullptr ? down : _clickTarget.Get();
  DeliverTo<IPointerDownHandler>(down, "OnPointerDown", [&](auto& handler) { handler.OnPointerDown(_event); });
}

// The threshold is measured from the press point, so slow movement adds up: an offset of (6, 8) is
// a distance of 10 and starts a drag at the default. Begin and the first OnDrag can come in one
// frame, and moving back within the threshold does not end the drag.
void PointerRouter::Move() {
  if (!_event.dragging && _dragTarget && Vector2::Distance(_event.position, _event.pressPosition) >= dragThreshold) {
    _event.dragging = true;
    DeliverTo<IBeginDragHandler>(_dragTarget.Get(), "OnBeginDrag", [&](auto& handler) { handler.OnBeginDrag(_event); });
  }
  if (_event.dragging && _event.delta != Vector2::Zero()) {
    DeliverTo<IDragHandler>(_dragTarget.Get(), "OnDrag", [&](auto& handler) { handler.OnDrag(_event); });
  }
}

// Sends up, then end of drag, then click. The click handler is searched for again from the release
// point, so letting go over another child of the same button still clicks. The event's dragging
// flag is cleared last, so all three handlers can tell a drag from a plain tap.
void PointerRouter::Release(SceneObject* hit) {
  _pressing = false;
  DeliverTo<IPointerUpHandler>(_pressTarget.Get(), "OnPointerUp", [&](auto& handler) { handler.OnPointerUp(_event); });
  if (_event.dragging) {
    DeliverTo<IEndDragHandler>(_dragTarget.Get(), "OnEndDrag", [&](auto& handler) { handler.OnEndDrag(_event); });
  }
  // A tap that ended a drag is still a tap, when it ends on the element it began on.
  if (_clickTarget && FindHandler<IPointerClickHandler>(hit) == _clickTarget.Get()) {
    DeliverTo<IPointerClickHandler>(_clickTarget.Get(), "OnPointerClick",
                                    [&](auto& handler) { handler.OnPointerClick(_event); });
  }
  _event.dragging = false;
  _pressTarget = nullptr;
  _clickTarget = nullptr;
  _dragTarget = nullptr;
}

}  // namespace Engine
