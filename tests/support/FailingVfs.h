#pragma once

#include <sqlite3.h>

namespace Testing {

/// A SQLite VFS named "failing" that wraps the default one and makes the Nth write, sync or truncate after
/// `FailAt(n)` fail with the given code, like a full disk or a failing device, and can fail every read.
/// Registered while it exists.
class FailingVfs {
public:
  static constexpr const char* Name = "failing";

  FailingVfs();
  ~FailingVfs();
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;

  /// Counts from zero again; the `call`th write, sync or truncate from now on fails with `code`.
  void FailAt(int call, int code);
  /// Counts from zero again without failing anything.
  void Reset() { FailAt(0, SQLITE_OK); }
  /// Writes, syncs and truncates since the last `FailAt` or `Reset`.
  int Calls() const { return _calls; }

  /// Counts one write, sync or truncate; the injected code when it is the one to fail, else SQLITE_OK.
  int Count();
  /// Every read from now on fails with `code` (SQLITE_OK: none does), like a file the device cannot read.
  void FailReads(int code) { _readCode = code; }
  int ReadCode() const { return _readCode; }

private:
  sqlite3_vfs _vfs{};
  int _calls = 0;
  int _failAt = 0;
  int _code = SQLITE_OK;
  int _readCode = SQLITE_OK;
};

}  // namespace Testing
