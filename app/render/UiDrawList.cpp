/*
 * Collects screen items in the order they are added. Each item stores its own copy of the clip in
 * force at that moment, so a later SetClip does not affect it.
 */
#include "app/render/UiDrawList.h"

#include <algorithm>

namespace App {

void UiDrawList::AddRect(PixelRect rect, Engine::Color color, float cornerRadius, std::string sprite) {
  if (color.a <= 0.0f) return;
  UiItem& item = _items.emplace_back();
  item.kind = UiItem::Kind::Rect;
  item.rect = rect;
  item.color = color;
  item.cornerRadius = cornerRadius;
  item.sprite = std::move(sprite);
  item.clip = _clip;
}

void UiDrawList::AddText(PixelRect rect, std::string text, float fontPixels, Engine::Color color,
                         Engine::TextAlignment alignment, float textScale, bool shrinkToFit) {
  // The negated comparison also turns away a NaN scale, which `textScale <= 0.0f` would let
  // through.
  if (color.a <= 0.0f || text.empty() || fontPixels <= 0.0f || !(textScale > 0.0f)) return;
  UiItem& item = _items.emplace_back();
  item.kind = UiItem::Kind::Text;
  item.rect = rect;
  item.color = color;
  item.text = std::move(text);
  item.fontPixels = fontPixels;
  item.alignment = alignment;
  item.textScale = textScale;
  item.shrinkToFit = shrinkToFit;
  item.clip = _clip;
}

bool UiDrawList::MeetsText(const PixelRect& rect) const {
  return std::any_of(_items.begin(), _items.end(), [&](const UiItem& item) {
    if (item.kind != UiItem::Kind::Text) return false;
    // Text is first cut to its clip, so a part hidden by a mask does not count. Rectangles that
    // merely touch share no area and do not meet.
    const PixelRect shown = item.clip ? PixelRect::Overlap(item.rect, *item.clip) : item.rect;
    const PixelRect common = PixelRect::Overlap(shown, rect);
    return common.width > 0.0f && common.height > 0.0f;
  });
}

}  // namespace App
