#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TextLabel;
}

namespace Ravlin::LevelSystem {

/// A few world texts that rise and fade where something happened ("+2" over a taken token, "need 3" at a
/// barrier). They are made when the component is created and used in turn, so showing one allocates nothing.
class FloatingTexts final : public Engine::Component {
public:
  /// Designer-set: how many texts can show at once; a new one takes the oldest.
  int count = 6;
  /// Designer-set: height of the letters, in world units.
  float height = 0.7f;
  /// Designer-set: how far a text rises, in units, while it fades out over `seconds` of game time.
  float rise = 1.4f;
  float seconds = 0.9f;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// Shows `text` at `position` (world) in `color`, rising and fading out.
  void Show(Engine::Vector3 position, std::string_view text, Engine::Color color);
  /// Every text, showing or not, in the order they are used.
  const std::vector<Engine::Ref<Engine::TextLabel>>& Labels() const { return _labels; }

protected:
  void OnCreate() override;

private:
  std::vector<Engine::Ref<Engine::TextLabel>> _labels;
  std::size_t _next = 0;
};

}  // namespace Ravlin::LevelSystem
