#include "framework/ui/widgets/Widget.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/ui/widgets/WidgetManager.h"

namespace Velkor::UI::WidgetSystem {

void Widget::Fields(Engine::FieldVisitor& visitor) { visitor("widgetName", widgetName); }

void Widget::Setup(WidgetManager& widgetManager) {
  _uiAnimationHandler = Get<AnimationSystem::IUIAnimationHandler>();
  _widgetManager = &widgetManager;
  _isActive = Object().ActiveSelf();
  SetNewState(_isActive ? WidgetState::Active : WidgetState::InActive);
}

void Widget::SetNewState(WidgetState newState) {
  if (newState != _widgetState) _widgetState = newState;
}

void Widget::OpenWidget(bool force) {
  _isActive = true;
  Object().SetActive(true);
  if (!_uiAnimationHandler || force) {
    SetNewState(WidgetState::Active);
    return;
  }
  SetNewState(WidgetState::AnimateIn);
  _uiAnimationHandler->OpenAnimation([this] { FinishOpening(); });
}

void Widget::CloseWidget(bool force) {
  _isActive = false;
  if (!_uiAnimationHandler || force) {
    Object().SetActive(_isActive);
    SetNewState(WidgetState::InActive);
    StopTransformTweens();
    return;
  }
  SetNewState(WidgetState::AnimateOut);
  _uiAnimationHandler->CloseAnimation([this] { FinishClosing(); });
}

void Widget::FinishOpening() {
  // Closed again while it was opening: the closing decides the state.
  if (_isActive) SetNewState(WidgetState::Active);
}

void Widget::FinishClosing() {
  // Opened again while it was closing: the object stays shown and the opening runs to its end, rather than
  // leaving a shown widget marked inactive with its opening stopped half-way.
  if (_isActive) return;
  Object().SetActive(false);
  SetNewState(WidgetState::InActive);
  StopTransformTweens();
}

void Widget::OnDestroyed() {
  const bool animating = _widgetState == WidgetState::AnimateIn || _widgetState == WidgetState::AnimateOut;
  if (animating && _uiAnimationHandler) _uiAnimationHandler->StopAnimation();
}

void Widget::StopTransformTweens() { World().Tweens().Kill(&GetTransform()); }

void Widget::Toggle() {
  if (_isActive) {
    CloseWidget(false);
  } else {
    OpenWidget(false);
  }
}

void Widget::SetActive(bool value) {
  if (value) {
    OpenWidget(false);
  } else {
    CloseWidget(false);
  }
}

}  // namespace Velkor::UI::WidgetSystem
