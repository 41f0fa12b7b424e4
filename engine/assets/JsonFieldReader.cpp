/*
 * Turns parsed JSON values into field values and reports the ones that do not fit. A reader stands
 * on one value and knows its path; `ReadRecord` and `ReadElement` go one level down through
 * short-lived readers with a longer path that share the same `Place`. Readers point at the JSON
 * and the `Place` without owning them, so both must outlive them. The typed getters do not check
 * the value first, so `ValueKind` has to be asked before them.
 */
#include "engine/assets/JsonFieldReader.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

/// Reads the members of one record into the fields its owner lists, by name.
class RecordReader final : public FieldVisitor {
public:
  RecordReader(const nlohmann::json& record, const std::string& path, const JsonFieldReader::Place& place)
      : _record(&record), _path(&path), _place(&place) {}

  /// How many members some field took.
  std::size_t Taken() const { return _taken; }

protected:
  void Visit(std::string_view name, FieldRef field) override {
    auto member = _record->find(name);
    // An absent member leaves the field at the value it already had.
    if (member == _record->end()) return;
    // Counted before it is read, so a known field with a bad value is not also reported as
    // unknown.
    ++_taken;
    const std::string key(name);
    // In the outermost record "speed" stays "speed"; inside "levels[2]" it becomes
    // "levels[2].speed".
    JsonFieldReader reader(*member, _path->empty() ? key : *_path + "." + key, *_place);
    if (field.type->read == nullptr) return reader.Expected("nothing: designer data cannot set this field");
    field.type->read(field.address, reader);
  }

private:
  const nlohmann::json* _record;
  const std::string* _path;
  const JsonFieldReader::Place* _place;
  std::size_t _taken = 0;
};

/// The value as compact JSON, cut to `limit` characters with "..." when longer. Written with a stack of its
/// own, not by recursion, and only as far as the limit, so a huge or deeply nested value costs little.
std::string Excerpt(const nlohmann::json& value, std::size_t limit) {
  struct Open {
    const nlohmann::json* container;
    nlohmann::json::const_iterator next;
  };
  const auto scalar = [](const nlohmann::json& item) {
    // Invalid UTF-8 is replaced because `dump` would throw on it by default, here in the middle of
    // building an error line.
    return item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  std::string text;
  std::vector<Open> open;
  const nlohmann::json* item = &value;
  // Going on at exactly `limit` tells a value that just fits from a longer one: with 60, a text of
  // 60 characters stays whole and one of 61 becomes 57 and "...".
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
    // Moved on before the child is written, so the container resumes behind it once the child is
    // closed.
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
    // The parser stores whole numbers without a minus sign this way, so 5 comes here;
    // 9223372036854775807 is still an Integer, 9223372036854775808 a Number.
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

// Calls `listFields` once to fill the fields and, when the member counts do not add up, again to
// learn the names, so it must list the same fields both times.
void JsonFieldReader::ReadRecord(const std::function<void(FieldVisitor&)>& listFields) {
  RecordReader reader(*_value, _path, *_place);
  listFields(reader);
  const auto isOwnKey = [this](std::string_view key) {
    // Own keys count only in the outermost record; a "name" inside a nested one must be a field.
    return _path.empty() && _place->isOwnKey != nullptr && _place->isOwnKey(key);
  };
  std::size_t ownKeys = 0;
  for (const auto& item : _value->items()) ownKeys += isOwnKey(item.key()) ? 1 : 0;
  // With "type", "name", "speed" and a mistyped "sped", 1 taken and 2 own keys make 3 of 4
  // members, so the search below runs.
  if (reader.Taken() + ownKeys == _value->size()) return;
  // Some member is no field: only now are the names of the fields gathered.
  FieldCollector fields;
  listFields(fields);
  for (const auto& item : _value->items()) {
    const std::string& key = item.key();
    const auto isField = [&key](const FieldCollector::Entry& entry) { return entry.name == key; };
    if (isOwnKey(key) || std::any_of(fields.Entries().begin(), fields.Entries().end(), isField)) continue;
    _place->log.Error(_place->file + ": " + _place->subject() + ": unknown field " +
                      (_path.empty() ? key : _path + "." + key) + "; ignored");
  }
}

Asset* JsonFieldReader::FindAsset() {
  // Needs a text value; on another kind the JSON library throws.
  const std::string name = AsText();
  Asset* found = _place->findAsset(name);
  if (found == nullptr) Expected("the name of an asset; there is no asset named \"" + name + "\"");
  return found;
}

// Tries the object itself, then its live components in order, and returns the first one accepted.
// A JSON null gets an error line here too, so a caller that allows null has to test for it first.
Trackable* JsonFieldReader::FindReferenced(bool (*accepts)(Trackable&), const std::type_info& wanted) {
  if (!_place->findObject) {
    Expected("nothing: only scene and prefab files refer to objects");
    return nullptr;
  }
  if (ValueKind() != Kind::Text) {
    Expected("the path of an object of this file, or null");
    return nullptr;
  }
  SceneObject* object = _place->findObject(_value->get_ref<const std::string&>());
  if (object == nullptr) {
    Expected("the path of an object of this file (this one leads nowhere)");
    return nullptr;
  }
  if (accepts(*object)) return object;
  for (const auto& component : object->Components()) {
    if (!component->IsDestroyed() && accepts(*component)) return component.get();
  }
  Expected("the path of an object with a " + TypeName(wanted) + " (this object has none)");
  return nullptr;
}

void JsonFieldReader::Expected(std::string_view what) {
  std::string line = _place->file + ": " + _place->subject() + ", field " + _path + ": expected ";
  line += what;
  line += ", found " + Excerpt(*_value, 60);
  _place->log.Error(line);
}

}  // namespace Engine
