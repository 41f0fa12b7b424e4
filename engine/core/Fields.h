#pragma once

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Ref.h"
#include "engine/core/ShortestDecimal.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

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
concept HasFields = requires(T& value, FieldVisitor& visitor) {
  value.Fields(visitor);
};

/// How one kind of field is copied and, when the traits have a `Read` and a `Write`, read from designer data and
/// written back in the same form.
template <class T, class = void>
struct FieldTraits {
  static void Copy(T& destination, const T& source, const CloneMap&) { destination = source; }
};

/// The operations on a field whose type has been erased. `read` and `write` are null for a type designer data
/// cannot set.
struct FieldType {
  void (*copy)(void* destination, const void* source, const CloneMap& map);
  void (*read)(void* destination, FieldReader& reader);
  void (*write)(const void* source, FieldWriter& writer);
};

template <class T>
void ReadField(void* destination, FieldReader& reader) {
  FieldTraits<T>::Read(*static_cast<T*>(destination), reader);
}

template <class T>
void WriteField(const void* source, FieldWriter& writer) {
  FieldTraits<T>::Write(*static_cast<const T*>(source), writer);
}

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type{
      [](void* destination, const void* source, const CloneMap& map) {
        FieldTraits<T>::Copy(*static_cast<T*>(destination), *static_cast<const T*>(source), map);
      },
      [] {
        if constexpr (requires(T & value, FieldReader & reader) { FieldTraits<T>::Read(value, reader); }) {
          return &ReadField<T>;
        } else {
          return static_cast<void (*)(void*, FieldReader&)>(nullptr);
        }
      }(),
      [] {
        if constexpr (requires(const T& value, FieldWriter& writer) { FieldTraits<T>::Write(value, writer); }) {
          return &WriteField<T>;
        } else {
          return static_cast<void (*)(const void*, FieldWriter&)>(nullptr);
        }
      }()};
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
  /// Designer data: the path of an object of the same file (the component is the object's first `T`), or null.
  static void Read(Ref<T>& destination, FieldReader& reader) {
    if (reader.ValueKind() == FieldReader::Kind::Null) {
      destination = nullptr;
      return;
    }
    const auto accepts = [](Trackable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    if (Trackable* found = reader.FindReferenced(accepts, typeid(T))) destination = Ref<T>(dynamic_cast<T*>(found));
  }
  static void Write(const Ref<T>& source, FieldWriter& writer) { writer.Reference(source.Target()); }
};

/// Designer data: a list of values.
template <class T>
struct FieldTraits<std::vector<T>> {
  static void Copy(std::vector<T>& destination, const std::vector<T>& source, const CloneMap& map) {
    destination.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) FieldTraits<T>::Copy(destination[i], source[i], map);
  }
  // Read and written only for elements designer data can set; any other list is copied (and remapped) alone.
  static void Read(std::vector<T>& destination, FieldReader& reader) requires
      requires(T& element, FieldReader& elementReader) {
    FieldTraits<T>::Read(element, elementReader);
  }
  {
    if (reader.ValueKind() != FieldReader::Kind::List) return reader.Expected("a list");
    destination.assign(reader.Size(), T{});
    for (std::size_t i = 0; i < destination.size(); ++i) reader.ReadElement(i, &ReadField<T>, &destination[i]);
  }
  static void Write(const std::vector<T>& source, FieldWriter& writer) requires
      requires(const T& element, FieldWriter& elementWriter) {
    FieldTraits<T>::Write(element, elementWriter);
  }
  {
    writer.BeginList();
    for (const T& element : source) FieldTraits<T>::Write(element, writer);
    writer.EndList();
  }
};

/// A plain struct that lists its own fields (a designer-set record inside a component) is copied field by field.
/// Designer data: a record of its fields by name.
template <class T>
struct FieldTraits<
    T, std::enable_if_t<HasFields<T> && std::is_default_constructible_v<T> && !std::is_base_of_v<Trackable, T>>> {
  static void Copy(T& destination, const T& source, const CloneMap& map) { CopyFields(destination, source, map); }
  static void Read(T& destination, FieldReader& reader) {
    if (reader.ValueKind() != FieldReader::Kind::Record) return reader.Expected("a record of fields");
    reader.ReadRecord([&destination](FieldVisitor& visitor) { destination.Fields(visitor); });
  }
  static void Write(const T& source, FieldWriter& writer) {
    writer.Record([&source](FieldVisitor& visitor) { const_cast<T&>(source).Fields(visitor); });
  }
};

/// Copied as they are: plain values and pointers to shared assets.
template <class T>
struct PlainFieldTraits {
  static void Copy(T& destination, const T& source, const CloneMap&) { destination = source; }
};

/// Designer data: true or false.
template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {
  static void Read(bool& destination, FieldReader& reader) {
    if (reader.ValueKind() != FieldReader::Kind::Bool) return reader.Expected("true or false");
    destination = reader.AsBool();
  }
  static void Write(bool source, FieldWriter& writer) { writer.Bool(source); }
};

/// Designer data: a whole number within the type's range.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainFieldTraits<T> {
  static void Read(T& destination, FieldReader& reader) {
    if (reader.ValueKind() == FieldReader::Kind::Integer && std::in_range<T>(reader.AsInteger())) {
      destination = static_cast<T>(reader.AsInteger());
      return;
    }
    reader.Expected("a whole number from " + std::to_string(std::numeric_limits<T>::lowest()) + " to " +
                    std::to_string(std::numeric_limits<T>::max()));
  }
  static void Write(T source, FieldWriter& writer) {
    if (!std::in_range<std::int64_t>(source)) return writer.Unwritable("a whole number beyond what a file can hold");
    writer.Integer(static_cast<std::int64_t>(source));
  }
};

/// Designer data: a number.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainFieldTraits<T> {
  static void Read(T& destination, FieldReader& reader) {
    const FieldReader::Kind kind = reader.ValueKind();
    if (kind != FieldReader::Kind::Integer && kind != FieldReader::Kind::Number) return reader.Expected("a number");
    destination = static_cast<T>(reader.AsNumber());
  }
  static void Write(T source, FieldWriter& writer) {
    if (!std::isfinite(source)) return writer.Unwritable("a number that is not finite");
    if constexpr (std::is_same_v<T, float>) {
      writer.Number(ShortestDecimal(source));
    } else {
      writer.Number(static_cast<double>(source));
    }
  }
};

/// Designer data: a text.
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
  static void Read(std::string& destination, FieldReader& reader) {
    if (reader.ValueKind() != FieldReader::Kind::Text) return reader.Expected("a text");
    destination = reader.AsText();
  }
  static void Write(const std::string& source, FieldWriter& writer) { writer.Text(source); }
};

/// The names of an enumeration's values 0, 1, 2, ... in order, so designer data can name them:
/// `template <> struct EnumNames<Mood> { static constexpr std::array<std::string_view, 2> names{"Calm", "Angry"}; };`
template <class T>
struct EnumNames {};

/// Designer data: the value's number, or its name when the enumeration has `EnumNames`.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainFieldTraits<T> {
  static void Read(T& destination, FieldReader& reader) {
    using Number = std::underlying_type_t<T>;
    if constexpr (requires { EnumNames<T>::names; }) {
      const auto& names = EnumNames<T>::names;
      if (reader.ValueKind() == FieldReader::Kind::Text) {
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (names[i] == reader.AsText()) {
            destination = static_cast<T>(i);
            return;
          }
        }
      }
      std::string expected = "one of";
      for (std::size_t i = 0; i < names.size(); ++i) expected += (i == 0 ? " " : ", ") + std::string(names[i]);
      reader.Expected(expected);
    } else {
      if (reader.ValueKind() == FieldReader::Kind::Integer && std::in_range<Number>(reader.AsInteger())) {
        destination = static_cast<T>(reader.AsInteger());
        return;
      }
      reader.Expected("the number of a value of the enumeration");
    }
  }
  static void Write(T source, FieldWriter& writer) {
    const auto number = static_cast<std::underlying_type_t<T>>(source);
    if constexpr (requires { EnumNames<T>::names; }) {
      const auto& names = EnumNames<T>::names;
      if (std::cmp_greater_equal(number, 0) && std::cmp_less(number, names.size())) {
        return writer.Text(names[static_cast<std::size_t>(number)]);
      }
      return writer.Unwritable("a value of the enumeration without a name");
    } else {
      writer.Integer(static_cast<std::int64_t>(number));
    }
  }
};

/// Reads a list of `N` numbers (or of `N - 1` when the last may be left out) into `numbers`.
template <std::size_t N>
bool ReadNumbers(FieldReader& reader, std::array<float, N>& numbers, std::size_t fewest, std::string_view expected) {
  const bool fits = reader.ValueKind() == FieldReader::Kind::List && reader.Size() >= fewest && reader.Size() <= N;
  if (!fits) {
    reader.Expected(expected);
    return false;
  }
  for (std::size_t i = 0; i < reader.Size(); ++i) reader.ReadElement(i, &ReadField<float>, &numbers[i]);
  return true;
}

/// Writes `numbers` as a list.
inline void WriteNumbers(FieldWriter& writer, std::initializer_list<float> numbers) {
  writer.BeginList();
  for (float number : numbers) FieldTraits<float>::Write(number, writer);
  writer.EndList();
}

/// Designer data: [x, y].
template <>
struct FieldTraits<Vector2> : PlainFieldTraits<Vector2> {
  static void Read(Vector2& destination, FieldReader& reader) {
    std::array<float, 2> xy{destination.x, destination.y};
    if (ReadNumbers(reader, xy, 2, "a list of two numbers [x, y]")) destination = {xy[0], xy[1]};
  }
  static void Write(Vector2 source, FieldWriter& writer) { WriteNumbers(writer, {source.x, source.y}); }
};

/// Designer data: [x, y, z].
template <>
struct FieldTraits<Vector3> : PlainFieldTraits<Vector3> {
  static void Read(Vector3& destination, FieldReader& reader) {
    std::array<float, 3> xyz{destination.x, destination.y, destination.z};
    if (ReadNumbers(reader, xyz, 3, "a list of three numbers [x, y, z]")) destination = {xyz[0], xyz[1], xyz[2]};
  }
  static void Write(Vector3 source, FieldWriter& writer) { WriteNumbers(writer, {source.x, source.y, source.z}); }
};

/// Designer data: Euler angles in degrees [x, y, z].
template <>
struct FieldTraits<Quaternion> : PlainFieldTraits<Quaternion> {
  static void Read(Quaternion& destination, FieldReader& reader) {
    std::array<float, 3> degrees{};
    if (ReadNumbers(reader, degrees, 3, "a list of three angles in degrees [x, y, z]")) {
      destination = Quaternion::Euler(degrees[0], degrees[1], degrees[2]);
    }
  }
  /// Rounded to a ten-thousandth of a degree, so a written rotation reads back and writes again as the same text.
  static void Write(Quaternion source, FieldWriter& writer) {
    const Vector3 degrees = source.EulerAngles();
    const auto rounded = [](float angle) {
      float value = std::round(angle * 10000.0f) / 10000.0f;
      return value >= 360.0f ? 0.0f : value;
    };
    WriteNumbers(writer, {rounded(degrees.x), rounded(degrees.y), rounded(degrees.z)});
  }
};

/// Designer data: [r, g, b] or [r, g, b, a], each from 0 to 1; alpha is 1 when left out.
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {
  static void Read(Color& destination, FieldReader& reader) {
    std::array<float, 4> rgba{0.0f, 0.0f, 0.0f, 1.0f};
    if (ReadNumbers(reader, rgba, 3, "a list of three or four numbers [r, g, b, a]")) {
      destination = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
  }
  static void Write(Color source, FieldWriter& writer) {
    if (source.a == 1.0f) return WriteNumbers(writer, {source.r, source.g, source.b});
    WriteNumbers(writer, {source.r, source.g, source.b, source.a});
  }
};

/// A pointer to a shared asset (`T` derives from `Asset` and is complete where its field is listed).
/// Designer data: the asset's name, or null.
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_class_v<T>>> : PlainFieldTraits<T*> {
  static void Read(T*& destination, FieldReader& reader) {
    if (reader.ValueKind() == FieldReader::Kind::Null) {
      destination = nullptr;
      return;
    }
    if (reader.ValueKind() != FieldReader::Kind::Text) return reader.Expected("the name of an asset, or null");
    Asset* found = reader.FindAsset();
    if (found == nullptr) return;
    auto* typed = dynamic_cast<T*>(found);
    if (typed == nullptr)
      return reader.Expected("an asset of the field's type; \"" + reader.AsText() + "\" is not one");
    destination = typed;
  }
  static void Write(const T* source, FieldWriter& writer) {
    if (source == nullptr) return writer.Null();
    if constexpr (requires { source->Name(); }) {
      if (!source->Name().empty()) return writer.Text(source->Name());
    }
    writer.Unwritable("a pointer to something other than a named asset");
  }
};

}  // namespace Engine
