/*
 * Cuts an object off from its shared block, so holders read null and the last one frees it.
 */
#include "engine/core/Trackable.h"

namespace Engine {

Trackable::~Trackable() { MarkDestroyed(); }

RefBlock* Trackable::Block() { return _block; }

void Trackable::MarkDestroyed() {
  _destroyed = true;
  if (_block != nullptr) {
    _block->target = nullptr;
    _block->Release();
    _block = nullptr;
  }
}

}  // namespace Engine
