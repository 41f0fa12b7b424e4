/*
 * Reports a background load in three coarse steps; failed loads read 1 too.
 */
#include "engine/scene/SceneLoadOperation.h"

namespace Engine {

float SceneLoadOperation::Progress() const {
  if (_done) return 1.0f;
  return _built ? 0.9f : 0.0f;
}

}  // namespace Engine
