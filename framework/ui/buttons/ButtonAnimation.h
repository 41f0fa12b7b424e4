#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Velkor::UI::AnimationSystem {

/// A button's answer to the pointer, on real time: it grows a little while the pointer is over it and
/// shrinks back when it leaves; a tap makes it swing around its rest size and settle.
class ButtonAnimation : public Engine::Component,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerClickHandler {
public:
  void OnPointerEnter(const Engine::PointerEventData& event) override;
  void OnPointerExit(const Engine::PointerEventData& event) override;
  void OnPointerClick(const Engine::PointerEventData& event) override;

protected:
  void OnDestroyed() override;
};

}  // namespace Velkor::UI::AnimationSystem
