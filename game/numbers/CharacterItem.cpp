#include "game/numbers/CharacterItem.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace Ravlin::NumberSystem {

namespace {

constexpr float PopSeconds = 0.25f;

}  // namespace

void CharacterItem::OnCreate() { _mainScale = GetTransform().LocalScale(); }

void CharacterItem::SetActive(bool value) {
  _isActive = value;
  Object().SetActive(true);
  const Engine::Vector3 from = value ? Engine::Vector3::Zero() : _mainScale;
  const Engine::Vector3 to = value ? _mainScale : Engine::Vector3::Zero();
  Engine::Tween tween =
      Engine::TransformTweens::LocalScale(GetTransform(), to, PopSeconds).SetEase(Engine::Ease::OutBack).From(from);
  if (!value) tween.OnComplete([this] { Object().SetActive(false); });
}

}  // namespace Ravlin::NumberSystem
