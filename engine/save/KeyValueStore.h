#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/save/SaveFile.h"

namespace Engine {

/// The value types a key can hold.
template <class T>
concept StoredValue =
    std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, double>;

/// Typed values under text keys, kept in one table of a save file. Reads are answered from memory; every save
/// is written and committed at once, unless a transaction is open (`BeginTransaction`): then the saves are
/// committed together when it ends, all of them or none. Each key holds one type: reading it as another yields
/// the default and an error line. The table is read from the file on first use.
class KeyValueStore {
public:
  /// `table` is a fixed name chosen by the engine, never outside input.
  KeyValueStore(SaveFile& file, Log& log, std::string table);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// Writes and commits the value, replacing the key's earlier value. False (with an error line) when it could
  /// not be written; the key then keeps its earlier value. While the file is not used (`SaveFile::Open`), the
  /// value is kept in memory for the run and the first such save says so. Inside a transaction the value is
  /// read back at once and written when the transaction ends; the call then answers true.
  template <StoredValue T>
  bool Save(std::string_view key, T value);
  /// The value under the key, or `defaultValue` when the key is absent or holds another type.
  template <StoredValue T>
  T Load(std::string_view key, T defaultValue);
  bool HasKey(std::string_view key);
  /// Removes every key of this store. False (with an error line) when the file could not be changed.
  bool DeleteAll();
  /// Opens a transaction, or nests one in the open one (see `SaveTransaction`, which pairs the calls).
  void BeginTransaction();
  /// Ends the transaction begun last; the outermost one commits every save made in it, together with the saves
  /// of earlier transactions that failed. False (with one error line) when that commit failed: the file is then
  /// as it was, the values stay readable and are tried again by the next commit or `Flush`.
  bool EndTransaction();
  /// Saves of failed transactions not yet in the file.
  std::size_t UncommittedCount() const { return _uncommitted.size(); }
  /// Commits what failed transactions left (outside a transaction), then makes every save so far durable across
  /// a power loss (see `SaveFile::Flush`). False when either fails.
  bool Flush();
  SaveFile& File() { return *_file; }

private:
  enum class Type : int { Bool = 0, Int32 = 1, Float = 2, Double = 3 };
  struct Value {
    Type type;
    double number;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  template <StoredValue T>
  static constexpr Type TypeOf();
  static const char* TypeName(Type type);

  bool Ready();
  bool Prepare();
  bool Write(std::string_view key, Value value);
  /// Binds and runs the write statement; the SQLite result.
  int Step(std::string_view key, Value value);
  void Remember(std::string_view key, Value value);
  bool CommitUncommitted();

  SaveFile* _file;
  Log* _log;
  std::string _table;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> _values;
  sqlite3_stmt* _write = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  /// Saves made in the open transaction or left by failed ones, by key, in the order of the keys.
  std::map<std::string, Value, std::less<>> _uncommitted;
  int _transactionDepth = 0;
  bool _tried = false;
  bool _ready = false;
};

}  // namespace Engine
