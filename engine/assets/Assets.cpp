#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonShape.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

/// "line L, column C" of the character at byte offset `position` (counted from 1) of `text`.
std::string LineAndColumn(std::string_view text, std::size_t position) {
  const std::size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

/// The parser's description of the problem, without its error number and own position.
std::string ParseProblem(std::string message) {
  const std::size_t number = message.find("] ");
  if (number != std::string::npos) message.erase(0, number + 2);
  const std::size_t column = message.find("column ");
  const std::size_t colon = column != std::string::npos ? message.find(": ", column) : std::string::npos;
  return colon != std::string::npos ? message.substr(colon + 2) : message;
}

/// Designer files are small; these limits keep a wrong or hostile file from taking the memory or the stack.
constexpr std::uintmax_t SizeLimitBytes = std::uintmax_t{8} * 1024 * 1024;
constexpr std::size_t DepthLimit = 64;

bool WithinSizeLimit(Log& log, const std::string& file, std::uintmax_t bytes) {
  if (bytes <= SizeLimitBytes) return true;
  log.Error(file + ": " + std::to_string(bytes) + " bytes, more than the " + std::to_string(SizeLimitBytes) +
            " an asset file may have; the file is not read");
  return false;
}

/// Reports what the parser would not: nesting too deep to read (the file is then skipped) and repeated keys.
bool CheckShape(Log& log, const Assets::SourceFile& file) {
  const JsonShape shape = JsonShape::Scan(file.text, DepthLimit);
  const auto at = [](JsonShape::Place place) {
    return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
  };
  if (shape.tooDeep) {
    log.Error(file.name + ": nested deeper than " + std::to_string(DepthLimit) + " levels at " + at(*shape.tooDeep) +
              "; the file is not read");
    return false;
  }
  for (const JsonShape::RepeatedKey& repeated : shape.repeatedKeys) {
    log.Error(file.name + ", " + at(repeated.place) + ": key \"" + repeated.key +
              "\" appears twice in one object; the later value is used");
  }
  return true;
}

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

void Assets::ReportWrongType(const Entry& entry, std::string_view name) const {
  _log->Error("Asset \"" + std::string(name) + "\" in " + entry.file + " is a " + entry.typeName +
              ", not of the type asked for");
}

void Assets::LoadFolder() {
  _folderLoaded = true;
  std::error_code error;
  if (!std::filesystem::is_directory(_folder, error)) {
    _log->Error("Asset folder " + _folder.string() + " not found");
    return;
  }
  std::vector<std::filesystem::path> paths;
  for (std::filesystem::recursive_directory_iterator item(_folder, error), end; !error && item != end;
       item.increment(error)) {
    if (item->is_regular_file(error) && item->path().extension() == ".json") paths.push_back(item->path());
  }
  if (error) _log->Error("Asset folder " + _folder.string() + " cannot be read completely: " + error.message());
  std::sort(paths.begin(), paths.end());
  std::vector<SourceFile> files;
  for (const auto& path : paths) {
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && !WithinSizeLimit(*_log, path.string(), bytes)) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (error || !in) {
      _log->Error("Asset file " + path.string() + " cannot be read");
      continue;
    }
    files.push_back({path.string(), text.str()});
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
  std::vector<nlohmann::json> documents(files.size());
  std::vector<Pending> pending;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::string& file = files[f].name;
    if (!WithinSizeLimit(*_log, file, files[f].text.size()) || !CheckShape(*_log, files[f])) continue;
    try {
      documents[f] = nlohmann::json::parse(files[f].text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
      _log->Error(file + ": malformed JSON at " + LineAndColumn(files[f].text, error.byte) + ": " +
                  ParseProblem(error.what()));
      continue;
    } catch (const nlohmann::json::exception& error) {
      // A number too large for any field; the message names it.
      _log->Error(file + ": malformed JSON: " + ParseProblem(error.what()));
      continue;
    }
    const nlohmann::json& document = documents[f];
    const bool isList = document.is_array();
    const std::size_t count = isList ? document.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
      const nlohmann::json& item = isList ? document[i] : document;
      const std::string place = isList ? "entry " + std::to_string(i) : "the top level";
      const std::string name = item.is_object() ? TextMember(item, "name") : std::string();
      const std::string typeName = item.is_object() ? TextMember(item, "type") : std::string();
      if (name.empty() || typeName.empty()) {
        _log->Error(file + ", " + place + R"(: expected an asset: an object with a "type" and a "name" text)");
        continue;
      }
      if (!_types->Assets().Contains(typeName)) {
        _log->Error(file + ": asset \"" + name + "\": unknown asset type \"" + typeName + "\"");
        continue;
      }
      auto existing = _assets.find(name);
      if (existing != _assets.end()) {
        _log->Error(file + ": asset \"" + name + "\" is already defined in " + existing->second.file +
                    "; this one is ignored");
        continue;
      }
      std::unique_ptr<Asset> asset = _types->Assets().Make(typeName);
      asset->SetName(name);
      pending.push_back({asset.get(), &item, &file});
      _assets.emplace(name, Entry{std::move(asset), typeName, file});
    }
  }
  auto findAsset = [this](const std::string& name) -> Asset* {
    auto found = _assets.find(name);
    return found != _assets.end() ? found->second.asset.get() : nullptr;
  };
  for (const Pending& item : pending) {
    const JsonFieldReader::Place place{*item.file, item.asset->Name(), *_log, findAsset};
    JsonFieldReader reader(*item.fields, "", place);
    reader.ReadRecord([&item](FieldVisitor& visitor) { item.asset->Fields(visitor); });
  }
  if (_world == nullptr) return;
  for (const Pending& item : pending) item.asset->OnLoaded(*_world);
}

}  // namespace Engine
