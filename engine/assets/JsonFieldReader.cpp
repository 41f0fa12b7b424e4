#include "engine/assets/JsonFieldReader.h"

#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

/// Reads the members of one record into the fields its owner lists, by name.
class RecordReader final : public FieldVisitor {
public:
  RecordReader(const nlohmann::json& record, const std::string& path, const JsonFieldReader::Place& place)
      : _record(&record), _path(&path), _place(&place) {}

  const std::unordered_set<std::string>& Taken() const { return _taken; }

protected:
  void Visit(std::string_view name, FieldRef field) override {
    const std::string key(name);
    auto member = _record->find(key);
    if (member == _record->end()) return;
    _taken.insert(key);
    JsonFieldReader reader(*member, _path->empty() ? key : *_path + "." + key, *_place);
    if (field.type->read == nullptr) return reader.Expected("nothing: designer data cannot set this field");
    field.type->read(field.address, reader);
  }

private:
  const nlohmann::json* _record;
  const std::string* _path;
  const JsonFieldReader::Place* _place;
  std::unordered_set<std::string> _taken;
};

/// The value as compact JSON, cut to `limit` characters with "..." when longer. Written with a stack of its
/// own, not by recursion, and only as far as the limit, so a huge or deeply nested value costs little.
std::string Excerpt(const nlohmann::json& value, std::size_t limit) {
  struct Open {
    const nlohmann::json* container;
    nlohmann::json::const_iterator next;
  };
  const auto scalar = [](const nlohmann::json& item) {
    return item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  std::string text;
  std::vector<Open> open;
  const nlohmann::json* item = &value;
  while (text.size() <= limit) {
    if (item != nullptr && item->is_structured()) {
      text += item->is_object() ? '{' : '[';
      open.push_back({item, item->cbegin()});
    } else if (item != nullptr) {
      text += scalar(*item);
    }
    item = nullptr;
    if (open.empty()) break;
    Open& top = open.back();
    if (top.next == top.container->cend()) {
      text += top.container->is_object() ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (top.next != top.container->cbegin()) text += ',';
    if (top.container->is_object()) text += scalar(nlohmann::json(top.next.key())) + ':';
    item = &*top.next;
    ++top.next;
  }
  if (text.size() > limit) text = text.substr(0, limit - 3) + "...";
  return text;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::json& value, std::string path, const Place& place)
    : _value(&value), _path(std::move(path)), _place(&place) {}

FieldReader::Kind JsonFieldReader::ValueKind() const {
  switch (_value->type()) {
    case nlohmann::json::value_t::boolean:
      return Kind::Bool;
    case nlohmann::json::value_t::number_integer:
      return Kind::Integer;
    case nlohmann::json::value_t::number_unsigned:
      // Beyond the signed range no field can take it; as a number it is still one.
      return _value->get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max() ? Kind::Integer : Kind::Number;
    case nlohmann::json::value_t::number_float:
      return Kind::Number;
    case nlohmann::json::value_t::string:
      return Kind::Text;
    case nlohmann::json::value_t::array:
      return Kind::List;
    case nlohmann::json::value_t::object:
      return Kind::Record;
    default:
      return Kind::Null;
  }
}

std::int64_t JsonFieldReader::AsInteger() const { return _value->get<std::int64_t>(); }

void JsonFieldReader::ReadElement(std::size_t index, void (*read)(void*, FieldReader&), void* destination) {
  JsonFieldReader element((*_value)[index], _path + "[" + std::to_string(index) + "]", *_place);
  read(destination, element);
}

void JsonFieldReader::ReadRecord(const std::function<void(FieldVisitor&)>& listFields) {
  RecordReader reader(*_value, _path, *_place);
  listFields(reader);
  for (const auto& [key, member] : _value->items()) {
    if (reader.Taken().count(key) != 0 || (_path.empty() && (key == "type" || key == "name"))) continue;
    _place->log.Error(_place->file + ": asset \"" + _place->asset + "\": unknown field " +
                      (_path.empty() ? key : _path + "." + key) + "; ignored");
  }
}

Asset* JsonFieldReader::FindAsset() {
  const std::string name = AsText();
  Asset* found = _place->findAsset(name);
  if (found == nullptr) Expected("the name of an asset; there is no asset named \"" + name + "\"");
  return found;
}

void JsonFieldReader::Expected(std::string_view what) {
  std::string line = _place->file + ": asset \"" + _place->asset + "\", field " + _path + ": expected ";
  line += what;
  line += ", found " + Excerpt(*_value, 60);
  _place->log.Error(line);
}

}  // namespace Engine
