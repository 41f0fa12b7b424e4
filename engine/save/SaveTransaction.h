#pragma once

#include "engine/save/KeyValueStore.h"

namespace Engine {

/// Keeps the saves made on a store while it lives together: they reach the file in one commit when the
/// outermost of them ends, all of them or none (see `KeyValueStore::BeginTransaction`). For values that belong
/// together, such as a win's level indexes and the money it pays.
class SaveTransaction {
public:
  explicit SaveTransaction(KeyValueStore& store) : _store(&store) { _store->BeginTransaction(); }
  ~SaveTransaction() { End(); }
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  /// Ends it now; false when the commit failed (see `KeyValueStore::EndTransaction`). Later calls answer true.
  bool End() {
    if (_store == nullptr) return true;
    KeyValueStore* store = _store;
    _store = nullptr;
    return store->EndTransaction();
  }

private:
  KeyValueStore* _store;
};

}  // namespace Engine
