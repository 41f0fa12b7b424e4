/*
 * Finds, reads and parses scene and prefab files and has a SceneFileReader build their objects. A
 * scene is built straight into the caller's scene, while a prefab gets a template scene of its own
 * and is cached by name. The two classes call each other: a "prefab" key met by the reader comes
 * back into LoadPrefab, which may start a further reader. The stack of names being built ends such
 * recursion when it loops or goes too deep.
 */
#include "engine/scene/SceneFiles.h"

#include <optional>

#include "engine/assets/JsonFile.h"
#include "engine/scene/SceneFileReader.h"
#include "engine/world/World.h"

namespace Engine {

namespace {

/// Scenes hold more than an asset file (a level of thousands of objects); nesting allows about 60 levels of
/// objects in one file, and prefabs nest further.
constexpr JsonFile::Limits SceneFileLimits{std::uintmax_t{16} * 1024 * 1024, 128, "a scene file"};
constexpr JsonFile::Limits PrefabFileLimits{std::uintmax_t{16} * 1024 * 1024, 128, "a prefab file"};
/// Prefabs inside prefabs deeper than this are a mistake, not a design; it keeps the object tree shallow
/// enough for every walk over it.
constexpr std::size_t PrefabNestingLimit = 32;

// With A and B being built and A asked for again, this gives "A > B > A".
std::string Chain(const std::vector<std::string>& names, const std::string& last) {
  std::string chain;
  for (const std::string& name : names) chain += name + " > ";
  return chain + last;
}

}  // namespace

SceneFiles::SceneFiles(World& world, std::filesystem::path scenesFolder, std::filesystem::path prefabsFolder)
    : _world(&world), _scenesFolder(std::move(scenesFolder)), _prefabsFolder(std::move(prefabsFolder)) {}

SceneFiles::~SceneFiles() = default;

std::filesystem::path SceneFiles::FileOf(const std::filesystem::path& folder, std::string_view name, const char* kind,
                                         const std::string& askedBy) {
  // A name from a file is a plain file name: it never leads out of the folder.
  if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string_view::npos) {
    _world->Log().Error(askedBy + "expected a " + kind + R"( name without "/" or a leading ".", found ")" +
                        std::string(name) + "\"");
    return {};
  }
  // The extension is appended, not replaced, so the name "Level.v2" leads to "Level.v2.json".
  return folder / (std::string(name) + ".json");
}

bool SceneFiles::BuildScene(std::string_view name, Scene& scene) {
  const std::filesystem::path path = FileOf(_scenesFolder, name, "scene", "");
  if (path.empty()) return false;
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be examined counts as not
  // found.
  if (!std::filesystem::is_regular_file(path, error)) {
    _world->Log().Error("Scene file " + path.string() + " not found");
    return false;
  }
  const std::optional<std::string> text = JsonFile::Read(_world->Log(), path, SceneFileLimits);
  return text && BuildSceneText(path.string(), *text, scene);
}

bool SceneFiles::BuildSceneText(const std::string& file, std::string_view text, Scene& scene) {
  const std::optional<nlohmann::json> document = JsonFile::Parse(_world->Log(), file, text, SceneFileLimits);
  if (!document) return false;
  const auto objects = document->is_object() ? document->find("objects") : document->end();
  if (!document->is_object() || objects == document->end() || !objects->is_array()) {
    _world->Log().Error(file + ": expected a scene: a record with an \"objects\" list");
    return false;
  }
  // The reader keeps pointers into the document, so all its calls happen while the document is in
  // scope. Entries left out on the way do not change the result: it is true once the "objects"
  // list was found.
  SceneFileReader reader(*_world, *this, file);
  reader.ReadSceneSettings(*document, scene);
  reader.BuildRoots(*objects, scene);
  reader.ReadFields();
  return true;
}

const Prefab* SceneFiles::LoadPrefab(std::string_view name, std::string_view askedBy) {
  const std::string key(name);
  const std::string asker = askedBy.empty() ? std::string() : std::string(askedBy) + ": ";
  // A prefab being built has no cache entry yet, so the lookup below would miss it and start
  // reading the same file again.
  for (const std::string& building : _building) {
    if (building != key) continue;
    _world->Log().Error(asker + "prefab \"" + key + "\" includes itself (" + Chain(_building, key) + "); left out");
    return nullptr;
  }
  auto found = _prefabs.find(key);
  // The entry may hold null for a prefab that failed earlier; returning it avoids reading the file
  // and logging the problem again.
  if (found != _prefabs.end()) return found->second.get();
  // With 32 prefabs being built, the next one inside them is refused. The refusal is not cached,
  // so the same prefab can still load when asked for from a shallower place.
  if (_building.size() == PrefabNestingLimit) {
    _world->Log().Error(asker + "prefab \"" + key + "\" is nested more than " + std::to_string(PrefabNestingLimit) +
                        " prefabs deep (" + Chain(_building, key) + "); left out");
    return nullptr;
  }
  _building.push_back(key);
  std::unique_ptr<Prefab> prefab = ReadPrefab(key, asker);
  _building.pop_back();
  // Nested loads may have added entries meanwhile, so the result is inserted afresh. The map holds
  // pointers, so prefabs handed out earlier keep their address when it grows.
  return _prefabs.emplace(key, std::move(prefab)).first->second.get();
}

std::unique_ptr<Prefab> SceneFiles::ReadPrefab(const std::string& name, const std::string& askedBy) {
  const std::filesystem::path path = FileOf(_prefabsFolder, name, "prefab", askedBy);
  if (path.empty()) return nullptr;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    _world->Log().Error(askedBy + "prefab file " + path.string() + " not found; left out");
    return nullptr;
  }
  const std::optional<std::string> text = JsonFile::Read(_world->Log(), path, PrefabFileLimits);
  if (!text) return nullptr;
  const std::string file = path.string();
  const std::optional<nlohmann::json> document = JsonFile::Parse(_world->Log(), file, *text, PrefabFileLimits);
  if (!document) return nullptr;
  auto prefab = std::make_unique<Prefab>(*_world, name);
  SceneFileReader reader(*_world, *this, file);
  if (reader.BuildRoot(*document, prefab->TemplateScene()) == nullptr) return nullptr;
  // Fields are read before the prefab is handed out, because copies are made from this template
  // right afterwards.
  reader.ReadFields();
  return prefab;
}

}  // namespace Engine
