/*
 * Loads one SQLite table into a map on first use and answers reads from that map. Outside a
 * transaction a save goes to SQLite first and to the map second. Inside one it goes to the map and
 * a pending list, which the outermost end writes in a single SQLite transaction. Pending saves
 * outlive a failed commit and are written with the next one.
 */
#include "engine/save/KeyValueStore.h"

#include <sqlite3.h>

#include <limits>

#include "engine/log/Log.h"

namespace Engine {

namespace {

/// Whether the column holds an integer that a 32-bit key can take. Anything wider (or a fraction, or a text)
/// would otherwise be narrowed by a conversion whose result differs from one processor to another.
bool HoldsInt32(sqlite3_stmt* row, int column) {
  // The stored type is tested first because sqlite3_column_int64 converts a text or a fraction to
  // an integer without complaint. 2147483647 passes, 2147483648 does not.
  if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return false;
  const sqlite3_int64 value = sqlite3_column_int64(row, column);
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

KeyValueStore::KeyValueStore(SaveFile& file, Log& log, std::string table)
    : _file(&file), _log(&log), _table(std::move(table)) {}

KeyValueStore::~KeyValueStore() {
  // Finalizing null does nothing, so a store that was never used needs no test here.
  sqlite3_finalize(_write);
  sqlite3_finalize(_deleteAll);
}

// Maps T to the number kept in each row's type column. The numbers are on disk, so changing one
// would make existing rows read as another type.
template <StoredValue T>
constexpr KeyValueStore::Type KeyValueStore::TypeOf() {
  if constexpr (std::same_as<T, bool>) return Type::Bool;
  if constexpr (std::same_as<T, std::int32_t>) return Type::Int32;
  if constexpr (std::same_as<T, float>) return Type::Float;
  if constexpr (std::same_as<T, double>) return Type::Double;
}

const char* KeyValueStore::TypeName(Type type) {
  switch (type) {
    case Type::Bool:
      return "bool";
    case Type::Int32:
      return "32-bit integer";
    case Type::Float:
      return "32-bit float";
    case Type::Double:
      return "64-bit float";
  }
  return "unknown type";
}

template <StoredValue T>
bool KeyValueStore::Save(std::string_view key, T value) {
  // A double holds each bool, 32-bit integer and float exactly, so one number field serves all
  // four types and the cast in Load gives back the same value.
  return Write(key, {TypeOf<T>(), static_cast<double>(value)});
}

template <StoredValue T>
T KeyValueStore::Load(std::string_view key, T defaultValue) {
  if (!Ready()) return defaultValue;
  auto found = _values.find(key);
  if (found == _values.end()) return defaultValue;
  if (found->second.type != TypeOf<T>()) {
    _log->Error("Saved key \"" + std::string(key) + "\" holds a " + TypeName(found->second.type) + ", not a " +
                TypeName(TypeOf<T>()) + "; using the default");
    return defaultValue;
  }
  if constexpr (std::same_as<T, bool>) {
    return found->second.number != 0.0;
  } else {
    return static_cast<T>(found->second.number);
  }
}

// The template bodies are in this source file, so other files can link only to the types listed
// here. A new type also needs a branch in TypeOf and a Type number that Prepare accepts.
template bool KeyValueStore::Save<bool>(std::string_view, bool);
template bool KeyValueStore::Save<std::int32_t>(std::string_view, std::int32_t);
template bool KeyValueStore::Save<float>(std::string_view, float);
template bool KeyValueStore::Save<double>(std::string_view, double);
template bool KeyValueStore::Load<bool>(std::string_view, bool);
template std::int32_t KeyValueStore::Load<std::int32_t>(std::string_view, std::int32_t);
template float KeyValueStore::Load<float>(std::string_view, float);
template double KeyValueStore::Load<double>(std::string_view, double);

bool KeyValueStore::HasKey(std::string_view key) { return Ready() && _values.find(key) != _values.end(); }

bool KeyValueStore::Write(std::string_view key, Value value) {
  if (!Ready()) {
    _log->Error("Saving key \"" + std::string(key) + "\" failed: save file " + _file->Path().string() +
                " is not available");
    return false;
  }
  if (_transactionDepth > 0) {
    // The map changes at once so that Load sees the value before the commit. Saving a key twice in
    // a transaction overwrites its pending entry, so only the last value is written.
    Remember(key, value);
    if (auto found = _uncommitted.find(key); found != _uncommitted.end()) {
      found->second = value;
    } else {
      _uncommitted.emplace(std::string(key), value);
    }
    return true;
  }
  // The map is updated only after SQLite took the row; on failure Load still answers with the
  // earlier value.
  if (Step(key, value) != SQLITE_DONE) {
    _file->ReportError("Saving key \"" + std::string(key) + "\" failed");
    return false;
  }
  _file->NoteSave();
  Remember(key, value);
  // The file now holds a newer value than the one a failed transaction left behind.
  if (auto found = _uncommitted.find(key); found != _uncommitted.end()) _uncommitted.erase(found);
  return true;
}

int KeyValueStore::Step(std::string_view key, Value value) {
  // A default-made view has no data pointer, which would bind NULL: the empty key is an empty text.
  sqlite3_bind_text(_write, 1, key.data() != nullptr ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(_write, 2, static_cast<int>(value.type));
  // The value column declares no type, so SQLite stores what is bound here. An Int32 bound as a
  // double would be stored as a fraction type, and HoldsInt32 would reject the row at the next
  // load.
  if (value.type == Type::Float || value.type == Type::Double) {
    sqlite3_bind_double(_write, 3, value.number);
  } else {
    sqlite3_bind_int64(_write, 3, static_cast<sqlite3_int64>(value.number));
  }
  const int result = sqlite3_step(_write);
  // The statement must be reset before it can be bound again. SQLITE_STATIC only borrows the key's
  // bytes, so the bindings are cleared before the caller's view can end.
  sqlite3_reset(_write);
  sqlite3_clear_bindings(_write);
  return result;
}

void KeyValueStore::Remember(std::string_view key, Value value) {
  // The lookup compares the view directly; a string is built only for a new key.
  if (auto found = _values.find(key); found != _values.end()) {
    found->second = value;
  } else {
    _values.emplace(std::string(key), value);
  }
}

void KeyValueStore::BeginTransaction() { ++_transactionDepth; }

bool KeyValueStore::EndTransaction() {
  // An end without a begin answers true and leaves the depth at 0. From depth 2, the first end
  // leaves 1 and writes nothing, the second reaches 0 and commits.
  if (_transactionDepth == 0 || --_transactionDepth > 0) return true;
  return CommitUncommitted();
}

bool KeyValueStore::CommitUncommitted() {
  // With nothing pending this is a success, and the file is not even opened.
  if (_uncommitted.empty() || !Ready()) return _uncommitted.empty();
  sqlite3* connection = _file->Connection();
  // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up before the
  // first row is written.
  bool written = sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (auto item = _uncommitted.begin(); written && item != _uncommitted.end(); ++item) {
    written = Step(item->first, item->second) == SQLITE_DONE;
  }
  written = written && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!written) {
    std::string keys;
    for (const auto& item : _uncommitted) keys += (keys.empty() ? "\"" : ", \"") + item.first + "\"";
    // Reported before the rollback because ReportError reads the connection's last message, which
    // the rollback would replace.
    _file->ReportError("Saving keys " + keys + " together failed (tried again at the next save)");
    // A failed write may have ended the transaction already; otherwise nothing of it may stay.
    if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  _file->NoteSave();
  _uncommitted.clear();
  return true;
}

bool KeyValueStore::Flush() {
  // Inside an open transaction the pending saves are left for EndTransaction.
  const bool committed = _transactionDepth > 0 || CommitUncommitted();
  // The file's Flush is the left operand so that it runs even when the commit failed.
  return _file->Flush() && committed;
}

bool KeyValueStore::DeleteAll() {
  if (!Ready()) {
    _log->Error("Deleting saved data failed: save file " + _file->Path().string() + " is not available");
    return false;
  }
  const int result = sqlite3_step(_deleteAll);
  sqlite3_reset(_deleteAll);
  if (result != SQLITE_DONE) {
    _file->ReportError("Deleting saved data failed");
    return false;
  }
  _values.clear();
  // Pending saves go too, or the next commit would bring deleted keys back.
  _uncommitted.clear();
  return true;
}

bool KeyValueStore::Ready() {
  if (!_tried) {
    // Set before Prepare runs, so a failure is final for this store and is not retried on each
    // call.
    _tried = true;
    _ready = Prepare();
  }
  return _ready;
}

bool KeyValueStore::Prepare() {
  sqlite3* connection = _file->Connection();
  if (connection == nullptr) return false;
  // A table name cannot be a bound parameter, so it is joined into the SQL text.
  const std::string create = "CREATE TABLE IF NOT EXISTS " + _table +
                             " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
  const std::string write = "INSERT OR REPLACE INTO " + _table + " (key, type, value) VALUES (?1, ?2, ?3)";
  const std::string deleteAll = "DELETE FROM " + _table;
  const std::string readAll = "SELECT key, type, value FROM " + _table;
  sqlite3_stmt* read = nullptr;
  // The order matters: SQLite looks up the table while preparing, so it must be created first.
  const bool prepared =
      sqlite3_exec(connection, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(connection, write.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &_write, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(connection, deleteAll.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &_deleteAll, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v2(connection, readAll.c_str(), -1, &read, nullptr) == SQLITE_OK;
  if (!prepared) {
    _file->ReportError("Reading saved data failed");
    sqlite3_finalize(read);
    return false;
  }
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(read)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    const int type = sqlite3_column_int(read, 1);
    if (key == nullptr || type < static_cast<int>(Type::Bool) || type > static_cast<int>(Type::Double)) {
      _log->Error("Save file " + _file->Path().string() + ", table " + _table +
                  ": skipped a row with an unknown value type " + std::to_string(type));
      continue;
    }
    // The byte count keeps a key whole even when it contains a zero byte.
    const std::size_t length = static_cast<std::size_t>(sqlite3_column_bytes(read, 0));
    std::string name(key, length);
    if (static_cast<Type>(type) == Type::Int32 && !HoldsInt32(read, 2)) {
      // Reading the column as text may convert it in place, so this comes after HoldsInt32 has
      // looked at its type. The skipped row stays in the file.
      const auto* held = reinterpret_cast<const char*>(sqlite3_column_text(read, 2));
      _log->Error("Save file " + _file->Path().string() + ", table " + _table + ": skipped key \"" + name +
                  "\", which holds " + (held != nullptr ? held : "nothing") + " where a 32-bit integer was expected");
      continue;
    }
    _values[std::move(name)] = {static_cast<Type>(type), sqlite3_column_double(read, 2)};
  }
  if (result != SQLITE_DONE) _file->ReportError("Reading saved data failed");
  sqlite3_finalize(read);
  // A read that broke off makes the store not ready, so Load gives defaults instead of a partly
  // filled map.
  return result == SQLITE_DONE;
}

}  // namespace Engine
