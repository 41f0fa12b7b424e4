#pragma once

#include <cstdint>

namespace Engine {

/// Shared between a trackable object and every `Ref` to it; `target` turns null when the object is destroyed.
struct RefBlock {
  class Trackable* target = nullptr;
  std::uint32_t holders = 0;

  void Hold() { ++holders; }
  void Release() {
    if (--holders == 0) delete this;
  }
};

/// Base of scene objects and components: something a `Ref` can point at and see destroyed.
/// Single-threaded by design, like the rest of the engine.
class Trackable {
public:
  /// The block is made with the object, so that referring to it, or tweening it, mid-game allocates nothing.
  Trackable() : _block(new RefBlock{this, 1}) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable();

  /// True from the moment the object is destroyed; it may still be in memory until the frame ends.
  bool IsDestroyed() const { return _destroyed; }

  /// The block `Ref`s share; null once destroyed.
  RefBlock* Block();

protected:
  /// Makes every `Ref` to this object read empty from now on.
  void MarkDestroyed();

private:
  RefBlock* _block = nullptr;
  bool _destroyed = false;
};

}  // namespace Engine
