#pragma once

#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class FieldVisitor;

/// Maps each object and component of a cloned subtree to its copy, so references into the subtree
/// can be pointed at the copy.
class CloneMap {
public:
  void Add(const Trackable* original, Trackable* copy) { _copies[original] = copy; }
  /// The copy of `original`, or `original` itself when it lies outside the cloned subtree.
  Trackable* Remap(Trackable* original) const {
    auto found = _copies.find(original);
    return found != _copies.end() ? found->second : original;
  }

private:
  std::unordered_map<const Trackable*, Trackable*> _copies;
};

/// A type that lists its designer-set fields: `void Fields(FieldVisitor& v) { v("speed", speed); }`.
template <class T>
concept HasFields = requires(T& value, FieldVisitor& visitor) { value.Fields(visitor); };

/// How one kind of field is copied; later services add reading and writing designer data.
template <class T, class = void>
struct FieldTraits {
  static void Copy(T& destination, const T& source, const CloneMap&) { destination = source; }
};

/// The operations on a field whose type has been erased.
struct FieldType {
  void (*copy)(void* destination, const void* source, const CloneMap& map);
};

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type{[](void* destination, const void* source, const CloneMap& map) {
    FieldTraits<T>::Copy(*static_cast<T*>(destination), *static_cast<const T*>(source), map);
  }};
  return type;
}

/// A reference to one field of one object, with its type erased.
struct FieldRef {
  void* address = nullptr;
  const FieldType* type = nullptr;

  template <class T>
  static FieldRef To(T& field) {
    return {&field, &FieldTypeOf<T>()};
  }
};

/// Walks the fields a type lists. One list serves cloning, loading designer data and debug dumps.
class FieldVisitor {
public:
  virtual ~FieldVisitor() = default;

  template <class T>
  void operator()(std::string_view name, T& field) {
    Visit(name, FieldRef::To(field));
  }

protected:
  virtual void Visit(std::string_view name, FieldRef field) = 0;
};

/// Collects the fields of one object in their listed order.
class FieldCollector final : public FieldVisitor {
public:
  struct Entry {
    std::string_view name;
    FieldRef field;
  };
  const std::vector<Entry>& Entries() const { return _entries; }

protected:
  void Visit(std::string_view name, FieldRef field) override { _entries.push_back({name, field}); }

private:
  std::vector<Entry> _entries;
};

/// Copies every listed field of `source` into `destination` (two objects of the same type).
template <class T>
void CopyFields(T& destination, const T& source, const CloneMap& map) {
  FieldCollector from;
  FieldCollector to;
  const_cast<T&>(source).Fields(from);
  destination.Fields(to);
  for (std::size_t i = 0; i < from.Entries().size() && i < to.Entries().size(); ++i) {
    to.Entries()[i].field.type->copy(to.Entries()[i].field.address, from.Entries()[i].field.address, map);
  }
}

template <class T>
struct FieldTraits<Ref<T>> {
  static void Copy(Ref<T>& destination, const Ref<T>& source, const CloneMap& map) {
    Trackable* original = source.Target();
    if (original == nullptr) {
      destination = nullptr;
      return;
    }
    Trackable* remapped = map.Remap(original);
    destination = remapped == original ? source : Ref<T>(dynamic_cast<T*>(remapped));
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Copy(std::vector<T>& destination, const std::vector<T>& source, const CloneMap& map) {
    destination.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) FieldTraits<T>::Copy(destination[i], source[i], map);
  }
};

/// A plain struct that lists its own fields (a designer-set record inside a component) is copied field by field.
template <class T>
struct FieldTraits<T, std::enable_if_t<HasFields<T> && std::is_default_constructible_v<T> &&
                                       !std::is_base_of_v<Trackable, T>>> {
  static void Copy(T& destination, const T& source, const CloneMap& map) { CopyFields(destination, source, map); }
};

}  // namespace Engine
