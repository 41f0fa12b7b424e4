#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class World;

/// The state the layers above the engine keep per world: their single-instance managers and broadcast
/// channels. Each kind of value has a slot (see `WorldLocal`), made empty the first time it is asked for.
///
/// One context is current on each thread: the one of the world made or run there last, and, for the length
/// of every call the engine makes into game code, the one of the world making the call. So the static
/// `Instance()` and channel calls of the layers above reach the world that is running on their thread, and
/// two worlds, on one thread or side by side on two, never see each other's state. Outside every world a
/// thread has a context of its own that no world sees.
class WorldContext {
public:
  explicit WorldContext(World* owner = nullptr) : _owner(owner) {}
  ~WorldContext();
  WorldContext(const WorldContext&) = delete;
  WorldContext& operator=(const WorldContext&) = delete;

  /// The world this context belongs to; null for a thread's context outside every world.
  World* Owner() const { return _owner; }

  static WorldContext& Current() { return _current != nullptr ? *_current : OutsideEveryWorld(); }
  void MakeCurrent() { _current = this; }
  /// Makes this context current while its world goes away; once it is gone, the context current before is
  /// current again (the world that replaced a test's world stays the one the test reaches).
  void MakeCurrentUntilDestroyed();

  /// Makes a context current for its lifetime, then restores the one before.
  class Enter {
  public:
    explicit Enter(WorldContext& context) : _previous(_current) { _current = &context; }
    ~Enter() { _current = _previous; }
    Enter(const Enter&) = delete;
    Enter& operator=(const Enter&) = delete;

  private:
    WorldContext* _previous;
  };

  /// The value of slot `index`, made with `T{}` on first use. Every use of one index names the same `T`.
  template <class T>
  T& Slot(std::size_t index) {
    if (index >= _slots.size()) _slots.resize(index + 1);
    std::unique_ptr<Value>& slot = _slots[index];
    if (!slot) slot = std::make_unique<Typed<T>>();
    return static_cast<Typed<T>*>(slot.get())->value;
  }

  /// A new slot index, once per kind of value.
  static std::size_t NewSlotIndex();

private:
  /// This thread's context outside every world.
  static WorldContext& OutsideEveryWorld();

  struct Value {
    virtual ~Value() = default;
  };
  template <class T>
  struct Typed final : Value {
    T value{};
  };

  /// Inline, so the manager and channel calls that read it on every frame cost no call.
  static inline constinit thread_local WorldContext* _current = nullptr;

  World* _owner;
  WorldContext* _currentAfterDestruction = nullptr;
  std::vector<std::unique_ptr<Value>> _slots;
};

/// A value each world has its own copy of, reached through the context current on the calling thread.
/// Declared once per kind, typically as a static member: `static inline WorldLocal<State> _state;`.
template <class T>
class WorldLocal {
public:
  WorldLocal() : _index(WorldContext::NewSlotIndex()) {}
  WorldLocal(const WorldLocal&) = delete;
  WorldLocal& operator=(const WorldLocal&) = delete;

  /// This thread's current world's value.
  T& Get() const { return WorldContext::Current().Slot<T>(_index); }
  /// `context`'s value.
  T& In(WorldContext& context) const { return context.Slot<T>(_index); }

private:
  std::size_t _index;
};

}  // namespace Engine
