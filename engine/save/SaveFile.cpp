/*
 * Opens an SQLite database in write-ahead mode while holding a lock file beside it, and falls back
 * to a database in memory when that fails. Open does its work once: take the lock, open and check
 * the file, and if it is damaged move it aside and start a new one. From then on commits append to
 * the log, a hook records the log's length, and Checkpoint or Flush copies the log into the file.
 */
#include "engine/save/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {

namespace {

/// SQLite's last message on the connection, with the system's reason when it has one.
std::string Problem(sqlite3* connection) {
  std::string problem = sqlite3_errmsg(connection);
  if (const int error = sqlite3_system_errno(connection); error != 0) {
    problem += ": " + std::generic_category().message(error);
  }
  return problem;
}

/// Runs a statement that answers with one text row (a pragma), or none.
bool QueryText(sqlite3* connection, const char* sql, std::string& answer, std::string& problem) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  if (result == SQLITE_OK) {
    result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
      result = SQLITE_OK;
    } else if (result == SQLITE_DONE) {
      // A statement without a row is a success and leaves the answer as it was.
      result = SQLITE_OK;
    }
  }
  // The reason is read here, while the failure is still the connection's last result.
  if (result != SQLITE_OK) problem = Problem(connection);
  sqlite3_finalize(statement);
  return result == SQLITE_OK;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  // The suffix follows the whole name and replaces no extension: "save.db" becomes "save.db.lock".
  // SQLite names its "-wal" and "-shm" files the same way.
  return std::filesystem::path(path.string() + suffix);
}

}  // namespace

SaveFile::SaveFile(Log& log, std::filesystem::path path, std::string vfs)
    : _log(&log), _path(std::move(path)), _vfs(std::move(vfs)) {}

SaveFile::~SaveFile() {
  // Closing null does nothing, and with sqlite3_close_v2 a connection whose statements are still
  // open lives on until they are finalized. The lock is released after this call, by closing its
  // descriptor.
  sqlite3_close_v2(_connection);
  if (_lockFile >= 0) ::close(_lockFile);
}

SaveFile::Storage SaveFile::Open(Report report) {
  // Later calls get the first call's result and their report argument has no effect. Connection
  // also opens the file, so a caller who wants the quiet report must call Open before anything
  // uses the connection.
  if (_opened) return _storage;
  _opened = true;
  std::error_code ignored;
  // An error here is ignored because opening the lock file in the same folder then fails and gives
  // the reason.
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ignored);
  std::string problem;
  switch (TakeLock(problem)) {
    case LockResult::Taken:
      break;
    case LockResult::HeldElsewhere:
      return report == Report::UnlessInUseElsewhere ? KeepInMemoryQuietly(Storage::InUseElsewhere)
                                                    : KeepInMemory(Storage::InUseElsewhere, problem);
    case LockResult::Unusable:
      return KeepInMemory(Storage::MemoryOnly, problem);
  }
  OpenResult result = TryOpen(problem);
  // Only a damaged file is moved, and only once; a second failure of any kind ends in memory.
  if (result == OpenResult::Damaged) result = MoveAside(problem) ? TryOpen(problem) : OpenResult::Unusable;
  if (result != OpenResult::Opened) return KeepInMemory(Storage::MemoryOnly, problem);
  std::string pageSize;
  QueryText(_connection, "PRAGMA page_size", pageSize, problem);
  // One log frame holds one page, so a limit of 1048576 bytes at 4096 bytes a page would be 256
  // frames. The lower bound of 1 prevents a division by zero when the page size could not be read.
  _logFrameLimit = static_cast<int>(LogLimitBytes / std::max(1L, std::strtol(pageSize.c_str(), nullptr, 10)));
  sqlite3_wal_hook(_connection, &SaveFile::RecordLogLength, this);
  return _storage = Storage::OnDisk;
}

sqlite3* SaveFile::Connection() {
  Open();
  // Null only when even the database in memory could not be opened.
  return _connection;
}

SaveFile::LockResult SaveFile::TakeLock(std::string& problem) {
  // The lock is on a file of its own, so it still holds after MoveAside renames the save file.
  const std::filesystem::path lock = WithSuffix(_path, ".lock");
  // Without the lock nothing keeps a second copy from overwriting this one's saves, so no lock, no file.
  _lockFile = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_lockFile < 0) {
    problem = "its lock file " + lock.string() + " cannot be opened: " + std::generic_category().message(errno);
    return LockResult::Unusable;
  }
  if (::flock(_lockFile, LOCK_EX | LOCK_NB) == 0) return LockResult::Taken;
  // Kept now because the close below may overwrite errno.
  const int error = errno;
  ::close(_lockFile);
  _lockFile = -1;
  if (error == EWOULDBLOCK) {
    problem = "another copy of the game is using it";
    return LockResult::HeldElsewhere;
  }
  problem = "its lock file " + lock.string() + " cannot be locked: " + std::generic_category().message(error);
  return LockResult::Unusable;
}

SaveFile::OpenResult SaveFile::TryOpen(std::string& problem) {
  // On the second try the reason of the first must not remain, since an empty problem is what asks
  // for SQLite's message below.
  problem.clear();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  bool ok = sqlite3_open_v2(_path.c_str(), &_connection, flags, _vfs.empty() ? nullptr : _vfs.c_str()) == SQLITE_OK;
  if (ok) sqlite3_busy_timeout(_connection, BusyTimeoutMilliseconds);
  std::string answer;
  // No automatic checkpoints: a save only appends to the log; `Flush` and `Checkpoint` copy it into the file.
  ok = ok && QueryText(_connection, "PRAGMA journal_mode=WAL", answer, problem);
  // SQLite answers with the mode now in effect and does not fail when it cannot switch, so the
  // answer itself has to be compared.
  if (ok && answer != "wal") {
    problem = "the journal cannot be switched to write-ahead logging";
    ok = false;
  }
  // In write-ahead mode NORMAL syncs at checkpoints, not at each commit, so a save outlasts a
  // power loss for certain only after Flush. The integrity check runs last because its verdict is
  // read from the answer below.
  ok = ok && QueryText(_connection, "PRAGMA synchronous=NORMAL", answer, problem) &&
       QueryText(_connection, "PRAGMA wal_autocheckpoint=0", answer, problem) &&
       QueryText(_connection, "PRAGMA integrity_check", answer, problem);
  OpenResult result = OpenResult::Opened;
  if (ok && answer != "ok") {
    problem = "integrity check failed: " + answer;
    result = OpenResult::Damaged;
  } else if (ok && sqlite3_db_readonly(_connection, "main") == 1) {
    // SQLite may open a write-protected file read-only without an error, although read-write was
    // asked for.
    problem = "the file cannot be written";
    result = OpenResult::Unusable;
  } else if (!ok) {
    if (_connection == nullptr) problem = "out of memory";
    const int code = _connection != nullptr ? sqlite3_errcode(_connection) : SQLITE_NOMEM;
    if (problem.empty()) problem = Problem(_connection);
    // Only these two codes mean the content is bad. Other failures, such as a missing permission,
    // leave the file where it is.
    result = code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? OpenResult::Damaged : OpenResult::Unusable;
  }
  if (result != OpenResult::Opened) {
    // A failed open usually still leaves a connection to close. It must be gone before MoveAside
    // renames the file and a second try overwrites the pointer.
    sqlite3_close_v2(_connection);
    _connection = nullptr;
  }
  return result;
}

bool SaveFile::MoveAside(std::string& problem) {
  std::filesystem::path aside;
  std::error_code error;
  for (int number = 1;; ++number) {
    // Takes the first free number, since a rename would replace an existing file: with
    // ".damaged-1" present, this one becomes ".damaged-2".
    aside = WithSuffix(_path, ".damaged-" + std::to_string(number));
    // A folder we cannot search answers false with an error; the rename below then says why.
    if (!std::filesystem::exists(aside, error)) break;
  }
  std::filesystem::rename(_path, aside, error);
  if (error) {
    problem += "; it cannot be moved aside to " + aside.string() + ": " + error.message();
    return false;
  }
  // The log belongs with the file it was written for; the shared-memory index is rebuilt from them.
  std::error_code ignored;
  if (std::filesystem::exists(WithSuffix(_path, "-wal"), ignored)) {
    // Under its old name the log would sit beside the new, empty database.
    std::filesystem::rename(WithSuffix(_path, "-wal"), WithSuffix(aside, "-wal"), ignored);
  }
  std::filesystem::remove(WithSuffix(_path, "-shm"), ignored);
  _log->Error("Save file " + _path.string() + " cannot be opened (" + problem + "); moved it aside to " +
              aside.string() + " and started with empty saved data");
  return true;
}

SaveFile::Storage SaveFile::KeepInMemory(Storage storage, const std::string& problem) {
  _log->Error("Save file " + _path.string() + " cannot be used (" + problem +
              "); left it as it is, and saved data is kept in memory only");
  return KeepInMemoryQuietly(storage);
}

SaveFile::Storage SaveFile::KeepInMemoryQuietly(Storage storage) {
  _storage = storage;
  // Callers still get a working connection, so stores run the same statements whether or not there
  // is a file.
  if (sqlite3_open(":memory:", &_connection) != SQLITE_OK) {
    ReportError("Keeping saved data in memory failed");
    sqlite3_close_v2(_connection);
    _connection = nullptr;
  }
  return storage;
}

int SaveFile::RecordLogLength(void* self, sqlite3*, const char*, int frames) {
  // SQLite passes the log's total length after each commit, not the frames just added, so the
  // value is assigned. A result other than SQLITE_OK would surface as an error of the commit.
  static_cast<SaveFile*>(self)->_logFrames = frames;
  return SQLITE_OK;
}

bool SaveFile::Flush() {
  if (_storage != Storage::OnDisk) return true;
  _logFrames = 0;
  // TRUNCATE waits for other users of the database up to the busy timeout, copies the whole log,
  // syncs the file and cuts the log to zero bytes.
  if (sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) {
    return true;
  }
  ReportError("Flushing saved data failed");
  return false;
}

void SaveFile::Checkpoint() {
  if (_storage != Storage::OnDisk || _logFrames == 0) return;
  // Tried again only once the log has grown again, so a failing disk gives one line, not one a frame.
  _logFrames = 0;
  int logFrames = 0;
  int copiedFrames = 0;
  // PASSIVE waits for nobody and may copy only part of the log.
  if (sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames) !=
      SQLITE_OK) {
    ReportError("Checkpointing saved data failed");
    return;
  }
  // The first write into a log that starts over syncs the log's new header. Writing the file's version number
  // again (unchanged) does that here, so the next save does not wait for the disk.
  std::string version;
  std::string problem;
  // The log can start over only when all of it was copied: with 90 of 120 frames copied, the
  // rewrite is skipped.
  if (copiedFrames == logFrames && QueryText(_connection, "PRAGMA user_version", version, problem)) {
    const std::string rewrite = "PRAGMA user_version=" + std::to_string(std::strtol(version.c_str(), nullptr, 10));
    if (sqlite3_exec(_connection, rewrite.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      ReportError("Starting the log over failed");
    }
  }
}

void SaveFile::CheckpointIfLong() {
  // The limit itself is still allowed: at 256 frames nothing happens, at 257 the log is copied.
  if (_logFrames > _logFrameLimit) Checkpoint();
}

void SaveFile::NoteSave() {
  // A file that Open found in use and kept quiet about gets its error line here, at the first
  // save.
  if (_storage == Storage::OnDisk || _toldInMemory) return;
  _toldInMemory = true;
  _log->Error("Saved data is kept in memory only: it is not written to save file " + _path.string());
}

void SaveFile::ReportError(std::string_view what) const {
  std::string line(what);
  line += " in save file " + _path.string() + ": ";
  // This is the connection's latest message, so call this directly after the failure, before other
  // SQLite calls.
  line += _connection != nullptr ? sqlite3_errmsg(_connection) : "the file is not open";
  _log->Error(line);
}

}  // namespace Engine
