#include "game/level/FloatingTexts.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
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
}

void FloatingTexts::Show(Engine::Vector3 position, std::string_view text, Engine::Color color) {
  if (_labels.empty()) return;
  Engine::TextLabel* label = _labels[_next].Get();
  _next = (_next + 1) % _labels.size();
  if (label == nullptr) return;
  Engine::Transform& place = label->GetTransform();
  World().Tweens().Kill(label);
  World().Tweens().Kill(&place);
  label->Object().SetActive(true);
  label->text.assign(text);
  label->color = color;
  place.SetPosition(position);
  Engine::TransformTweens::Position(place, position + Engine::Vector3::Up() * rise, seconds);
  Engine::Color faded = color;
  faded.a = 0.0f;
  Engine::SceneObject* object = &label->Object();
  Engine::UiTweens::Color(*label, faded, seconds).SetEase(Engine::Ease::InQuad).OnComplete([object] {
    object->SetActive(false);
  });
}

}  // namespace Ravlin::LevelSystem
