#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Log;

/// The one SQLite file behind the key-value stores. Opened on first use. Every save is its own committed
/// transaction in the write-ahead log without a sync, so it survives a killed process and never stalls on a
/// checkpoint; `Flush()` checkpoints and syncs, so everything survives a power loss too. The log is kept short
/// by passive checkpoints at moments when no frame waits (`Checkpoint`, `CheckpointIfLong`).
/// Only a damaged file (SQLite reports it corrupt or not a database, or it fails the integrity check) is moved
/// aside (never deleted) and the file starts empty. A file that is locked, or cannot be read or written for any
/// other reason, is left exactly as it is and saved data is kept in memory for the run. While open, the file
/// holds a lock ("{path}.lock") so that a second copy of the game on the same data folder keeps out of it; a lock
/// that cannot be taken for any other reason (a folder in its place, no right to create it) keeps the saves in
/// memory too, since nothing would then keep a second copy out.
class SaveFile {
public:
  /// Where saved data goes.
  enum class Storage {
    /// Into the file.
    OnDisk,
    /// Into memory only: another copy of the game holds the file's lock.
    InUseElsewhere,
    /// Into memory only: the file is locked by someone else, or it or its lock cannot be read or written.
    MemoryOnly,
  };
  /// Whether `Open` writes the error line when another copy holds the lock (the caller then says it).
  enum class Report { Always, UnlessInUseElsewhere };

  /// A passive checkpoint after a frame once the log holds more than this.
  static constexpr long LogLimitBytes = long{1024} * 1024;
  /// How long an open or a save waits for another holder of the file to let go.
  static constexpr int BusyTimeoutMilliseconds = 100;

  /// `vfs`: the name of a registered SQLite VFS to open the file through; empty for the default one.
  SaveFile(Log& log, std::filesystem::path path, std::string vfs = {});
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// Opens the file if that has not been tried yet (an error line says why when it is not used).
  Storage Open(Report report = Report::Always);
  /// The open connection (to memory when the file is not used), opening first; null only when even memory fails.
  sqlite3* Connection();
  /// Checkpoints the log into the file and syncs it. False (with an error line) when that fails.
  bool Flush();
  /// Copies the log into the file without waiting for anyone, so the log starts over with the next save.
  void Checkpoint();
  /// `Checkpoint()` once the log holds more than `LogLimitBytes`.
  void CheckpointIfLong();
  /// Told after every save: while saved data is kept in memory only, says so once.
  void NoteSave();
  /// Writes an error line about the connection's last failure: "{what} in save file {path}: {message}".
  void ReportError(std::string_view what) const;

private:
  enum class OpenResult { Opened, Damaged, Unusable };
  enum class LockResult { Taken, HeldElsewhere, Unusable };

  /// `problem` says why when the lock is not taken.
  LockResult TakeLock(std::string& problem);
  OpenResult TryOpen(std::string& problem);
  bool MoveAside(std::string& problem);
  Storage KeepInMemory(Storage storage, const std::string& problem);
  Storage KeepInMemoryQuietly(Storage storage);
  static int RecordLogLength(void* self, sqlite3* connection, const char* database, int frames);

  Log* _log;
  std::filesystem::path _path;
  std::string _vfs;
  sqlite3* _connection = nullptr;
  int _lockFile = -1;
  bool _opened = false;
  Storage _storage = Storage::MemoryOnly;
  bool _toldInMemory = false;
  int _logFrames = 0;
  int _logFrameLimit = 0;
};

}  // namespace Engine
