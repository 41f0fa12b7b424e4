#pragma once

#include <filesystem>

struct sqlite3;

namespace App {

/// The save folder of the page: emscripten's file system kept in the browser's IndexedDB. The page mounts and
/// reads it before the game starts; this copies it back to IndexedDB whenever a save was committed since the
/// last copy, and when the page is hidden, so progress survives a reload and a closed tab.
class BrowserSave {
public:
  static constexpr const char* Folder = "/save";

  /// Copies the folder back if the save file's connection committed a change since the last copy.
  void SyncIfChanged(sqlite3* connection);
  /// Copies the folder back now (the page is going away or out of sight).
  static void Sync();

private:
  long long _changesSynced = 0;
};

}  // namespace App
