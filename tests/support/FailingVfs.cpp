/*
 * Injects I/O errors into SQLite by copying the default VFS and replacing its open call. Each
 * opened file gets a method table that forwards to the wrapped file, but writes, truncates and
 * syncs first ask the live `FailingVfs` for an injected code, and reads check its read code. The
 * callbacks reach that object through a file-wide pointer, so connections using this VFS must be
 * closed before it is destroyed.
 */
#include "tests/support/FailingVfs.h"

#include <stdexcept>

namespace Testing {

namespace {

// Set by the constructor and cleared by the destructor; the callbacks dereference it without a
// null check.
FailingVfs* current = nullptr;
sqlite3_vfs* real = nullptr;

/// Our file, followed in memory by the wrapped file of the default VFS.
struct FailingFile {
  // Must stay the first member: SQLite hands the callbacks a `sqlite3_file*`, which they cast back
  // to `FailingFile*`.
  sqlite3_file base;
  sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<FailingFile*>(file)->inner; }

int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  // Reads are not counted, so they never shift which write, sync or truncate fails.
  if (current->ReadCode() != SQLITE_OK) return current->ReadCode();
  return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // Counting comes before forwarding, so a write chosen to fail leaves the wrapped file untouched.
  const int injected = current->Count();
  return injected != SQLITE_OK ? injected : Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  const int injected = current->Count();
  return injected != SQLITE_OK ? injected : Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  const int injected = current->Count();
  return injected != SQLITE_OK ? injected : Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Inner(file)->pMethods->xFileSize(Inner(file), size); }
int Lock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xLock(Inner(file), level); }
int Unlock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xUnlock(Inner(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Inner(file)->pMethods->xFileControl(Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Inner(file)->pMethods->xSectorSize(Inner(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Inner(file)->pMethods->xShmBarrier(Inner(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
  return Inner(file)->pMethods->xUnfetch(Inner(file), offset, pointer);
}

// Version 3 tells SQLite that the table also holds the shared-memory and the fetch methods. The
// order of entries is fixed by the struct.
const sqlite3_io_methods methods = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<FailingFile*>(file);
  // Stepping over our file as a whole keeps the wrapped one as aligned as ours.
  wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  // The wrapped open gets `real`, not our copy, because it belongs to the default VFS.
  const int result = real->xOpen(real, name, wrapper->inner, flags, outFlags);
  // SQLite may call xClose even after a failed open if the methods are set; null prevents that.
  wrapper->base.pMethods = result == SQLITE_OK ? &methods : nullptr;
  return result;
}

}  // namespace

FailingVfs::FailingVfs() {
  if (current != nullptr) throw std::logic_error("only one failing VFS at a time");
  real = sqlite3_vfs_find(nullptr);
  _vfs = *real;
  // SQLite allocates this many bytes per file. If our struct takes 16 and the default VFS asks for
  // 120, it allocates 136, and the wrapped file starts at byte 16.
  _vfs.szOsFile = static_cast<int>(sizeof(FailingFile)) + real->szOsFile;
  _vfs.zName = Name;
  _vfs.pNext = nullptr;
  _vfs.xOpen = Open;
  current = this;
  // The 0 keeps the default VFS as it is, so only connections that ask for this one by name get
  // failures.
  sqlite3_vfs_register(&_vfs, 0);
}

FailingVfs::~FailingVfs() {
  sqlite3_vfs_unregister(&_vfs);
  current = nullptr;
}

void FailingVfs::FailAt(int call, int code) {
  _calls = 0;
  _failAt = call;
  _code = code;
}

// The count rises before the comparison, so the first call is 1 and a `_failAt` of 0 never
// matches. After `FailAt(3, SQLITE_FULL)` calls 1 and 2 pass, call 3 fails and call 4 passes
// again.
int FailingVfs::Count() { return ++_calls == _failAt ? _code : SQLITE_OK; }

}  // namespace Testing
