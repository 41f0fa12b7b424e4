#include "game/numbers/NumberLabel.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"
#include "game/core/MatchState.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::NumberSystem {

void NumberLabel::Fields(Engine::FieldVisitor& visitor) {
  visitor("number", number);
  visitor("text", text);
  visitor("upColor", upColor);
  visitor("downColor", downColor);
  visitor("punch", punch);
  visitor("punchSeconds", punchSeconds);
}

void NumberLabel::OnCreate() {
  if (!number) number = GetInParents<CharacterNumberController>();
  if (!text) text = Get<Engine::TextLabel>();
  _restScale = GetTransform().LocalScale();
}

void NumberLabel::OnEnabled() {
  if (!number || !text) return;
  number->OnCurrentNumberChanged.Subscribe(this, &NumberLabel::ShowNumber);
  _shown = number->CurrentNumber();
  ShowNumber(_shown);
  text->color = TeamColor();
}

void NumberLabel::OnFirstFrame() {
  // The team registry may have been given its colours after this character was made.
  if (text) text->color = TeamColor();
}

void NumberLabel::OnDisabled() {
  if (number) number->OnCurrentNumberChanged.Unsubscribe(this, &NumberLabel::ShowNumber);
}

void NumberLabel::OnFrame() {
  if (text) text->SetEnabled(!Core::IsMatchDecided());
}

Engine::Color NumberLabel::TeamColor() const {
  const TeamData* team = number ? number->TeamData() : nullptr;
  return team != nullptr ? team->teamColor : Engine::Color::White();
}

void NumberLabel::ShowNumber(int value) {
  // Two digits and a sign fit the string's own buffer: writing them allocates nothing.
  char digits[12];
  const auto written = std::to_chars(digits, digits + sizeof(digits), value);
  text->text.assign(digits, written.ptr);
  if (value == _shown) return;
  const Engine::Color flash = value > _shown ? upColor : downColor;
  _shown = value;
  Engine::Transform& transform = GetTransform();
  World().Tweens().Kill(&transform);
  World().Tweens().Kill(text.Get());
  transform.SetLocalScale(_restScale);
  // Up and back again, once: a swing that also shrinks it would make the number harder to read.
  Engine::TransformTweens::LocalScale(transform, _restScale * (1.0f + punch), punchSeconds / 2.0f)
      .SetLoops(2, Engine::LoopType::Yoyo);
  Engine::UiTweens::Color(*text, TeamColor(), punchSeconds * 1.5f).From(flash);
}

}  // namespace Ravlin::NumberSystem
