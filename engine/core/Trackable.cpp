#include "engine/core/Trackable.h"

namespace Engine {

Trackable::~Trackable() { MarkDestroyed(); }

RefBlock* Trackable::Block() {
  if (_destroyed) return nullptr;
  if (_block == nullptr) {
    _block = new RefBlock{this, 1};
  }
  return _block;
}

void Trackable::MarkDestroyed() {
  _destroyed = true;
  if (_block != nullptr) {
    _block->target = nullptr;
    _block->Release();
    _block = nullptr;
  }
}

}  // namespace Engine
