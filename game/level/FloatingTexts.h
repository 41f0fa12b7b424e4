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

/// A few world texts that rise and fade where something happened ("need 3" at a barrier), or beside something that
/// moves on, going along with it ("+2" over the player's number). They are made when the component is created and
/// used in turn, so showing one allocates nothing.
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
  /// Shows `text` at `offset` from `anchor`'s position, rising and fading out as `Show`'s do while it moves along with
  /// the anchor; once the anchor is gone it stays where it was.
  void ShowBy(Engine::Component& anchor, Engine::Vector3 offset, std::string_view text, Engine::Color color);
  /// Every text, showing or not, in the order they are used.
  const std::vector<Engine::Ref<Engine::TextLabel>>& Labels() const { return _labels; }

protected:
  void OnCreate() override;
  /// After the anchors have moved and the rises have advanced.
  void OnAfterFrame() override;

private:
  /// Where a text stands: `lift` over its base, which is `offset` from its anchor while it has one.
  struct Place {
    Engine::Ref<Engine::Component> anchor;
    Engine::Vector3 offset;
    Engine::Vector3 base;
    float lift = 0.0f;
  };

  /// Shows the next text, from `place`.
  void Start(const Place& place, std::string_view text, Engine::Color color);
  void PutInPlace(std::size_t index);

  std::vector<Engine::Ref<Engine::TextLabel>> _labels;
  std::vector<Place> _places;
  std::size_t _next = 0;
};

}  // namespace Ravlin::LevelSystem
