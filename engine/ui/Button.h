#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// A tappable screen element: a tap raises `onClick`, whose listeners run in the order they subscribed.
class Button : public Component, public IPointerClickHandler {
public:
  bool interactable = true;
  /// The background drawn behind the button, optional.
  Ref<Image> image;
  Event<> onClick;

  void Fields(FieldVisitor& visitor) override;

  /// Enabled, `interactable`, and every screen group over it reacts to input.
  bool IsInteractable() const;
  /// Raises `onClick` when the button is interactable, as a tap does.
  void Click();

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace Engine
