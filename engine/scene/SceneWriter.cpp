/*
 * Turns live objects into indented JSON text. Write picks the roots, TreeWriter walks each object
 * with its components and children into an ordered JSON value, and Emit lays that value out as
 * text. A field goes through the write function of its type, which calls a JsonFieldWriter; a
 * record in a field hands its own fields to a RecordWriter, which makes a new JsonFieldWriter for
 * each it writes. WritePlace travels along, so references can be turned into paths and error lines
 * can name the field.
 */
#include "engine/scene/SceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectPath.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

/// What every value written for one object shares.
struct WritePlace {
  const SceneObject& object;
  // The roots of what is written; a reference path is worked out from them and `object`.
  const std::vector<const SceneObject*>& top;
  Log& log;
  /// The object, component and field, for error lines.
  std::function<std::string()> describe;
};

/// Writes one value (or, inside a list, each element) into JSON.
class JsonFieldWriter final : public FieldWriter {
public:
  JsonFieldWriter(Json& slot, const WritePlace& place) : _slot(&slot), _place(&place) {}

  void Null() override { Put(nullptr); }
  void Bool(bool value) override { Put(value); }
  void Integer(std::int64_t value) override { Put(value); }
  void Number(double value) override { Put(value); }
  void Text(std::string_view value) override { Put(std::string(value)); }
  void BeginList() override { _lists.push_back(&Put(Json::array())); }
  void EndList() override { _lists.pop_back(); }
  void Record(const std::function<void(FieldVisitor&)>& listFields) override;
  void Reference(const Trackable* target) override;
  void Unwritable(std::string_view why) override {
    _place->log.Error("Writing " + _place->describe() + ": " + std::string(why) + "; written as null");
    // The null still takes a place, so inside a list the later elements keep their index.
    Put(nullptr);
  }

private:
  // Stores a value in the innermost open list, or in the slot when none is open, and returns where
  // it landed so that BeginList and Record can fill it in place. BeginList, Number(1), Number(2),
  // EndList leaves [1.0, 2.0] in the slot.
  Json& Put(Json value) {
    if (_lists.empty()) return *_slot = std::move(value);
    _lists.back()->push_back(std::move(value));
    return _lists.back()->back();
  }

  Json* _slot;
  const WritePlace* _place;
  // Open lists, outermost first. While an inner list is open nothing is added to the outer one, so
  // these pointers into it stay valid.
  std::vector<Json*> _lists;
};

/// Writes each field a record lists under its name.
class RecordWriter final : public FieldVisitor {
public:
  RecordWriter(Json& record, const WritePlace& place) : _record(&record), _place(&place) {}

protected:
  void Visit(std::string_view name, FieldRef field) override {
    // Tested before the lookup, since operator[] would already add the key with a null value.
    if (field.type->write == nullptr) return;
    JsonFieldWriter writer((*_record)[std::string(name)], *_place);
    field.type->write(field.address, writer);
  }

private:
  Json* _record;
  const WritePlace* _place;
};

void JsonFieldWriter::Record(const std::function<void(FieldVisitor&)>& listFields) {
  RecordWriter fields(Put(Json::object()), *_place);
  listFields(fields);
}

void JsonFieldWriter::Reference(const Trackable* target) {
  // A null target fails both casts and is written as null. A component is written as the path of
  // its object.
  const SceneObject* object = dynamic_cast<const SceneObject*>(target);
  if (const auto* component = dynamic_cast<const Component*>(target)) object = &component->Object();
  if (object == nullptr || object->IsDestroyed()) return Null();
  std::string why;
  if (std::optional<std::string> path = ObjectPath::Between(_place->object, *object, _place->top, why)) {
    return Text(*path);
  }
  Unwritable(why);
}

/// What the field writes, as JSON.
Json FieldJson(const FieldCollector::Entry& field, const WritePlace& place) {
  Json value;
  JsonFieldWriter writer(value, place);
  field.field.type->write(field.field.address, writer);
  return value;
}

class TreeWriter {
public:
  TreeWriter(const Registry& types, Log& log, std::vector<const SceneObject*> top)
      : _types(&types), _log(&log), _top(std::move(top)) {}

  Json Object(const SceneObject& object) const {
    Json json = Json::object();
    json["name"] = object.Name();
    if (!object.ActiveSelf()) json["active"] = false;
    if (object.Layer() != 0) json["layer"] = object.Layer();
    const Transform& transform = object.GetTransform();
    const WritePlace place{object, _top, *_log, [&object] { return "object \"" + ObjectPath::Of(object) + "\""; }};
    const auto put = [&](const char* key, auto value) {
      JsonFieldWriter writer(json[key], place);
      FieldTraits<decltype(value)>::Write(value, writer);
    };
    if (transform.LocalPosition() != Vector3::Zero()) put("position", transform.LocalPosition());
    // The turn is judged by its written form, so it is written first and the key taken out again
    // when all three numbers are zero.
    put("rotation", transform.LocalRotation());
    if (json["rotation"] == Json::array({0.0, 0.0, 0.0})) json.erase("rotation");
    if (transform.LocalScale() != Vector3::One()) put("scale", transform.LocalScale());
    Json components = Json::array();
    for (const auto& component : object.Components()) {
      if (!component->IsDestroyed()) WriteComponent(*component, components);
    }
    if (!components.empty()) json["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& child : object.Children()) {
      if (!child->IsDestroyed()) children.push_back(Object(*child));
    }
    if (!children.empty()) json["children"] = std::move(children);
    return json;
  }

private:
  void WriteComponent(Component& component, Json& list) const {
    const SceneObject& object = component.Object();
    const std::string* typeName = _types->Components().NameOf(component);
    if (typeName == nullptr) {
      _log->Error("Writing object \"" + ObjectPath::Of(object) + "\": component " + component.TypeName() +
                  " is not a registered type; left out");
      return;
    }
    Json json = Json::object();
    json["type"] = *typeName;
    if (!component.Enabled()) json["enabled"] = false;
    // A fresh component of the type shows which fields the designer changed.
    std::unique_ptr<Component> fresh = _types->Components().Make(*typeName);
    FieldCollector live;
    // Entries hold addresses of the component's fields, so `fresh` has to live until the
    // comparison is over.
    FieldCollector defaults;
    component.Fields(live);
    fresh->Fields(defaults);
    // `describe` captures this pointer by reference and so names the field being written when an
    // error occurs.
    const std::string* fieldName = nullptr;
    const WritePlace place{object, _top, *_log, [&] {
                             return "object \"" + ObjectPath::Of(object) + "\", component " + *typeName + ", field " +
                                    std::string(fieldName != nullptr ? *fieldName : "");
                           }};
    for (std::size_t i = 0; i < live.Entries().size(); ++i) {
      const FieldCollector::Entry& field = live.Entries()[i];
      if (field.field.type->write == nullptr) continue;
      const std::string name(field.name);
      fieldName = &name;
      Json value = FieldJson(field, place);
      // Fields are paired by position and compared as JSON: a live 7.5 against a fresh 5.0 is
      // kept, 5.0 against 5.0 is left out. An entry past the end of `defaults` is written in any
      // case.
      if (i < defaults.Entries().size() && FieldJson(defaults.Entries()[i], place) == value) continue;
      json[name] = std::move(value);
    }
    list.push_back(std::move(json));
  }

  const Registry* _types;
  Log* _log;
  std::vector<const SceneObject*> _top;
};

bool IsScalarList(const Json& value) {
  return std::all_of(value.begin(), value.end(), [](const Json& element) { return !element.is_structured(); });
}

/// Two spaces a level; lists of plain values on one line ("[0.0, 1.5, -2.0]").
void Emit(const Json& value, int indent, std::string& text) {
  // Members sit one level deeper than the closing bracket: at indent 2 they start after 4 spaces
  // and the bracket after 2.
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  if (value.is_object() && !value.empty()) {
    text += "{\n";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      text += first ? "" : ",\n";
      first = false;
      text += inner + Json(key).dump() + ": ";
      Emit(member, indent + 2, text);
    }
    text += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "}";
  } else if (value.is_array() && !value.empty() && !IsScalarList(value)) {
    text += "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      text += (i == 0 ? "" : ",\n") + inner;
      Emit(value[i], indent + 2, text);
    }
    text += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "]";
  } else if (value.is_array()) {
    // Takes empty lists too, which come out as [].
    text += "[";
    for (std::size_t i = 0; i < value.size(); ++i) text += (i == 0 ? "" : ", ") + value[i].dump();
    text += "]";
  } else {
    // Also takes the empty object, as {}. Indent -1 keeps the output on one line, and bytes that
    // are not valid UTF-8 become a replacement character instead of making dump throw.
    text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

std::string Text(const Json& document) {
  std::string text;
  Emit(document, 0, text);
  return text + "\n";
}

}  // namespace

std::string SceneWriter::Write(const Scene& scene) const {
  std::vector<const SceneObject*> roots;
  for (const auto& root : scene.Roots()) {
    if (!root->IsDestroyed()) roots.push_back(root.get());
  }
  const TreeWriter writer(*_types, *_log, roots);
  Json objects = Json::array();
  for (const SceneObject* root : roots) objects.push_back(writer.Object(*root));
  Json document = Json::object();
  // Ordered JSON keeps insertion order, so `sky` comes before `objects` in the text.
  if (const Material* sky = scene.SkyMaterial()) {
    if (sky->Name().empty()) {
      _log->Error("Writing the scene: its sky is a material without a name; left out");
    } else {
      document["sky"] = sky->Name();
    }
  }
  document["objects"] = std::move(objects);
  return Text(document);
}

std::string SceneWriter::Write(const SceneObject& root) const {
  // The object itself is the document, without an `objects` list around it. The temporary writer
  // owns the one-element root list and lives until Object has returned.
  return Text(TreeWriter(*_types, *_log, {&root}).Object(root));
}

}  // namespace Engine
