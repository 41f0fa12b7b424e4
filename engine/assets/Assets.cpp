/*
 * Loads designer assets from JSON and finds them by name. The first lookup reads the whole folder,
 * unless LoadFiles has already been given texts directly. Loading makes all new assets, then reads
 * and checks their fields, then notifies them, so the order of definitions does not limit
 * references. Find logs a missing name, while Lookup just returns null.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr JsonFile::Limits AssetFileLimits{std::uintmax_t{8} * 1024 * 1024, 64, "an asset file"};

/// The text value of `member`, or empty when it is missing or not a text.
std::string TextMember(const nlohmann::json& object, const char* member) {
  auto found = object.find(member);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Assets::Assets(Log& log, std::filesystem::path folder, const Registry& types, World* world)
    : _log(&log), _types(&types), _folder(std::move(folder)), _world(world) {}

Assets::~Assets() = default;

Assets::Entry* Assets::Find(std::string_view name) {
  if (!_folderLoaded) LoadFolder();
  auto found = _assets.find(std::string(name));
  if (found != _assets.end()) return &found->second;
  _log->Error("Asset \"" + std::string(name) + "\" not found in " + _folder.string());
  return nullptr;
}

Asset* Assets::Lookup(std::string_view name) {
  if (!_folderLoaded) LoadFolder();
  auto found = _assets.find(std::string(name));
  return found != _assets.end() ? found->second.asset.get() : nullptr;
}

void Assets::ReportWrongType(const Entry& entry, std::string_view name) const {
  _log->Error("Asset \"" + std::string(name) + "\" in " + entry.file + " is a " + entry.typeName +
              ", not of the type asked for");
}

void Assets::LoadFolder() {
  // Set before any work, so a missing folder is reported once and not searched for again on each
  // lookup, and a lookup made while assets load does not start a second load.
  _folderLoaded = true;
  std::error_code error;
  if (!std::filesystem::is_directory(_folder, error)) {
    _log->Error("Asset folder " + _folder.string() + " not found");
    return;
  }
  std::vector<std::filesystem::path> paths;
  // A failed step ends the walk through the error code instead of an exception; the files found
  // until then are still loaded.
  for (std::filesystem::recursive_directory_iterator item(_folder, error), end; !error && item != end;
       item.increment(error)) {
    if (item->is_regular_file(error) && item->path().extension() == ".json") paths.push_back(item->path());
  }
  if (error) _log->Error("Asset folder " + _folder.string() + " cannot be read completely: " + error.message());
  // Directory order is unspecified. Since the first definition of a name wins, sorting makes the
  // outcome repeatable: if a.json and b.json both define "coin", the one in a.json is kept.
  std::sort(paths.begin(), paths.end());
  std::vector<SourceFile> files;
  for (const auto& path : paths) {
    if (std::optional<std::string> text = JsonFile::Read(*_log, path, AssetFileLimits)) {
      files.push_back({path.string(), std::move(*text)});
    }
  }
  LoadFiles(files);
}

void Assets::LoadFiles(const std::vector<SourceFile>& files) {
  _folderLoaded = true;
  // First every asset is made, so a field can name an asset defined later or in another file.
  struct Pending {
    Asset* asset;
    const nlohmann::json* fields;
    const std::string* file;
  };
  // Sized once and never grown, because the pending records point into these documents until the
  // function ends. They also point to the file names in the caller's list.
  std::vector<nlohmann::json> documents(files.size());
  std::vector<Pending> pending;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::string& file = files[f].name;
    std::optional<nlohmann::json> parsed = JsonFile::Parse(*_log, file, files[f].text, AssetFileLimits);
    if (!parsed) continue;
    documents[f] = std::move(*parsed);
    const nlohmann::json& document = documents[f];
    const bool isList = document.is_array();
    const std::size_t count = isList ? document.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
      const nlohmann::json& item = isList ? document[i] : document;
      const std::string place = isList ? "entry " + std::to_string(i) : "the top level";
      const std::string name = item.is_object() ? TextMember(item, "name") : std::string();
      const std::string typeName = item.is_object() ? TextMember(item, "type") : std::string();
      // A missing member and one that is not a text both arrive here as empty. Only this entry is
      // skipped; the rest of the file still loads.
      if (name.empty() || typeName.empty()) {
        _log->Error(file + ", " + place + R"(: expected an asset: an object with a "type" and a "name" text)");
        continue;
      }
      if (!_types->Assets().Contains(typeName)) {
        _log->Error(file + ": asset \"" + name + "\": unknown asset type \"" + typeName + "\"");
        continue;
      }
      auto existing = _assets.find(name);
      // This also catches names kept from an earlier call, as the map is not cleared between
      // calls.
      if (existing != _assets.end()) {
        _log->Error(file + ": asset \"" + name + "\" is already defined in " + existing->second.file +
                    "; this one is ignored");
        continue;
      }
      std::unique_ptr<Asset> asset = _types->Assets().Make(typeName);
      asset->SetName(name);
      // The raw pointer must be taken before the next line moves the ownership into the map. The
      // asset itself stays at its address, so the pointer remains valid.
      pending.push_back({asset.get(), &item, &file});
      _assets.emplace(name, Entry{std::move(asset), typeName, file});
    }
  }
  // Searches the map directly and without an error line. It also finds assets whose own fields are
  // not read yet, so two assets can refer to each other.
  auto findAsset = [this](const std::string& name) -> Asset* {
    auto found = _assets.find(name);
    return found != _assets.end() ? found->second.asset.get() : nullptr;
  };
  for (const Pending& item : pending) {
    const std::string& name = item.asset->Name();
    // The last function picks out the two keys already used above to make the asset.
    const JsonFieldReader::Place place{*item.file, [&name] { return "asset \"" + name + "\""; },
                                       *_log,      findAsset,
                                       {},         [](std::string_view key) { return key == "type" || key == "name"; }};
    JsonFieldReader reader(*item.fields, "", place);
    reader.ReadRecord([&item](FieldVisitor& visitor) { item.asset->Fields(visitor); });
    item.asset->CheckFields([&](const std::string& field, std::string_view expected, const std::string& found) {
      _log->Error(*item.file + ": asset \"" + name + "\", field " + field + ": expected " + std::string(expected) +
                  ", found " + found);
    });
  }
  // Without a world the assets are still filled and checked, but get no OnLoaded call.
  if (_world == nullptr) return;
  for (const Pending& item : pending) item.asset->OnLoaded(*_world);
}

}  // namespace Engine
