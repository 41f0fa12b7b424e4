#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/platform/PixelRect.h"
#include "engine/math/Color.h"
#include "engine/ui/TextLabel.h"

namespace App {

/// One element of the screen UI, drawn in order over the world: a tinted rounded rectangle (a circle when
/// the radius is half its size) or tinted sprite, or a line of text laid out inside `rect`.
struct UiItem {
  enum class Kind { Rect, Text };
  Kind kind = Kind::Rect;
  PixelRect rect;
  Engine::Color color;
  float cornerRadius = 0.0f;
  /// A sprite's name; empty for a plain rectangle.
  std::string sprite;
  std::string text;
  /// The text's size at rest; `textScale` grows or shrinks it as drawn, so an animated scale needs no new
  /// glyphs every frame.
  float fontPixels = 0.0f;
  float textScale = 1.0f;
  /// Drawn smaller when wider than `rect`.
  bool shrinkToFit = false;
  Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter;
  /// Where the item may show (a mask over it); unset: anywhere.
  std::optional<PixelRect> clip;
};

/// The screen part of one frame, in drawing order. Clearing keeps capacity.
class UiDrawList {
public:
  void Clear() {
    _items.clear();
    _clip.reset();
  }
  /// The clip of the items added from now on; unset: none.
  void SetClip(std::optional<PixelRect> clip) { _clip = clip; }
  const std::optional<PixelRect>& Clip() const { return _clip; }
  void AddRect(PixelRect rect, Engine::Color color, float cornerRadius, std::string sprite = {});
  void AddText(PixelRect rect, std::string text, float fontPixels, Engine::Color color, Engine::TextAlignment alignment,
               float textScale = 1.0f, bool shrinkToFit = false);
  const std::vector<UiItem>& Items() const { return _items; }
  /// Whether `rect` meets a text of the screen (where it shows, inside its clip).
  bool MeetsText(const PixelRect& rect) const;

private:
  std::vector<UiItem> _items;
  std::optional<PixelRect> _clip;
};

}  // namespace App
