#include "engine/save/SaveFile.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/log/Log.h"

namespace Engine {

namespace {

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
      result = SQLITE_OK;
    }
  }
  if (result != SQLITE_OK) problem = sqlite3_errmsg(connection);
  sqlite3_finalize(statement);
  return result == SQLITE_OK;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

}  // namespace

SaveFile::SaveFile(Log& log, std::filesystem::path path, std::string vfs)
    : _log(&log), _path(std::move(path)), _vfs(std::move(vfs)) {}

SaveFile::~SaveFile() { sqlite3_close_v2(_connection); }

sqlite3* SaveFile::Connection() {
  if (_connection != nullptr || _openFailed) return _connection;
  std::error_code ignored;
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ignored);
  std::string problem;
  if (TryOpen(problem)) return _connection;
  MoveAside(problem);
  if (!_openFailed && !TryOpen(problem)) {
    _openFailed = true;
    _log->Error("Save file " + _path.string() + " cannot be created (" + problem + "); nothing will be saved");
  }
  return _connection;
}

bool SaveFile::TryOpen(std::string& problem) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int result = sqlite3_open_v2(_path.c_str(), &_connection, flags, _vfs.empty() ? nullptr : _vfs.c_str());
  std::string answer;
  bool ok = result == SQLITE_OK;
  if (!ok) problem = _connection != nullptr ? sqlite3_errmsg(_connection) : sqlite3_errstr(result);
  // No automatic checkpoints: a save only appends to the log, and `Flush` does the checkpointing.
  ok = ok && QueryText(_connection, "PRAGMA journal_mode=WAL", answer, problem);
  if (ok && answer != "wal") {
    problem = "the journal cannot be switched to write-ahead logging";
    ok = false;
  }
  ok = ok && QueryText(_connection, "PRAGMA synchronous=NORMAL", answer, problem) &&
       QueryText(_connection, "PRAGMA wal_autocheckpoint=0", answer, problem) &&
       QueryText(_connection, "PRAGMA integrity_check", answer, problem);
  if (ok && answer != "ok") {
    problem = "integrity check failed: " + answer;
    ok = false;
  }
  if (!ok) {
    sqlite3_close_v2(_connection);
    _connection = nullptr;
  }
  return ok;
}

void SaveFile::MoveAside(const std::string& problem) {
  std::filesystem::path aside;
  for (int number = 1;; ++number) {
    aside = WithSuffix(_path, ".damaged-" + std::to_string(number));
    if (!std::filesystem::exists(aside)) break;
  }
  std::error_code error;
  std::filesystem::rename(_path, aside, error);
  if (error) {
    _openFailed = true;
    _log->Error("Save file " + _path.string() + " cannot be opened (" + problem + ") nor moved aside to " +
                aside.string() + " (" + error.message() + "); nothing will be saved");
    return;
  }
  // The log belongs with the file it was written for; the shared-memory index is rebuilt from them.
  std::error_code ignored;
  if (std::filesystem::exists(WithSuffix(_path, "-wal"))) {
    std::filesystem::rename(WithSuffix(_path, "-wal"), WithSuffix(aside, "-wal"), ignored);
  }
  std::filesystem::remove(WithSuffix(_path, "-shm"), ignored);
  _log->Error("Save file " + _path.string() + " cannot be opened (" + problem + "); moved it aside to " +
              aside.string() + " and started with empty saved data");
}

bool SaveFile::Flush() {
  if (_connection == nullptr) return true;
  if (sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) {
    return true;
  }
  ReportError("Flushing saved data failed");
  return false;
}

void SaveFile::ReportError(std::string_view what) const {
  std::string line(what);
  line += " in save file " + _path.string() + ": ";
  line += _connection != nullptr ? sqlite3_errmsg(_connection) : "the file is not open";
  _log->Error(line);
}

}  // namespace Engine
