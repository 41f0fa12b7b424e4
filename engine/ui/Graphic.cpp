/*
 * Hands a graphic's fields to visitors and fades colours by screen group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/ScreenGroup.h"

namespace Engine {

void Graphic::Fields(FieldVisitor& visitor) {
  visitor("color", color);
  visitor("raycastTarget", raycastTarget);
}

Color Graphic::Faded(Color original) const {
  Color drawn = original;
  // Alpha 0.8 under a group state of 0.5 gives 0.4.
  drawn.a *= ScreenGroup::StateOf(Object()).alpha;
  return drawn;
}

}  // namespace Engine
