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
/// (`fontSize` then in hundredths of a world unit). Rich-text colour tags are kept in the text as they are.
class TextLabel : public Graphic {
public:
  std::string text;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool worldSpace = false;
  /// On the screen: a text wider than its rectangle is drawn smaller to fit it (a toast's long address), instead of
  /// running past its edges. A "\n" in the text starts a new line; lines are centred on each other.
  bool shrinkToFit = false;

  TextLabel() { raycastTarget = false; }

  void Fields(FieldVisitor& visitor) override;
};

}  // namespace Engine
