#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Interfaces a component implements to receive the pointer. An event goes to the handlers of the first
// object, from the hit element up through its parents, that has an enabled one of that kind.

/// Press and release over the same object; still delivered when the press became a drag.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Delivered to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Enter and exit go to every object the pointer comes onto or leaves, the hit element and its parents. A released
/// pointer (a lifted finger) leaves everything it was over.
class IPointerEnterHandler {
public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

/// The drag events go to the object found at the press that has an `IDragHandler`.
class IBeginDragHandler {
public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace Engine
