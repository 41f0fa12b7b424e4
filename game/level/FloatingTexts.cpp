/*
 * Shows short world texts from a fixed ring of labels. Show and ShowBy both fill a Place and pass
 * it to Start, which takes the next label and starts two tweens, one for the lift and one for the
 * fade. The lift tween writes only a number; PutInPlace turns it into a position, once at the
 * start and again after each frame. Labels and places share an index, so both lists must keep the
 * same length.
 */
#include "game/level/FloatingTexts.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"
#include "game/level/LevelLook.h"

namespace Ravlin::LevelSystem {

void FloatingTexts::Fields(Engine::FieldVisitor& visitor) {
  visitor("count", count);
  visitor("height", height);
  visitor("rise", rise);
  visitor("seconds", seconds);
}

void FloatingTexts::OnCreate() {
  _labels.clear();
  for (int i = 0; i < count; ++i) {
    Engine::TextLabel& label = LevelLook::Label(World(), "Floating Text " + std::to_string(i + 1), GetTransform(),
                                                Engine::Vector3::Zero(), "", height, LevelLook::Colors::Label);
    label.Object().SetActive(false);
    _labels.emplace_back(label);
  }
  // Sized once, here: the lift tweens hold references to these elements, and a later resize would
  // leave them dangling.
  _places.assign(_labels.size(), Place{});
}

void FloatingTexts::Show(Engine::Vector3 position, std::string_view text, Engine::Color color) {
  Start({nullptr, Engine::Vector3::Zero(), position, 0.0f}, text, color);
}

void FloatingTexts::ShowBy(Engine::Component& anchor, Engine::Vector3 offset, std::string_view text,
                           Engine::Color color) {
  Start({anchor, offset, anchor.GetTransform().Position() + offset, 0.0f}, text, color);
}

void FloatingTexts::Start(const Place& place, std::string_view text, Engine::Color color) {
  // Also guards the remainder below against a division by zero when count is 0.
  if (_labels.empty()) return;
  const std::size_t index = _next;
  // With 6 labels, index 5 is followed by 0. The turn moves on before the label is checked, so a
  // destroyed one costs a single text and doesn't block the ring.
  _next = (_next + 1) % _labels.size();
  Engine::TextLabel* label = _labels[index].Get();
  if (label == nullptr) return;
  Place& shown = _places[index];
  // The fade belongs to the label and the lift to the place, so both are stopped. An old fade left
  // running would hide the new text when it ended.
  World().Tweens().Kill(label);
  World().Tweens().Kill(&shown);
  shown = place;
  label->Object().SetActive(true);
  label->text.assign(text);
  label->color = color;
  // Placed at once, so the label doesn't appear where its last text ended.
  PutInPlace(index);
  World()
      .Tweens()
      .To<float>([&shown] { return shown.lift; }, [&shown](float lift) { shown.lift = lift; }, rise, seconds)
      .SetTarget(&shown, this);
  Engine::Color faded = color;
  faded.a = 0.0f;
  Engine::SceneObject* object = &label->Object();
  // InQuad fades slowly at first: halfway through the time, a quarter of the opacity is gone.
  Engine::UiTweens::Color(*label, faded, seconds).SetEase(Engine::Ease::InQuad).OnComplete([object] {
    object->SetActive(false);
  });
}

void FloatingTexts::OnAfterFrame() {
  for (std::size_t i = 0; i < _labels.size(); ++i) {
    if (_labels[i] && _labels[i]->Object().ActiveSelf()) PutInPlace(i);
  }
}

void FloatingTexts::PutInPlace(std::size_t index) {
  Place& place = _places[index];
  // The base is stored on each call, so the last one remains once the anchor is gone.
  if (place.anchor) place.base = place.anchor->GetTransform().Position() + place.offset;
  _labels[index]->GetTransform().SetPosition(place.base + Engine::Vector3::Up() * place.lift);
}

}  // namespace Ravlin::LevelSystem
