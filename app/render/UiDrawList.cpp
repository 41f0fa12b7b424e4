#include "app/render/UiDrawList.h"

#include <algorithm>

#include "engine/ui/ScreenRect.h"

namespace App {

PixelRect PixelRect::Of(const Engine::ScreenRect& rect, float screenHeight) {
  const auto corners = rect.ScreenCorners();
  float left = corners[0].x;
  float right = corners[0].x;
  float bottom = corners[0].y;
  float top = corners[0].y;
  for (const Engine::Vector2& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return {left, screenHeight - top, right - left, top - bottom};
}

void UiDrawList::AddRect(PixelRect rect, Engine::Color color, float cornerRadius, std::string sprite) {
  if (color.a <= 0.0f) return;
  UiItem& item = _items.emplace_back();
  item.kind = UiItem::Kind::Rect;
  item.rect = rect;
  item.color = color;
  item.cornerRadius = cornerRadius;
  item.sprite = std::move(sprite);
}

void UiDrawList::AddText(PixelRect rect, std::string text, float fontPixels, Engine::Color color,
                         Engine::TextAlignment alignment, float textScale) {
  if (color.a <= 0.0f || text.empty() || fontPixels <= 0.0f || !(textScale > 0.0f)) return;
  UiItem& item = _items.emplace_back();
  item.kind = UiItem::Kind::Text;
  item.rect = rect;
  item.color = color;
  item.text = std::move(text);
  item.fontPixels = fontPixels;
  item.alignment = alignment;
  item.textScale = textScale;
}

}  // namespace App
