/*
 * Turns the parsed JSON of one scene or prefab file into live objects. Building goes depth first:
 * it makes an object, applies its own settings, adds its components and then builds its children,
 * while component records and overrides are only queued. `ReadFields` works through the queues
 * afterwards, so it has to be called once all roots are built. The queues point at the objects and
 * into the JSON document, so both must stay alive and in place until it returns. Most problems
 * cost one error line and the part concerned, and the rest is still built.
 */
#include "engine/scene/SceneFileReader.h"

#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Quoted.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneFiles.h"
#include "engine/world/World.h"

namespace Engine {

namespace {

/// What an object's own keys set, read through the same field reader as components.
struct ObjectSettings {
  // The order of the members matters: `ReadSettings` fills them by position from the object. The
  // texts in `Fields` are the JSON keys.
  bool active = true;
  int layer = 0;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  void Fields(FieldVisitor& visitor) {
    visitor("active", active);
    visitor("layer", layer);
    visitor("position", position);
    visitor("rotation", rotation);
    visitor("scale", scale);
  }
};

/// What a scene file says of its scene.
struct SceneSettings {
  Material* sky = nullptr;

  void Fields(FieldVisitor& visitor) { visitor("sky", sky); }
};

// These four predicates name the keys that are handled outside a `Fields` list, one predicate for
// each kind of record. They go to the field reader with its `Place`, so a new structural key has
// to be added here as well as where it is read.
bool IsSceneKey(std::string_view key) { return key == "objects"; }
bool IsObjectKey(std::string_view key) {
  return key == "name" || key == "prefab" || key == "components" || key == "children" || key == "overrides";
}
bool IsComponentKey(std::string_view key) { return key == "type" || key == "enabled"; }
bool IsOverrideKey(std::string_view key) { return key == "path" || key == "type"; }

/// The text member `key`, or empty when it is missing or not a text.
std::string TextMember(const nlohmann::json& record, const char* key) {
  auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The first live component on `object` registered as `typeName`.
Component* ComponentNamed(const SceneObject& object, const std::string& typeName, const Registry& types) {
  // With two components of one type on the object, only the first live one is found, so an
  // override cannot reach the second. `NameOf` may give null, which counts as no match.
  for (const auto& component : object.Components()) {
    const std::string* name = types.Components().NameOf(*component);
    if (!component->IsDestroyed() && name != nullptr && *name == typeName) return component.get();
  }
  return nullptr;
}

// An object counts as within itself, which lets an override with the path "." address the root of
// its own prefab copy.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace

// Only the address of `file` is kept, so the string has to outlive the reader; a temporary must
// not be passed.
SceneFileReader::SceneFileReader(World& world, SceneFiles& files, const std::string& file)
    : _world(&world), _files(&files), _file(&file) {}

void SceneFileReader::Error(const std::string& place, const std::string& problem) const {
  _world->Log().Error(*_file + ": " + place + ": " + problem);
}

void SceneFileReader::ReadSceneSettings(const nlohmann::json& document, Scene& scene) {
  SceneSettings settings;
  const JsonFieldReader::Place place{*_file,
                                     [] { return std::string("the scene"); },
                                     _world->Log(),
                                     [this](const std::string& name) { return _world->Assets().Lookup(name); },
                                     {},
                                     &IsSceneKey};
  JsonFieldReader(document, "", place).ReadRecord([&settings](FieldVisitor& visitor) { settings.Fields(visitor); });
  scene.SetSkyMaterial(settings.sky);
}

// `objects` has to be a list, as its entries are reached by position. An entry that cannot be
// built is skipped, and the indexes in later error lines still match the file.
void SceneFileReader::BuildRoots(const nlohmann::json& objects, Scene& scene) {
  for (std::size_t i = 0; i < objects.size(); ++i) Build(objects[i], i, scene, nullptr);
}

SceneObject* SceneFileReader::BuildRoot(const nlohmann::json& object, Scene& scene) {
  return Build(object, 0, scene, nullptr);
}

// Below Screen/Toast, a child named Icon gives `object "Screen/Toast/Icon"`, and a nameless third
// child gives `object "Screen/Toast", children[2]`. It works from the JSON item, because it is
// needed before the object exists.
std::string SceneFileReader::Place(const nlohmann::json& item, std::size_t index, const SceneObject* parent) {
  const std::string name = item.is_object() ? TextMember(item, "name") : std::string();
  std::string place;
  if (parent != nullptr || !name.empty()) {
    place += "object \"";
    if (parent != nullptr) place += ObjectPath::Of(*parent);
    if (parent != nullptr && !name.empty()) place += '/';
    place += name;
    place += '"';
  }
  if (name.empty()) {
    place += parent != nullptr ? ", children[" : "objects[";
    place += std::to_string(index);
    place += ']';
  }
  return place;
}

SceneObject* SceneFileReader::Build(const nlohmann::json& item, std::size_t index, Scene& scene, SceneObject* parent) {
  SceneObject* object = Make(item, index, scene, parent);
  // Without an object there is nothing to hang the children on, so the whole subtree of a failed
  // item is left out.
  if (object == nullptr) return nullptr;
  // Only roots go in here. Path lookups in `ReadFields` take this list as the edge of the file.
  if (parent == nullptr) _top.push_back(object);
  ReadSettings(item, *object);
  if (auto components = item.find("components"); components != item.end()) AddComponents(*components, *object);
  if (auto overrides = item.find("overrides"); overrides != item.end()) {
    if (!overrides->is_array()) {
      Error("object " + Quoted(ObjectPath::Of(*object)), "expected \"overrides\" to be a list");
    } else {
      // Entries wait for the second pass, as their paths may lead to children built just below. An
      // object's overrides are queued before those of its children, so the children's are read
      // later.
      for (const nlohmann::json& entry : *overrides) _overrides.push_back({object, &entry});
    }
  }
  if (auto children = item.find("children"); children != item.end()) {
    if (!children->is_array()) {
      Error("object " + Quoted(ObjectPath::Of(*object)), "expected \"children\" to be a list of objects");
    } else {
      for (std::size_t i = 0; i < children->size(); ++i) Build((*children)[i], i, scene, object);
    }
  }
  return object;
}

SceneObject* SceneFileReader::Make(const nlohmann::json& item, std::size_t index, Scene& scene, SceneObject* parent) {
  if (!item.is_object()) {
    Error(Place(item, index, parent), R"(expected an object: a record with a "name" or a "prefab"; left out)");
    return nullptr;
  }
  const std::string name = TextMember(item, "name");
  auto prefabName = item.find("prefab");
  if (prefabName == item.end()) {
    // A plain object without a name is reported but still made, so its components and children are
    // not lost.
    if (name.empty()) Error(Place(item, index, parent), R"(expected a "name" text; the object is called "Object")");
    const std::string made = name.empty() ? "Object" : name;
    return parent != nullptr ? &_world->CreateObject(made, &parent->GetTransform()) : &scene.CreateObject(made);
  }
  if (!prefabName->is_string()) {
    Error(Place(item, index, parent), "expected \"prefab\" to be the name of a prefab; left out");
    return nullptr;
  }
  // The place text tells `LoadPrefab` who asks, so that its error lines can name this item. No
  // line is added here when it returns null.
  const Prefab* prefab = _files->LoadPrefab(prefabName->get<std::string>(), *_file + ": " + Place(item, index, parent));
  if (prefab == nullptr || prefab->Root() == nullptr) return nullptr;
  SceneObject& copy = parent != nullptr ? _world->Clone(*prefab->Root(), &parent->GetTransform())
                                        : _world->Clone(*prefab->Root(), scene);
  // Without a "name" the copy keeps the name of the prefab's root.
  if (!name.empty()) copy.SetName(name);
  return &copy;
}

void SceneFileReader::ReadSettings(const nlohmann::json& item, SceneObject& object) {
  Transform& transform = object.GetTransform();
  // Starts from what the object has now, so a prefab copy keeps the template's values for keys the
  // item does not give.
  ObjectSettings settings{object.ActiveSelf(), object.Layer(), transform.LocalPosition(), transform.LocalRotation(),
                          transform.LocalScale()};
  const JsonFieldReader::Place place{
      *_file, [&object] { return "object " + Quoted(ObjectPath::Of(object)); }, _world->Log(), {}, {}, &IsObjectKey};
  JsonFieldReader reader(item, "", place);
  reader.ReadRecord([&settings](FieldVisitor& visitor) { settings.Fields(visitor); });
  // A layer out of range, such as 32, is reported and replaced by the one the object already had,
  // so `SetLayer` is not given the bad number.
  if (settings.layer < 0 || settings.layer > 31) {
    JsonFieldReader(item["layer"], "layer", place).Expected("a layer from 0 to 31");
    settings.layer = object.Layer();
  }
  object.SetActive(settings.active);
  object.SetLayer(settings.layer);
  transform.SetLocalPosition(settings.position);
  transform.SetLocalRotation(settings.rotation);
  transform.SetLocalScale(settings.scale);
}

void SceneFileReader::AddComponents(const nlohmann::json& list, SceneObject& object) {
  const auto at = [&object] { return "object " + Quoted(ObjectPath::Of(object)); };
  if (!list.is_array()) return Error(at(), "expected \"components\" to be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& record = list[i];
    const auto place = [&] { return at() + ", components[" + std::to_string(i) + "]"; };
    // A record that is not an object yields its own `end()`, so the next test covers both a wrong
    // kind of record and a missing "type".
    auto typeName = record.is_object() ? record.find("type") : record.end();
    if (typeName == record.end() || !typeName->is_string()) {
      Error(place(), "expected a component: a record with a \"type\" text; left out");
      continue;
    }
    // A reference into the document, not a copy: its address is queued below and used again in
    // `ReadFields`.
    const std::string& type = typeName->get_ref<const std::string&>();
    std::unique_ptr<Component> made = _world->Types().Components().Make(type);
    if (!made) {
      Error(place(), "unknown component type " + Quoted(type) + "; left out");
      continue;
    }
    // The object takes ownership here; the queue keeps only a plain pointer to the component.
    Component& added = object.AddComponent(std::move(made));
    if (auto enabled = record.find("enabled"); enabled != record.end()) {
      if (enabled->is_boolean()) {
        // A value that is not a boolean is reported, but the component stays, with the enabled
        // state it was made with.
        added.SetEnabled(enabled->get<bool>());
      } else {
        Error(place(), "expected \"enabled\" to be true or false");
      }
    }
    // The fields are not read yet, because they may refer to objects further down the file.
    _components.push_back({&added, &record, &type});
  }
}

void SceneFileReader::ReadFields() {
  const auto findAsset = [this](const std::string& name) { return _world->Assets().Lookup(name); };
  for (const PendingComponent& pending : _components) {
    Component& component = *pending.component;
    SceneObject& object = component.Object();
    const std::string& typeName = *pending.typeName;
    // Paths in the fields start at the component's own object, so ".." there means that object's
    // parent.
    const JsonFieldReader::Place place{*_file,
                                       [&] { return "object " + Quoted(ObjectPath::Of(object)) + ", component " + typeName; },
                                       _world->Log(),
                                       findAsset,
                                       [this, &object](std::string_view path) { return ObjectPath::Find(&object, path, _top); },
                                       &IsComponentKey};
    JsonFieldReader reader(*pending.record, "", place);
    reader.ReadRecord([&component](FieldVisitor& visitor) { component.Fields(visitor); });
  }
  // Overrides come last, so they are applied on top of the component records and can also reach
  // components that this file added to a prefab copy.
  for (const PendingOverride& pending : _overrides) ReadOverride(pending);
}

void SceneFileReader::ReadOverride(const PendingOverride& pending) {
  const std::string at = "object " + Quoted(ObjectPath::Of(*pending.instance));
  const nlohmann::json& entry = *pending.entry;
  const std::string typeName = entry.is_object() ? TextMember(entry, "type") : std::string();
  // `typeName` is empty for a missing "type" as well as for one that is not a text, so one test
  // covers both.
  if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || typeName.empty()) {
    return Error(at, R"(expected an override: a record with a "path" and a "type" text; left out)");
  }
  const std::string path = entry["path"].get<std::string>();
  SceneObject* target = ObjectPath::Find(pending.instance, path, _top);
  // A path such as "../Other" may lead to a real object, but one outside the instance; an override
  // may change only the instance and what lies below it.
  if (target == nullptr || !IsWithin(*target, *pending.instance)) {
    return Error(at, "override path " + Quoted(path) + " leads to no object below it; left out");
  }
  Component* component = ComponentNamed(*target, typeName, _world->Types());
  if (component == nullptr) {
    return Error("object " + Quoted(ObjectPath::Of(*target)), "no " + typeName + " component to override; left out");
  }
  // References inside an override start at the overridden object, not at the instance: with the
  // path "Body/Digit1", a field value of ".." means Body.
  const JsonFieldReader::Place place{
      *_file,
      [&] { return "object " + Quoted(ObjectPath::Of(*target)) + ", component " + typeName + " (override)"; },
      _world->Log(),
      [this](const std::string& name) { return _world->Assets().Lookup(name); },
      [this, target](std::string_view reference) { return ObjectPath::Find(target, reference, _top); },
      &IsOverrideKey};
  JsonFieldReader reader(entry, "", place);
  // The entry goes through the component's own `Fields` list, so an override uses the same field
  // names as a component record.
  reader.ReadRecord([component](FieldVisitor& visitor) { component->Fields(visitor); });
}

}  // namespace Engine
