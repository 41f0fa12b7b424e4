#pragma once

namespace Velkor::Core {

/// A framework module whose state the engine manager saves on focus loss and quit.
class ISave {
public:
  virtual ~ISave() = default;
  /// Writes the module's state to the key-value store.
  virtual void Save() = 0;
};

}  // namespace Velkor::Core
