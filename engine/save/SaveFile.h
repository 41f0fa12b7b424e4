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
/// checkpoint; `Flush()` checkpoints and syncs, so everything survives a power loss too.
/// A file that cannot be opened or fails its integrity check is moved aside (never deleted) and the file
/// starts empty.
class SaveFile {
public:
  /// `vfs`: the name of a registered SQLite VFS to open the file through; empty for the default one.
  SaveFile(Log& log, std::filesystem::path path, std::string vfs = {});
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// The open connection, opening the file first; null when even a fresh file cannot be made.
  sqlite3* Connection();
  /// Checkpoints the log into the file and syncs it. False (with an error line) when that fails.
  bool Flush();
  /// Writes an error line about the connection's last failure: "{what} in save file {path}: {message}".
  void ReportError(std::string_view what) const;

private:
  bool TryOpen(std::string& problem);
  void MoveAside(const std::string& problem);

  Log* _log;
  std::filesystem::path _path;
  std::string _vfs;
  sqlite3* _connection = nullptr;
  bool _openFailed = false;
};

}  // namespace Engine
