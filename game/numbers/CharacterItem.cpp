/*
 * Scales a worn item between zero and the size it had on creation.
 */
#include "game/numbers/CharacterItem.h"

#include "engine/core/SceneObject.h"
#include "game/numbers/ScalePop.h"

namespace Ravlin::NumberSystem {

void CharacterItem::OnCreate() { _mainScale = GetTransform().LocalScale(); }

void CharacterItem::SetActive(bool value) {
  _isActive = value;
  // Hiding needs the object on as well, so the shrink is seen before the completion turns it off.
  Object().SetActive(true);
  const Engine::Vector3 from = value ? Engine::Vector3::Zero() : _mainScale;
  const Engine::Vector3 to = value ? _mainScale : Engine::Vector3::Zero();
  Engine::Tween tween = ScalePop(GetTransform(), from, to);
  if (!value) tween.OnComplete([this] { Object().SetActive(false); });
}

}  // namespace Ravlin::NumberSystem
