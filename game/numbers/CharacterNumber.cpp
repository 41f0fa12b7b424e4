/*
 * Shows a digit by keeping clones of the templates as children of the slot and changing which one
 * is current. SetNumber lets the old clone die, then rearms a parked copy of the wanted template
 * or makes a new clone; Reserve fills that stock ahead of time. Showing and hiding the slot as a
 * whole is separate from this and scales the slot's own transform.
 */
#include "game/numbers/CharacterNumber.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "game/numbers/NumberBody.h"
#include "game/numbers/ScalePop.h"

namespace Ravlin::NumberSystem {

void CharacterNumber::OnCreate() { MainScale(); }

Engine::Vector3 CharacterNumber::MainScale() {
  if (!_mainScaleTaken) {
    _mainScale = GetTransform().LocalScale();
    _mainScaleTaken = true;
  }
  return _mainScale;
}

Engine::Animator* CharacterNumber::GetAnimator() const {
  return _currentNumberBody ? _currentNumberBody->Animator() : nullptr;
}

void CharacterNumber::SetActive(bool active, bool force) {
  const Engine::Vector3 mainScale = MainScale();
  // A forced call skips the test for an unchanged state, so it also restores the full scale when
  // the slot is already in the wanted state.
  if (force) {
    _isActive = active;
    Object().SetActive(active);
    GetTransform().SetLocalScale(mainScale);
    return;
  }
  if (_isActive == active) return;
  _isActive = active;
  // Shown while it shrinks, so the shrink can be seen.
  Object().SetActive(true);
  if (active) {
    ScalePop(GetTransform(), Engine::Vector3::Zero(), mainScale);
    return;
  }
  ScalePop(GetTransform(), mainScale, Engine::Vector3::Zero()).OnComplete([this] {
    // A slot shown again while it was still shrinking stays shown.
    if (!_isActive) Object().SetActive(false);
  });
}

void CharacterNumber::SetNumber(NumberBody& numberBody, bool force) {
  // Compared by index, because the current body is a clone and not the template passed in. Even a
  // forced call leaves a matching digit alone.
  if (_currentNumberBody && _currentNumberBody->NumberIndex() == numberBody.NumberIndex()) return;
  if (_currentNumberBody) _currentNumberBody->Die(force);
  NumberBody* shown = ParkedCopyOf(numberBody);
  if (shown != nullptr) {
    shown->Rearm(numberBody);
  } else {
    shown = CloneOf(numberBody);
  }
  _currentNumberBody = shown;
  if (shown == nullptr) return;
  shown->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
  shown->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
  shown->Spawn(force);
}

NumberBody* CharacterNumber::Reserve(NumberBody& numberBody) {
  if (ParkedCopyOf(numberBody) != nullptr) return nullptr;
  NumberBody* copy = CloneOf(numberBody);
  // A forced death parks the copy at once.
  if (copy != nullptr) copy->Die(true);
  return copy;
}

NumberBody* CharacterNumber::CloneOf(NumberBody& numberBody) {
  NumberBody* copy = World().Clone(numberBody.Object(), &GetTransform()).Get<NumberBody>();
  if (copy != nullptr) copy->SetSource(numberBody);
  return copy;
}

NumberBody* CharacterNumber::ParkedCopyOf(const NumberBody& numberBody) const {
  for (const auto& child : Object().Children()) {
    NumberBody* copy = child->Get<NumberBody>();
    if (copy != nullptr && copy->IsParkedCopyOf(numberBody)) return copy;
  }
  return nullptr;
}

}  // namespace Ravlin::NumberSystem
