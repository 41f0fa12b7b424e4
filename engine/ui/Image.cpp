#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenRect.h"

namespace Engine {

void Image::Fields(FieldVisitor& visitor) {
  Graphic::Fields(visitor);
  visitor("sprite", sprite);
  visitor("shape", shape);
  visitor("nativeSize", nativeSize);
}

// Copies nativeSize as it stands now, so set it first; without a ScreenRect on the object, nothing
// changes.
void Image::SetNativeSize() {
  if (auto* rect = Get<ScreenRect>()) rect->size = nativeSize;
}

}  // namespace Engine
