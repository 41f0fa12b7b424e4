#include "app/browser/BrowserSave.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace App {

namespace {

// The page's own script does the copying (page.js).
EM_JS(void, CopyToBrowserStorage, (), { Module.ravlinSync(); });

}  // namespace

void BrowserSave::SyncIfChanged(sqlite3* connection) {
  if (connection == nullptr) return;
  const long long changes = sqlite3_total_changes64(connection);
  if (changes == _changesSynced) return;
  _changesSynced = changes;
  Sync();
}

void BrowserSave::Sync() { CopyToBrowserStorage(); }

}  // namespace App
