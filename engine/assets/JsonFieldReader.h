#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/core/FieldReader.h"

namespace Engine {

class Log;

/// Reads one value of an asset file for a field; knows the file, the asset and the field's path
/// ("levels[2].speed") for its error lines.
class JsonFieldReader final : public FieldReader {
public:
  /// What all readers of one asset share.
  struct Place {
    const std::string& file;
    const std::string& asset;
    Log& log;
    /// The asset of that name, or null.
    std::function<Asset*(const std::string& name)> findAsset;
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
  void Expected(std::string_view what) override;

private:
  const nlohmann::json* _value;
  std::string _path;
  const Place* _place;
};

}  // namespace Engine
