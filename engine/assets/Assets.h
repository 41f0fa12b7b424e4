#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class Log;
class Registry;
class World;

/// The designer assets of the game, read from the JSON files of one folder (comments allowed) on the first
/// `Load`. A file holds one asset (an object) or several (a list of objects); each has a "type" (a registered
/// asset type), a "name" (unique across the folder) and its fields by name. Assets live as long as this
/// service and are shared by pointer. Every problem in a file is an error line naming the file, the place
/// and what was expected; the rest of the file still loads.
class Assets {
public:
  /// One asset file's name (for error lines) and text.
  struct SourceFile {
    std::string name;
    std::string text;
  };

  /// `types`: the asset types files may name (it must outlive this service). `world`: the world this service
  /// belongs to, handed to every asset it reads (`Asset::OnLoaded`); null for an asset service of no world.
  Assets(Log& log, std::filesystem::path folder, const Registry& types, World* world = nullptr);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  /// The asset of that name and type, or null with an error line when there is none.
  template <class T>
  T* Load(std::string_view name);

  /// The asset of that name of whatever type, or null (no error line: the caller says what it expected).
  Asset* Lookup(std::string_view name);

  /// Reads these files as if they were the folder (instead of it). Assets already loaded stay.
  void LoadFiles(const std::vector<SourceFile>& files);

private:
  struct Entry {
    std::unique_ptr<Asset> asset;
    std::string typeName;
    std::string file;
  };

  /// The asset of that name, reading the folder first if that has not been done; null with an error line.
  Entry* Find(std::string_view name);
  void LoadFolder();
  void ReportWrongType(const Entry& entry, std::string_view name) const;

  Log* _log;
  const Registry* _types;
  std::filesystem::path _folder;
  World* _world;
  bool _folderLoaded = false;
  std::unordered_map<std::string, Entry> _assets;
};

template <class T>
T* Assets::Load(std::string_view name) {
  Entry* entry = Find(name);
  if (entry == nullptr) return nullptr;
  T* asset = dynamic_cast<T*>(entry->asset.get());
  if (asset == nullptr) ReportWrongType(*entry, name);
  return asset;
}

}  // namespace Engine
