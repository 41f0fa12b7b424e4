#include "app/browser/BrowserSave.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace App {

void BrowserSave::SyncIfChanged(sqlite3* connection) {
  if (connection == nullptr) return;
  const long long changes = sqlite3_total_changes64(connection);
  if (changes == _changesSynced) return;
  _changesSynced = changes;
  Sync();
}

void BrowserSave::Sync() {
  // One copy at a time: a copy asked for while one runs follows it, so the last save is never left out.
  EM_ASM({
    const save = Module.ravlinSave || (Module.ravlinSave = {running : false, again : false});
    if (save.running) {
      save.again = true;
      return;
    }
    const copy = () = > {
      save.running = true;
      FS.syncfs(
          false, (error) = > {
            if (error) console.error("Saving to the browser's storage failed: " + error);
            save.running = false;
            if (save.again) {
              save.again = false;
              copy();
            }
          });
    };
    copy();
  });
}

}  // namespace App
