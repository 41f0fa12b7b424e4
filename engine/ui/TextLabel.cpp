/*
 * Passes the label's settings to the field visitor by name, after those of its `Graphic` base.
 */
#include "engine/ui/TextLabel.h"

namespace Engine {

void TextLabel::Fields(FieldVisitor& visitor) {
  Graphic::Fields(visitor);
  visitor("text", text);
  visitor("fontSize", fontSize);
  visitor("alignment", alignment);
  visitor("worldSpace", worldSpace);
  visitor("shrinkToFit", shrinkToFit);
  visitor("outlineColor", outlineColor);
  visitor("outlineWidth", outlineWidth);
}

}  // namespace Engine
