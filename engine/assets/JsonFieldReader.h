#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace Engine {

class Log;
class SceneObject;

/// Reads one value of a designer file (an asset or a scene file) for a field; knows the file, what the fields
/// belong to and the field's path ("levels[2].speed") for its error lines.
class JsonFieldReader final : public FieldReader {
public:
  /// What all readers of one record's fields share.
  struct Place {
    const std::string& file;
    /// What the fields belong to, for error lines: `asset "Settings"`, `object "Player", component DemoPlayer`.
    std::function<std::string()> subject;
    Log& log;
    /// The asset of that name, or null.
    std::function<Asset*(const std::string& name)> findAsset;
    /// The object a path names from the object whose fields these are, or null when it leads nowhere. Unset
    /// where fields cannot refer to objects (asset files).
    std::function<SceneObject*(std::string_view path)> findObject = {};
    /// Members of the outermost record that are not fields ("type", "name"); null: none.
    bool (*isOwnKey)(std::string_view key) = nullptr;
  };

  JsonFieldReader(const nlohmann::json& value, std::string path, const Place& place);

  Kind ValueKind() const override;
  bool AsBool() const override { return _value->get<bool>(); }
  std::int64_t AsInteger() const override;
  double AsNumber() const override { return _value->get<double>(); }
  std::string AsText() const override { return _value->get<std::string>(); }
  std::size_t Size() const override { return _value->size(); }
  void ReadElement(std::size_t index, void (*read)(void*, FieldReader&), void* destination) override;
  void ReadRecord(const std::function<void(FieldVisitor&)>& listFields) override;
  Asset* FindAsset() override;
  Trackable* FindReferenced(bool (*accepts)(Trackable&), const std::type_info& wanted) override;
  void Expected(std::string_view what) override;

private:
  const nlohmann::json* _value;
  std::string _path;
  const Place* _place;
};

}  // namespace Engine
