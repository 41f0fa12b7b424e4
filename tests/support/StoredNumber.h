#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Testing {

/// The number saved under `key` as a reader of the save file from outside finds it on disk (-1 when absent): what
/// the next run would read. A second store of the game would find the file's lock taken.
inline double StoredNumber(const std::filesystem::path& saveFile, const std::string& key) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(saveFile.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  double value = -1.0;
  if (sqlite3_prepare_v2(connection, "SELECT value FROM saved_values WHERE key = ?1", -1, &statement, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_double(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return value;
}

}  // namespace Testing
