#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/save/KeyValueStore.h"

namespace Testing {

/// Another connection holding the save file's write lock while it lives, so the store's saves fail (after its
/// busy wait) and report it.
class HeldSaveFile {
public:
  explicit HeldSaveFile(Engine::KeyValueStore& store) {
    EXPECT_EQ(sqlite3_open(store.File().Path().c_str(), &_other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(_other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~HeldSaveFile() {
    sqlite3_exec(_other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(_other);
  }
  HeldSaveFile(const HeldSaveFile&) = delete;
  HeldSaveFile& operator=(const HeldSaveFile&) = delete;

private:
  sqlite3* _other = nullptr;
};

}  // namespace Testing
