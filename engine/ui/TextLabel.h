#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::array<std::string_view, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                         "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                         "LowerLeft",  "LowerCenter",  "LowerRight"};
};

/// A text, drawn either over its object's `ScreenRect` or, with `worldSpace`, in the world at its transform
/// (`fontSize` then in hundredths of a world unit) facing the camera. Rich-text colour tags are kept in the text as
/// they are.
class TextLabel : public Graphic {
public:
  std::string text;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool worldSpace = false;
  /// On the screen: a text wider than its rectangle is drawn smaller to fit it (a toast's long address), instead of
  /// running past its edges. A "\n" in the text starts a new line; lines are centred on each other.
  bool shrinkToFit = false;
  /// A world label's outline, which keeps it readable over anything of its own colour: `outlineWidth` is a share
  /// of the text's height. Fully transparent (the default): none.
  Color outlineColor = {0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.06f;

  TextLabel() { raycastTarget = false; }

  void Fields(FieldVisitor& visitor) override;
};

}  // namespace Engine
